// The program as it starts (its lock, its boxes, its end), then one of its boxes opened over a
// screen as a click would open it, for the real-display test to destroy the screen's window
// under it. It prints the screen's window id once the box is on the display.
//
//   box_over_lost_window KIND   (quit, largest, information, exit, hint, columns)

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "lang/ProgramFolder.h"
#include "ui/Screen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMap>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

struct BoxOpening {
    const char* screen;
    const char* exerciseMode; // "" for none
    const char16_t* control;  // a button clicked, or a menu entry chosen
};

const QMap<QString, BoxOpening> kBoxes = {
    {"quit", {"FormMenu", "", u"Command1"}},
    {"largest", {"FormMenu", "", u"Command4"}},
    {"information", {"FormScri", "7", u"MenuInformazioni"}},
    {"exit", {"FormScri", "7", u"mnuEsci"}},
    {"hint", {"FormGraf", "", u"Command3D1"}},
    {"columns", {"FormCol1", "", u"MenuInformazioni"}},
};

void press(Screen* screen, QStringView control)
{
    if (auto* button = screen->get<QAbstractButton>(control))
        button->click();
    else if (auto* entry = screen->get<QAction>(control))
        entry->trigger();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2 || !kBoxes.contains(QString::fromLatin1(argv[1]))) {
        std::fprintf(stderr, "usage: box_over_lost_window %s\n",
                     qPrintable(kBoxes.keys().join(u'|')));
        return 2;
    }
    const BoxOpening opening = kBoxes.value(QString::fromLatin1(argv[1]));
    setProgramFolder(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR));
    setProgramFolderWritable(false); // the shipped files are only read
    setUpApplication();
    if (!StartProgram())
        return 3;
    appState().ExerciseMode = QString::fromLatin1(opening.exerciseMode);
    Screen* screen = replaceScreen(openScreens().value(0), QString::fromLatin1(opening.screen));
    if (!screen)
        return 4;
    // From the event loop, as a click: the box's own loop runs inside the program's.
    QTimer::singleShot(0, screen, [screen, opening] { press(screen, opening.control); });
    // Once the box is exposed, or a second after it was shown: a window manager that stacks it
    // under the screen for a moment must not keep the window from being destroyed under it.
    QTimer shown;
    int ticksShown = 0;
    QObject::connect(&shown, &QTimer::timeout, &shown, [&shown, &ticksShown, screen] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || !box->windowHandle())
            return;
        if (!box->windowHandle()->isExposed() && ++ticksShown < 20)
            return;
        std::printf("%llu\n", static_cast<unsigned long long>(screen->winId()));
        std::fflush(stdout);
        shown.stop();
    });
    shown.start(50);
    return QApplication::exec();
}
