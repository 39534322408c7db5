#include "TestSupport.h"

#include "app/AppState.h"
#include "app/ExerciseFrame.h"
#include "app/FrameVariants.h"
#include "ui/ControlText.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

// The smallest exercise screen: a typed answer that is right when it reads 1.
class FormProva final : public ExerciseFrame {
public:
    FormProva() : ExerciseFrame(QStringLiteral("FormProva"), 9000, 6000)
    {
        build({.kind = ControlKind::TextBox, .name = "Text1", .place = {100, 100, 2000, 900}});
        buildFrame({.scorePanel = {3000, 120, 2295, 2175}, .nextButton = {6000, 4000, 1905, 1095}});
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

} // namespace

class TestFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyExerciseScreenHasAVariant();
    void countersStopAtTheLargestValue();
    void pauseHandlesEventsBeforeAndAfter();
};

void TestFrame::everyExerciseScreenHasAVariant()
{
    const QStringList numbers = {"FormScri", "FormScri2", "FormMM", "FormOrd", "FormCol1",
                                 "FormCol2", "FormCol3",  "Form23", "Form24a", "Form24"};
    for (const QString& name : numbers)
        QCOMPARE(exitMenuName(frameVariant(name).exitTo), QStringLiteral("FormMenuNumeri"));
    QCOMPARE(exitMenuName(frameVariant(u"Form99d").exitTo), QStringLiteral("FormMenuGrafici"));
    QCOMPARE(frameVariant(u"FormScri2").maxNumberMenu, "mnuNumeroMassimo");
    QVERIFY(frameVariant(u"Form99c").maxNumberTo99);
    QCOMPARE(frameVariant(u"Form99c").counters, Moment::Never);
    QCOMPARE(frameVariant(u"FormMM").layout, ScoreLayout::Wide);
}

void TestFrame::countersStopAtTheLargestValue()
{
    TestEnvironment env;
    FormProva screen;
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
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
    setPauseScale(1.0);
    int before = 0;
    int after = 0;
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

QTEST_MAIN(TestFrame)
#include "test_frame.moc"
