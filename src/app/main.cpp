#include "app/CommandLine.h"
#include "app/DisplayMissing.h"
#include "app/Startup.h"
#include "app/ToolkitFileArguments.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    setUpProgramName();
    if (argc > 1) {
        // Read before the toolkit looks for a display, so that the help, the version and a
        // refused argument are answered on a machine without one too.
        const QCoreApplication reader(argc, argv);
        if (const std::optional<int> status = handleCommandLine(QCoreApplication::arguments()))
            return *status;
    }
    dropUnreadableToolkitFiles(argc, argv);
    // No display: one line and a plain exit status instead of the toolkit's abort.
    auto lookingForDisplay = std::make_unique<DisplayMissingAnswer>();
    QApplication app(argc, argv);
    lookingForDisplay.reset();
    setUpApplication();
    if (!StartProgram())
        return 0;
    return finishRun(QApplication::exec());
}
