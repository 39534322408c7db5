/*
 * Tests what the exercise screens have in common: their variants, the answer counters, the pause
 * function and the animations. FormProva is a minimal screen for the counters, while FormAnimata
 * runs a five-pause animation and writes its progress to a log that outlives it. The animation
 * tests act from inside a pause through setPauseObserver(), so their clicks and menu choices
 * arrive while the handler of "Cambio" is still running. The variant test instead walks the two
 * submenu designs and builds each exercise they lead to.
 */
#include "TestSupport.h"

#include "app/ScreenFactory.h"
#include "app/SubMenu.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/FrameVariants.h"
#include "ui/ControlText.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

// A plain variant of the graphic family for the screens made here.
constexpr FrameVariant variantOf(const char* screen)
{
    return {.screen = screen,
            .exitTo = "FormMenuGrafici",
            .layout = ScoreLayout::Tall,
            .firstQuestion = Moment::Activation,
            .counters = Moment::Activation};
}

// The smallest exercise screen: a typed answer that is right when it reads 1.
class FormProva final : public ExerciseFrame {
public:
    FormProva() : ExerciseFrame(variantOf("FormProva"), 9000, 6000)
    {
        // The text box has to exist before useAnswerBox() below, which receives it through get().
        build({.kind = ControlKind::TextBox, .name = "Text1", .place = {100, 100, 2000, 900}});
        buildFrame({.scorePanel = {3000, 120, 2295, 2175}, .nextButton = {6000, 4000, 1905, 1095}});
        // The callback judges the typed text as a string: "1" is accepted and anything else, such
        // as "2", is rejected.
        useAnswerBox(get<TextBoxControl>(u"Text1"), nullptr, [this] {
            if (answerBox()->text() == "1")
                AcceptAnswer();
            else
                RejectAnswer();
        });
    }
    void NewQuestion() override { ++questions; }
    int questions = 0;
};

// A screen whose "Cambio" runs an animation of five pauses; "Ricomincia" counts its clicks.
struct AnimationLog {
    // Counted before the pause of the same round, so a run stopped in its second pause leaves 2
    // here.
    int steps = 0;
    // Set only when all five pauses have returned true.
    bool finished = false;
    int restarts = 0;
};

class FormAnimata final : public ExerciseFrame {
public:
    explicit FormAnimata(AnimationLog& log)
        : ExerciseFrame(variantOf("FormAnimata"), 9000, 6000), log_(log)
    {
        build({.kind = ControlKind::Button, .name = "Cambio", .place = {100, 100, 1500, 600}});
        build({.kind = ControlKind::Button,
               .name = "BottoneRicomincia",
               .place = {100, 1000, 1500, 600}});
        buildFrame({.scorePanel = {3000, 120, 2295, 2175}, .nextButton = {6000, 4000, 1905, 1095}});
        connect(get<ButtonControl>(u"Cambio"), &QPushButton::clicked, this, [this] { animate(); });
        connect(get<ButtonControl>(u"BottoneRicomincia"), &QPushButton::clicked, this,
                [this] { ++log_.restarts; });
    }
    void NewQuestion() override {}

private:
    void animate()
    {
        Animation animation(this);
        for (int i = 0; i < 5; ++i) {
            // The log outlives the screen: nothing here may touch a screen that is gone.
            AnimationLog& log = log_;
            ++log.steps;
            // A false result means the animation must stop, possibly because its screen has been
            // left. The function then returns without reading another member.
            if (!animation.pause())
                return;
        }
        log_.finished = true;
    }
    AnimationLog& log_;
};

AnimationLog& animationLog()
{
    // Static storage keeps the log readable after the screen that wrote to it has been deleted.
    static AnimationLog log;
    return log;
}

ExerciseFrame* openAnimated()
{
    // Clears what an earlier test left in the shared log.
    animationLog() = {};
    // The initialiser of a static local runs once per process, so the screen is registered a
    // single time although more than one test opens it.
    static const bool registered = [] {
        registerScreen(QStringLiteral("FormAnimata"),
                       [] { return new FormAnimata(animationLog()); });
        return true;
    }();
    Q_UNUSED(registered);
    return qobject_cast<ExerciseFrame*>(openTestScreen(QStringLiteral("FormAnimata")));
}

} // namespace

class TestFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyExerciseScreenHasAVariant();
    void countersStopAtTheLargestValue();
    void pauseHandlesEventsBeforeAndAfter();
    void animationIgnoresTheScreensInput();
    void leavingDuringAnAnimationStopsIt();
};

void TestFrame::everyExerciseScreenHasAVariant()
{
    TestEnvironment env;
    // Each exercise leads back to the menu that opens it.
    QSet<QString> checked;
    for (const SubMenuDesign* menu : {&graphicMenuDesign(), &numbersMenuDesign()}) {
        for (const SubMenuEntry& entry : menu->entries) {
            const QString name = QString::fromLatin1(entry.target);
            // An entry that leads back to the main menu is not an exercise and has no variant to
            // check.
            if (name == QLatin1String("FormMenu"))
                continue;
            std::unique_ptr<Screen> screen(createTestScreen(name));
            auto* exercise = qobject_cast<ExerciseFrame*>(screen.get());
            QVERIFY2(exercise, qPrintable(name));
            QCOMPARE(exercise->objectName(), name);
            QCOMPARE(QString::fromLatin1(exercise->variant().screen), name);
            QCOMPARE(QString::fromLatin1(exercise->variant().exitTo),
                     QString::fromLatin1(menu->name));
            checked.insert(name);
        }
    }
    // The set holds distinct names, so a screen reached from two entries would count once.
    QCOMPARE(checked.size(), 37);
    QVERIFY(!createTestScreen(QStringLiteral("FormNessuna")));

    const auto variantOfScreen = [](const char* name) {
        std::unique_ptr<Screen> screen(createTestScreen(QString::fromLatin1(name)));
        // The lambda's deduced return type makes this a copy, so the variant stays valid after the
        // screen is destroyed at the end of the call.
        return qobject_cast<ExerciseFrame*>(screen.get())->variant();
    };
    QCOMPARE(variantOfScreen("FormScri2").maxNumberMenu, "mnuNumeroMassimo");
    QVERIFY(variantOfScreen("Form99c").maxNumberTo99);
    QCOMPARE(variantOfScreen("Form99c").counters, Moment::Never);
    QCOMPARE(variantOfScreen("FormMM").layout, ScoreLayout::Wide);
}

void TestFrame::countersStopAtTheLargestValue()
{
    TestEnvironment env;
    FormProva screen;
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    // One counter starts just below the largest 16-bit value and the other exactly on it. The
    // first right answer reaches 32767, and the second must leave it there instead of wrapping to
    // a negative number.
    appState().CorrectCount = 32766;
    appState().WrongCount = 32767;
    typeAnswer(screen.answerBox(), "1");
    QCOMPARE(caption(screen.control(u"EtichettaEsatti")), QStringLiteral(" 32767"));
    screen.NextQuestion();
    typeAnswer(screen.answerBox(), "1");
    QCOMPARE(appState().CorrectCount, std::int16_t(32767));
    screen.NextQuestion();
    typeAnswer(screen.answerBox(), "2");
    QCOMPARE(appState().WrongCount, std::int16_t(32767));
    QCOMPARE(caption(screen.control(u"EtichettaErrati")), QStringLiteral(" 32767"));
}

void TestFrame::pauseHandlesEventsBeforeAndAfter()
{
    TestEnvironment env;
    // At scale 1 the pause lasts its real time, so pausa(0.1) has to take at least 100
    // milliseconds.
    setPauseScale(1.0);
    int before = 0;
    int after = 0;
    // Already due when the pause starts, so the first round of event handling picks it up.
    QTimer::singleShot(0, [&] { ++before; });
    QElapsedTimer clock;
    clock.start();
    // Posted during the wait, it must run in the second round of event handling.
    QTimer::singleShot(20, [&] { ++after; });
    pausa(0.1);
    QVERIFY(clock.elapsed() >= 100);
    QCOMPARE(before, 1);
    QCOMPARE(after, 1);
}

void TestFrame::animationIgnoresTheScreensInput()
{
    TestEnvironment env;
    ExerciseFrame* screen = openAnimated();
    appState().CorrectCount = 3;
    int pauses = 0;
    // Called at each of the five pauses. The click on "Cambio" must not start a second animation
    // inside the first, which would raise the count above five; the reset from the menu must still
    // bring the counter from 3 to 0.
    setPauseObserver([&] {
        ++pauses;
        QVERIFY(screen->isAnimating());
        clickButton(screen, u"BottoneRicomincia");
        clickButton(screen, u"Cambio");
        // The menus still work.
        if (pauses == 2)
            triggerMenu(screen, u"MenuAzzera");
    });
    // The observer refers to local variables, so it has to be removed even when a failed check
    // returns early from the test.
    const auto restore = qScopeGuard([] { setPauseObserver({}); });
    clickButton(screen, u"Cambio");
    QCOMPARE(pauses, 5);
    QVERIFY(animationLog().finished);
    QCOMPARE(animationLog().restarts, 0);
    QCOMPARE(appState().CorrectCount, std::int16_t(0));
    QVERIFY(!screen->isAnimating());
    // Removed before the last click, which shows that the same button works again once the
    // animation is over.
    setPauseObserver({});
    clickButton(screen, u"BottoneRicomincia");
    QCOMPARE(animationLog().restarts, 1);
}

void TestFrame::leavingDuringAnAnimationStopsIt()
{
    TestEnvironment env;
    env.useShippedLanguages();
    // A QPointer turns null when its object is deleted, which lets the last check see that the
    // screen is gone.
    QPointer<ExerciseFrame> screen = openAnimated();
    int pauses = 0;
    setPauseObserver([&] {
        if (++pauses == 2) {
            // The answer is queued before the menu is triggered, so it is ready when leaving asks
            // for confirmation.
            env.dialogs().answers.push_back(true);
            triggerMenu(screen, u"mnuEsci");
        }
    });
    const auto restore = qScopeGuard([] { setPauseObserver({}); });
    clickButton(screen, u"Cambio");
    QCOMPARE(animationLog().steps, 2);
    QVERIFY(!animationLog().finished);
    // This is the menu named by exitTo in variantOf().
    QCOMPARE(shownScreen()->objectName(), QStringLiteral("FormMenuGrafici"));
    // Closed once the click is over, and then deleted.
    QVERIFY(screen.isNull());
}

QTEST_MAIN(TestFrame)
#include "test_frame.moc"
