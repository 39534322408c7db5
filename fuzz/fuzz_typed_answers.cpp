// Typed answers on every screen that takes one. The input draws each question (its bytes are
// the random draws) and then types either the answer expected or random keys. On the screens
// that judge their one box against the number asked, every Enter must count right exactly
// when what the box holds gives that number (its digits read as LeadingNumber reads them, or
// its words), wrong otherwise, and nothing for an empty box; on the others (sums drawn first,
// columns, number lines) an Enter counts one answer at most and no other key counts any.

#include "FuzzSupport.h"
#include "lang/Catalogue.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "app/SubMenu.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/LeadingNumber.h"
#include "frame/Random.h"
#include "frame/Sound.h"
#include "frame/TypedAnswer.h"
#include "lang/ProgramFolder.h"
#include "ui/Dialogs.h"
#include "words/NumberToWords.h"
#include "words/WordsAnswer.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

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

// The screens whose one answer box is judged against CurrentNumber, and how it is written.
struct TypedScreen {
    const char* name;
    TypedIn form;
};
constexpr TypedScreen kScreens[] = {
    {"FormScri", TypedIn::Digits},     {"FormScri2", TypedIn::Words}, {"Form999y", TypedIn::Digits},
    {"Form999z", TypedIn::Words},      {"Form99b", TypedIn::Digits},  {"Form99b1", TypedIn::Words},
    {"Form100Ricon", TypedIn::Digits},
};
constexpr int kLanguages = 6;
constexpr int kDrawsPerQuestion = 6;

std::optional<TypedIn> judgedForm(const QString& name)
{
    for (const TypedScreen& screen : kScreens) {
        if (name == QLatin1String(screen.name))
            return screen.form;
    }
    return std::nullopt;
}

// Every screen with an answer box that the menus open.
QStringList typedScreens;

// A screen opens with the words language of the run, as the program's do: one of each screen
// for each language.
QHash<QString, QPointer<ExerciseFrame>> opened;

ExerciseFrame* screenFor(const QString& name, int language)
{
    appState().WordsLanguage = QString::number(language);
    QPointer<ExerciseFrame>& screen = opened[name + QString::number(language)];
    if (!screen)
        screen = qobject_cast<ExerciseFrame*>(openScreen(name));
    return screen;
}

bool gives(const QString& typed, int number, TypedIn form)
{
    if (form == TypedIn::Words)
        return wordsAnswerMatches(typed, number, currentWordsLanguage());
    return LeadingNumber(typed) == number;
}

// The answer expected, as a child who knows it types it.
QString expectedAnswer(TypedIn form)
{
    const int number = appState().CurrentNumber;
    return form == TypedIn::Words ? NumberInCapitals(number, currentWordsLanguage())
                                  : QString::number(number);
}

void typeCharacter(TextBoxControl* box, QChar typed)
{
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(typed.toUpper().unicode()), QString(typed),
                        Qt::NoModifier);
}

// Enter in the box, and the count it must give.
void enterAndCheck(TextBoxControl* box, TypedIn form)
{
    const AppState& state = appState();
    const bool judged = box->isEnabled() && !box->text().isEmpty();
    const bool right = judged && gives(box->text(), state.CurrentNumber, form);
    const int rightBefore = state.CorrectCount;
    const int wrongBefore = state.WrongCount;
    QTest::keyClick(box, Qt::Key_Return);
    require(state.CorrectCount == rightBefore + (right ? 1 : 0));
    require(state.WrongCount == wrongBefore + (judged && !right ? 1 : 0));
}

// A key of the random ones: editing keys, Enter, or a character; Enter is judged by check.
void pressKey(TextBoxControl* box, std::uint8_t action, const std::function<void()>& enter)
{
    static constexpr Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                       Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End,
                                       Qt::Key_Space};
    if (action < std::size(keys)) {
        QTest::keyClick(box, keys[action]);
        return;
    }
    if (action == std::size(keys)) {
        enter();
        return;
    }
    typeCharacter(box, QChar::fromLatin1(static_cast<char>(action)));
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

// On a screen judged its own way: random keys into one of its boxes; only Enter counts, and
// one answer at most; now and then "avanti".
void playOtherScreen(ExerciseFrame* screen, FuzzInput& input)
{
    const QList<TextBoxControl*> boxes = answerBoxes(screen);
    TextBoxControl* box = boxes.at(input.byte() % boxes.size());
    const AppState& state = appState();
    while (!input.empty()) {
        const std::uint8_t action = input.byte();
        if (action == 255) {
            if (screen->nextButton()->isEnabled())
                screen->NextQuestion();
            continue;
        }
        const int rightBefore = state.CorrectCount;
        const int wrongBefore = state.WrongCount;
        bool entered = false;
        pressKey(box, action, [&] {
            entered = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        const int counted = state.CorrectCount - rightBefore + state.WrongCount - wrongBefore;
        require(state.CorrectCount >= rightBefore && state.WrongCount >= wrongBefore);
        require(counted <= (entered ? 1 : 0));
    }
}

// On a screen that judges its one box against the number asked: each question from the
// input's draws, as "avanti" makes it, then the answer expected or random keys, then Enter.
void playJudgedScreen(ExerciseFrame* screen, TypedIn form, ScriptedRandom& draws, FuzzInput& input)
{
    TextBoxControl* box = screen->answerBox();
    require(box != nullptr);
    const AppState& state = appState();
    while (!input.empty()) {
        for (int i = 0; i < kDrawsPerQuestion; ++i)
            draws.push((input.byte() + 0.5) / 256.0);
        screen->NextQuestion();
        require(box->isEnabled());
        box->clear();
        const std::uint8_t how = input.byte();
        if (how % 2 == 0) {
            for (const QChar c : expectedAnswer(form))
                typeCharacter(box, c);
            require(gives(box->text(), state.CurrentNumber, form));
            enterAndCheck(box, form);
            require(!box->isEnabled());
            continue;
        }
        for (int keys = how / 2 % 16; keys > 0 && !input.empty(); --keys)
            pressKey(box, input.byte(), [&] { enterAndCheck(box, form); });
        enterAndCheck(box, form);
    }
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
    for (const TypedScreen& screen : kScreens)
        require(isScreenAvailable(QString::fromLatin1(screen.name)));
    for (const SubMenuDesign* design : {&graphicMenuDesign(), &numbersMenuDesign()}) {
        for (const SubMenuEntry& entry : design->entries) {
            const QString target = QString::fromLatin1(entry.target);
            ExerciseFrame* screen = isScreenAvailable(target) && !typedScreens.contains(target)
                                        ? screenFor(target, 1)
                                        : nullptr;
            if (screen && !answerBoxes(screen).isEmpty())
                typedScreens << target;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    auto* draws = new ScriptedRandom();
    setRandomSource(std::unique_ptr<RandomSource>(draws));
    const QString name = typedScreens.at(input.byte() % typedScreens.size());
    appState().ExerciseMode = QString::number(input.byte() % 18 + 1);
    ExerciseFrame* screen = screenFor(name, input.byte() % kLanguages + 1);
    require(screen != nullptr);
    screen->ResetScore();
    if (const std::optional<TypedIn> form = judgedForm(name)) {
        playJudgedScreen(screen, *form, *draws, input);
    } else {
        for (int i = 0; i < kDrawsPerQuestion; ++i)
            draws->push((input.byte() + 0.5) / 256.0);
        screen->NewQuestion();
        playOtherScreen(screen, input);
    }
    return 0;
}
