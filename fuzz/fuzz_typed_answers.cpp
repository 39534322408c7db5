// Random keys typed into the answer boxes of every screen that takes a typed answer: the key
// filters, the readings and the checks.

#include "FuzzSupport.h"
#include "lang/Catalogue.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "app/SubMenu.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/Random.h"
#include "frame/Sound.h"
#include "lang/ProgramFolder.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

class SilentDialogs final : public Dialogs {
public:
    void message(Icon, const QString&, const QString&) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

class SilentSound final : public SoundPlayer {
public:
    void play(const QString&) override {}
};

QStringList typedScreens;
QHash<QString, QPointer<ExerciseFrame>> opened;

ExerciseFrame* screenFor(const QString& name)
{
    QPointer<ExerciseFrame>& screen = opened[name];
    if (!screen)
        screen = qobject_cast<ExerciseFrame*>(openScreen(name));
    return screen;
}

QList<TextBoxControl*> answerBoxes(ExerciseFrame* screen)
{
    QList<TextBoxControl*> boxes;
    for (QObject* control : screen->controls()) {
        if (auto* box = qobject_cast<TextBoxControl*>(control))
            boxes << box;
    }
    return boxes;
}

void press(TextBoxControl* box, ExerciseFrame* screen, std::uint8_t action)
{
    static constexpr Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete,
                                       Qt::Key_Left,   Qt::Key_Right,     Qt::Key_Home,
                                       Qt::Key_End,    Qt::Key_Space,     Qt::Key_Enter};
    if (action < std::size(keys)) {
        QTest::keyClick(box, keys[action]);
        return;
    }
    if (action == 9) {
        if (screen->nextButton()->isEnabled())
            screen->NextQuestion();
        return;
    }
    const QChar typed = QChar::fromLatin1(static_cast<char>(action));
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(typed.toUpper().unicode()), QString(typed),
                        Qt::NoModifier);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the end of a run exits without taking the toolkit down first.
    new QApplication(*argc, *argv);
    static QTemporaryDir folder;
    for (const char* name : {"Italian.lng", "English.lng"})
        QFile::copy(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR "/") + QLatin1String(name),
                    folder.filePath(QLatin1String(name)));
    setProgramFolder(folder.path());
    setDialogs(std::make_unique<SilentDialogs>());
    setSoundPlayer(std::make_unique<SilentSound>());
    registerAllScreens();
    AppState& state = appState();
    languageState().CurrentLanguage = QStringLiteral("Italian");
    state.MaxNumber = 99;
    state.SoundsOn = kTrue;
    state.ExerciseMode = QStringLiteral("1");
    followCurrentLanguage();
    for (const SubMenuDesign* design : {&graphicMenuDesign(), &numbersMenuDesign()}) {
        for (const SubMenuEntry& entry : design->entries) {
            const QString target = QString::fromLatin1(entry.target);
            ExerciseFrame* screen = isScreenAvailable(target) && !typedScreens.contains(target)
                                        ? screenFor(target)
                                        : nullptr;
            if (screen && !answerBoxes(screen).isEmpty())
                typedScreens << target;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (typedScreens.isEmpty())
        return 0;
    FuzzInput input(data, size);
    setRandomSource(std::make_unique<ScriptedRandom>());
    const QString name = typedScreens.at(input.byte() % typedScreens.size());
    AppState& state = appState();
    state.ExerciseMode = QString::number(input.byte() % 18 + 1);
    state.WordsLanguage = QString::number(input.byte() % 6 + 1);
    ExerciseFrame* screen = screenFor(name);
    require(screen != nullptr);
    screen->NewQuestion();
    const QList<TextBoxControl*> boxes = answerBoxes(screen);
    TextBoxControl* box = boxes.at(input.byte() % boxes.size());
    while (!input.empty())
        press(box, screen, input.byte());
    require(state.CorrectCount >= 0 && state.WrongCount >= 0);
    return 0;
}
