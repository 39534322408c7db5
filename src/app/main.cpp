#include "app/CommandLine.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    if (const std::optional<int> status = handleCommandLine(QCoreApplication::arguments()))
        return *status;
    if (!StartProgram())
        return 0;
    return QApplication::exec();
}
