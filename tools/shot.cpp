// Saves a picture of one screen as a child would see it, for looking at layouts by hand:
//   quorbella_shot [--large-text] [--touch-pad] [--same-draws] [--read-aloud]
//                  SCREEN WIDTHxHEIGHT LANGUAGE OUT.png [MODE] [MENU-ENTRY | +ACTIONS]
// The screen opens on a display of the given size in the given language file of the build
// folder; MODE is stored in ExerciseMode first; MENU-ENTRY is triggered before the picture
// (the box it opens is pictured instead, and answered No). ACTIONS, after a "+", are done
// first, separated by commas: "Name" or "Name(3)" clicks a control (a button, a shape, a
// digit to move and then the box it goes to), "Name*4" clicks it four times, "Name=text" puts
// the text in a text box; "Tab", "Space", "Enter", "Left", "Right", "Up" and "Down" press that
// key (also "Tab*4"), where the keyboard focus is; the name of a menu entry chooses it.
// Animations run without their pauses. --large-text shows the screen with the large-text
// choice on, --touch-pad with the on-screen keys' choice on; --same-draws makes every run draw
// the same questions, so actions can answer them; --read-aloud shows the screen as reading aloud
// makes it (its "listen" button), saying nothing.

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/Random.h"
#include "frame/Speech.h"
#include "lang/Catalogue.h"
#include "lang/ProgramFolder.h"
#include "ui/Controls.h"
#include "ui/FingerTargets.h"
#include "ui/Screen.h"
#include "ui/TextSize.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

// Reading aloud on, without a word said or a speech service asked.
class SilentSpeaker final : public Speaker {
public:
    void say(const QString&, const QLocale&) override {}
    void stop() override {}
    Voice voiceFor(const QLocale&) override { return Voice::Available; }
};

// A left press and release in the middle of the control, as a hand clicks it: through the
// screen's window, where the moving of digits and tiles watches the mouse.
void click(QWidget* control)
{
    const QPointF centre = QRectF(control->rect()).center();
    QWindow* window = control->window()->windowHandle();
    QObject* receiver = window ? static_cast<QObject*>(window) : control;
    const QPointF at =
        window ? QPointF(control->mapTo(control->window(), centre.toPoint())) : centre;
    const QPointF global = control->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &release);
    QCoreApplication::processEvents();
}

// A key pressed and released where the keyboard focus is.
void press(Screen* screen, Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus ? focus : screen;
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : screen,
                                &up);
}

// Does the actions; false when one names no control.
bool act(Screen* screen, const QString& actions)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\w+)(?:\((\d+)\))?(?:\*(\d+)|=(.*))?$)"));
    static const QHash<QString, Qt::Key> keys = {
        {"Tab", Qt::Key_Tab},   {"Space", Qt::Key_Space}, {"Enter", Qt::Key_Return},
        {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down}};
    for (const QString& action : actions.split(',')) {
        const QRegularExpressionMatch m = pattern.match(action);
        if (m.hasMatch() && keys.contains(m.captured(1))) {
            const int times = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
            for (int i = 0; i < times; ++i)
                press(screen, keys.value(m.captured(1)));
            continue;
        }
        if (auto* entry = m.hasMatch() ? screen->get<QAction>(m.captured(1)) : nullptr) {
            entry->trigger();
            continue;
        }
        auto* control =
            m.hasMatch() ? screen->get<QWidget>(
                               m.captured(1), m.captured(2).isEmpty() ? -1 : m.captured(2).toInt())
                         : nullptr;
        if (!control) {
            std::fprintf(stderr, "no control for %s\n", qPrintable(action));
            return false;
        }
        if (m.capturedLength(4) > 0 || action.contains('=')) {
            if (auto* box = qobject_cast<TextBoxControl*>(control))
                box->setText(m.captured(4));
            continue;
        }
        const int times = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
        for (int i = 0; i < times; ++i)
            click(control);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    bool large = false;
    bool touchPad = false;
    bool sameDraws = false;
    bool readAloud = false;
    while (argc > 1 && QByteArray(argv[1]).startsWith("--")) {
        large = large || QByteArray(argv[1]) == "--large-text";
        touchPad = touchPad || QByteArray(argv[1]) == "--touch-pad";
        sameDraws = sameDraws || QByteArray(argv[1]) == "--same-draws";
        readAloud = readAloud || QByteArray(argv[1]) == "--read-aloud";
        --argc;
        ++argv;
    }
    if (sameDraws)
        setRandomSource(std::make_unique<ScriptedRandom>());
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SCREEN WxH LANGUAGE OUT.png [MODE] [MENU-ENTRY]\n",
                     argv[0]);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QStringList size = QString::fromLocal8Bit(argv[2]).split('x');
    const QString out = QString::fromLocal8Bit(argv[4]);
    // A copy of the build's data with the language chosen, so even the main menu (which reads
    // the setting again) shows it and the build's own setting stays as it is.
    QTemporaryDir folder;
    const QDir data(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    for (const QString& file : data.entryList({QStringLiteral("*.lng")}, QDir::Files))
        QFile::copy(data.filePath(file), folder.filePath(file));
    for (const QString& pictures : {QStringLiteral("pictures"), QStringLiteral("pictures/large")}) {
        QDir(folder.path()).mkpath(pictures);
        for (const QString& file : QDir(data.filePath(pictures)).entryList(QDir::Files))
            QFile::copy(data.filePath(pictures + '/' + file),
                        folder.filePath(pictures + '/' + file));
    }
    QFile setting(folder.filePath(QStringLiteral("LangSetting.ini")));
    if (setting.open(QIODevice::WriteOnly))
        setting.write("[Language]\r\nCurrentLanguage=" + QByteArray(argv[3]) + "\r\n");
    setting.close();
    setProgramFolder(folder.path());
    setUpApplication();
    setDisplaySizeTwips(QSizeF(size.value(0).toInt(), size.value(1).toInt()) * kTwipsPerPixel);
    AppState& state = appState();
    state.MaxNumber = 99;
    state.SoundsOn = kFalse;
    state.ExerciseMode = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QStringLiteral("1");
    followCurrentLanguage();
    state.LargeText = large;
    state.TouchPad = touchPad;
    setLargeText(large);
    state.ReadAloud = readAloud;
    if (readAloud)
        setSpeaker(std::make_unique<SilentSpeaker>());
    setFingerTargets(large || touchPad);
    Screen* screen = openScreen(name);
    if (!screen)
        return 1;
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    if (argc > 6 && argv[6][0] == '+') {
        setPauseScale(0);
        if (!act(screen, QString::fromLocal8Bit(argv[6] + 1)))
            return 1;
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    } else if (argc > 6) {
        QTimer::singleShot(300, [&out] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->grab().save(out);
                qobject_cast<QDialog*>(box)->reject();
            }
        });
        if (auto* entry = screen->get<QAction>(QString::fromLocal8Bit(argv[6])))
            entry->trigger();
        return 0;
    }
    return screen->grab().save(out) ? 0 : 1;
}
