/*
 * Drives the rod-and-unit drawing screens through simulated clicks and keys, and checks the shapes
 * they show, the counts of right and wrong answers, the hints and the exchange animations. Random
 * draws are queued in a TestEnvironment before the step that uses them, so a screen asks the
 * question the test has chosen. Helpers then open the screen, click controls named in a short text
 * and read back the indices of the visible shapes. Results are also read from the shared AppState,
 * whose counts each row expects to start at zero, so the environment is created before anything
 * else.
 */
#include "RodsDraws.h"
#include "TestSupport.h"

#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "lang/Catalogue.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Screen.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace {

using Shown = QList<int>;

// A background colour drawn before the numbers of every question.
constexpr double kColour = 0.0;

void push(TestEnvironment& env, const Draws& draws)
{
    pushDraws(env.random(), draws);
}

// The draws of the screen's question: the number to build or read, or its operation.
Draws questionDraws(const QString& screen, int whole, int part = 0)
{
    // The number is drawn counting from 0, so 42 with a largest number of 99 is queued as index 41
    // of 99. MaxNumber must hold its final value before this call, because the draw is scaled to
    // it.
    if (screen.startsWith("Form999"))
        return {kColour, drawFor(whole - 1, appState().MaxNumber)};
    // Screens whose name ends in 1 take their numbers from a question without exchange; the other
    // operation screens draw theirs in a different way, even for a pair such as 57 and 12 that
    // needs no exchange.
    if (screen.endsWith('1'))
        return Draws{kColour} + withoutExchange(whole, part);
    return Draws{kColour} + fromTwenty(whole, part);
}

// Opens a screen on the given question. The representation screens make a question for the
// largest-number option before the one they show.
Screen* openOn(TestEnvironment& env, const QString& screen, int whole, int part = 0)
{
    // A test that needs another largest number sets it before calling; 0 counts as not chosen.
    if (appState().MaxNumber == 0)
        appState().MaxNumber = 99;
    // This first question, the number 1, is used up while the screen loads and is replaced by the
    // one below. Without it the chosen number would go to the wrong question and the screen would
    // run short of draws.
    if (screen.startsWith("Form999"))
        push(env, questionDraws(screen, 1));
    push(env, questionDraws(screen, whole, part));
    Screen* s = openTestScreen(screen);
    // Draws left in the queue mean the screen asked for fewer than expected, and they would shift
    // every later question of the test. This is only a warning; the comparisons in the tests
    // decide the result.
    if (s && !env.random().exhausted())
        qWarning("draws left over");
    return s;
}

// Collects the indices of the shapes in a control array that are not hidden, in rising order, so
// that gaps show up: with rod 1 taken out of four the result is 0, 2, 3. The array must be
// numbered from 0 without holes, since the first index without a widget ends the loop.
Shown shown(Screen* s, QStringView name)
{
    Shown indices;
    for (int k = 0; auto* shape = s->get<QWidget>(name, k); ++k) {
        // isHidden looks at the shape's own flag, whereas isVisible would also depend on its
        // parents being shown.
        if (!shape->isHidden())
            indices << k;
    }
    return indices;
}

// The expected value of shown when shapes were filled from the lowest index: 3 gives 0, 1, 2, and
// 0 gives an empty list.
Shown firstOf(int count)
{
    Shown indices;
    for (int k = 0; k < count; ++k)
        indices << k;
    return indices;
}

// Clicks as a hand would, separated by commas: "Name", "Name(3)", "Name*4".
void act(Screen* s, const QString& actions)
{
    // The groups are the name, the index and the number of clicks. Digits belong to the name
    // unless they stand in brackets or after the star: "BotDecine1*9" is nine clicks on
    // BotDecine1, "Unita2(9)" is one click on element 9 of Unita2.
    static const QRegularExpression pattern(QStringLiteral(R"(^(\w+)(?:\((\d+)\))?(?:\*(\d+))?$)"));
    // Empty parts are skipped, so an empty text clicks nothing; the rows without a drawing depend
    // on this.
    for (const QString& action : actions.split(',', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = pattern.match(action);
        // A failed check here leaves only act, not the test that called it; the failure is still
        // recorded for that test.
        QVERIFY2(m.hasMatch(), qPrintable(action));
        // Index -1 asks for a control that is not part of an array.
        auto* control =
            s->get<QWidget>(m.captured(1), m.captured(2).isEmpty() ? -1 : m.captured(2).toInt());
        QVERIFY2(control, qPrintable(action));
        const int times = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(control, Qt::LeftButton);
    }
}

// The answer field is called Text1 on some screens and Risultato on others, so the tests reach it
// through here whatever the screen.
TextBoxControl* box(Screen* s)
{
    auto* text1 = s->get<TextBoxControl>(u"Text1");
    return text1 ? text1 : s->get<TextBoxControl>(u"Risultato");
}

// The name must exist on the screen, as the pointer is used without a check.
bool enabled(Screen* s, QStringView name)
{
    return s->get<QWidget>(name)->isEnabled();
}

// Runs fn in every pause of an animation until the guard goes.
auto observePauses(std::function<void()> fn)
{
    // The observer often holds references to the caller's local variables, so the guard has to be
    // destroyed before them. Declaring it after those variables ensures that.
    setPauseObserver(std::move(fn));
    // The caller must keep the result in a variable; as a temporary it would remove the observer
    // at once.
    return qScopeGuard([] { setPauseObserver({}); });
}

} // namespace

// Qt Test runs the private slots as tests and first calls the slot with the same name plus _data,
// if there is one, to fill the table of rows. The test body then runs once for each row and reads
// its values with QFETCH, so the names and types of the columns must match there.
class TestRods : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildNumber_data();
    void buildNumber();
    void numberCaption_data();
    void numberCaption();
    void readDrawing_data();
    void readDrawing();
    void largestNumberChooser_data();
    void largestNumberChooser();
    void emptyAnswer_data();
    void emptyAnswer();
    void operation_data();
    void operation();
    void hints_data();
    void hints();
    void additionExchange_data();
    void additionExchange();
    void takingAway_data();
    void takingAway();
    void subtractionExchange();
    void leavingDuringTheExchange_data();
    void leavingDuringTheExchange();
};

void TestRods::buildNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("rods");
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("right");

    // Ten clicks on each button must end with nine shapes of each kind, so the tenth click is
    // ignored and the drawing still reads 99.
    QTest::newRow("99: tenth presses change nothing")
        << 99 << "BottoneDecine*10,BottoneUnita*10" << 9 << 9 << true;
    QTest::newRow("10 as one rod") << 10 << "BottoneDecine" << 1 << 0 << true;
    // The units stop at nine, so ten can only be built as one rod; the nine units left standing
    // are judged as 9.
    QTest::newRow("10 cannot be ten units") << 10 << "BottoneUnita*10" << 0 << 9 << false;
    QTest::newRow("nothing built is wrong") << 42 << "" << 0 << 0 << false;
    QTest::newRow("42 with one unit too many")
        << 42 << "BottoneDecine*4,BottoneUnita*3" << 4 << 3 << false;
}

// Builds a number with the two buttons and confirms it, then follows one of two paths: a right
// answer leads on to the next question, a wrong one leaves the same question open.
void TestRods::buildNumber()
{
    QFETCH(int, number);
    QFETCH(QString, actions);
    QFETCH(int, rods);
    QFETCH(int, units);
    QFETCH(bool, right);
    TestEnvironment env;
    Screen* s = openOn(env, "Form999x", number);
    // Shows that the queued draw was turned into the wanted number; the later checks would mean
    // nothing otherwise.
    QCOMPARE(appState().CurrentNumber, number);
    act(s, actions);
    QCOMPARE(shown(s, u"Decine"), firstOf(rods));
    QCOMPARE(shown(s, u"Unita"), firstOf(units));
    act(s, "BottoneConferma");
    QCOMPARE(int(appState().CorrectCount), right ? 1 : 0);
    QCOMPARE(int(appState().WrongCount), right ? 0 : 1);
    // The two buttons exclude each other: confirming is possible until the answer is right, and
    // only then can the pupil go on.
    QCOMPARE(enabled(s, u"BottoneConferma"), !right);
    QCOMPARE(enabled(s, u"BottoneAvanti"), right);
    if (right) {
        // BottoneAvanti draws the next number during the click, so its draws have to be queued
        // first.
        push(env, questionDraws("Form999x", 7));
        act(s, "BottoneAvanti");
        QVERIFY(enabled(s, u"BottoneConferma"));
        QVERIFY(!enabled(s, u"BottoneAvanti"));
        QVERIFY(shown(s, u"Decine").isEmpty() && shown(s, u"Unita").isEmpty());
        return;
    }
    // A wrong drawing stays for another try; "Ricomincia" clears it and building starts over.
    QCOMPARE(shown(s, u"Decine"), firstOf(rods));
    // After clearing, the next shapes must start again at index 0.
    act(s, "BottoneRicomincia");
    QVERIFY(shown(s, u"Decine").isEmpty() && shown(s, u"Unita").isEmpty());
    act(s, "BottoneDecine,BottoneUnita");
    QCOMPARE(shown(s, u"Decine"), firstOf(1));
    QCOMPARE(shown(s, u"Unita"), firstOf(1));
    // Starting over clears the drawing but must not draw another question.
    QCOMPARE(appState().CurrentNumber, number);
}

void TestRods::numberCaption_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("words");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Italian words") << "1" << 42 << true << "QUARANTADUE";
    QTest::newRow("digits") << "1" << 42 << false << "42";
    QTest::newRow("German words") << "4" << 77 << true << "SIEBENUNDSIEBZIG";
    QTest::newRow("German sharp s in capitals") << "4" << 37 << true << "SIEBENUNDDREISSIG";
    QTest::newRow("English words with a hyphen") << "2" << 77 << true << "SEVENTY-SEVEN";
    QTest::newRow("French words with hyphens") << "3" << 97 << true << "QUATRE-VINGT-DIX-SEPT";
    QTest::newRow("longest Albanian words")
        << "6" << 66 << true << QStringLiteral("GJASHTËDHJETË E GJASHTË");
}

// The number to build reads on one line, whatever its words, on the smallest display.
void TestRods::numberCaption()
{
    // Checks the caption in words or digits, and that its text fits the label at a readable font
    // size.
    QFETCH(QString, language);
    QFETCH(int, number);
    QFETCH(bool, words);
    QFETCH(QString, caption);
    TestEnvironment env;
    setDisplaySizeTwips(QSizeF(800, 600) * kTwipsPerPixel);
    appState().WordsLanguage = language;
    // Opens on 5, a number that is not under test, because choosing a caption style draws a new
    // question.
    Screen* s = openOn(env, "Form999x", 5);
    QVERIFY(s->get<QAction>(u"MenuParola")->isChecked());
    // The number under test is queued here for the menu click. That holds even for the rows in
    // words, where MenuParola is already ticked and is chosen again.
    push(env, questionDraws("Form999x", number));
    triggerMenu(s, words ? u"MenuParola" : u"MenuCifre");
    QCOMPARE(s->get<QAction>(u"MenuParola")->isChecked(), words);
    QCOMPARE(s->get<QAction>(u"MenuCifre")->isChecked(), !words);
    auto* label = s->get<QLabel>(u"EtichettaNumero");
    QCOMPARE(label->text(), caption);
    const QRect room = label->contentsRect();
    // Without a word-wrap flag the text is measured unwrapped, and the result may be larger than
    // the rectangle passed in. That is what makes the comparison with the room meaningful.
    const QRect needed = label->fontMetrics().boundingRect(room, Qt::AlignLeft, caption);
    QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
             qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height())));
    // Never so small that a child cannot read it.
    QVERIFY(label->font().pointSizeF() >= 10);
}

void TestRods::readDrawing_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inBox");
    QTest::addColumn<bool>("right");

    QTest::newRow("10 is one rod") << "Form999y"
                                   << "1" << 10 << "10"
                                   << "10" << true;
    QTest::newRow("99 fills every shape") << "Form999y"
                                          << "1" << 99 << "99"
                                          << "99" << true;
    // The answer is judged by its value, while the box keeps the text just as it was typed.
    QTest::newRow("leading zeros") << "Form999y"
                                   << "1" << 42 << "0042"
                                   << "0042" << true;
    // The comma stays in the box but only the 4 before it is read, so the answer is wrong for 42.
    QTest::newRow("a comma ends the number") << "Form999y"
                                             << "1" << 42 << "4,2"
                                             << "4,2" << false;
    // The letter never reaches the box, so what remains is 42 and counts as right.
    QTest::newRow("letters cannot be typed") << "Form999y"
                                             << "1" << 42 << "4a2"
                                             << "42" << true;
    // Letters are raised to capitals in the box. The blanks at both ends stay there too, but do
    // not count when the answer is judged.
    QTest::newRow("small letters, blanks around") << "Form999z"
                                                  << "1" << 42 << "  quarantadue "
                                                  << "  QUARANTADUE " << true;
    // Unlike blanks at the ends, one inside a word makes the answer wrong.
    QTest::newRow("a blank inside the words") << "Form999z"
                                              << "1" << 42 << "QUARANTA DUE"
                                              << "QUARANTA DUE" << false;
    // The text has 23 characters and must arrive whole. A plain E is accepted where the word
    // itself is written with Ë.
    QTest::newRow("words longer than twenty letters, accents left out")
        << "Form999z"
        << "6" << 66 << "gjashtedhjete e gjashte"
        << "GJASHTEDHJETE E GJASHTE" << true;
    QTest::newRow("small accented letters raised")
        << "Form999z"
        << "1" << 23 << QStringLiteral("ventitré") << QStringLiteral("VENTITRÉ") << true;
}

// The reverse of buildNumber: the screen shows the drawing, and the answer is typed as digits or
// words.
void TestRods::readDrawing()
{
    QFETCH(QString, screen);
    QFETCH(QString, language);
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, inBox);
    QFETCH(bool, right);
    TestEnvironment env;
    appState().WordsLanguage = language;
    Screen* s = openOn(env, screen, number);
    // 42 must appear as rods 0 to 3 and units 0 and 1; 10 as rod 0 with no unit.
    QCOMPARE(shown(s, u"Decine"), firstOf(number / 10));
    QCOMPARE(shown(s, u"Unita"), firstOf(number % 10));
    TextBoxControl* text1 = box(s);
    QCOMPARE(s->focusWidget(), text1);
    // typeAnswer also submits the text, which is why the counts can be checked straight
    // afterwards.
    typeAnswer(text1, typed);
    QCOMPARE(text1->text(), inBox);
    QCOMPARE(int(appState().CorrectCount), right ? 1 : 0);
    QCOMPARE(int(appState().WrongCount), right ? 0 : 1);
    QCOMPARE(text1->isEnabled(), !right);
    // After a right answer the box is disabled and the focus moves to BottoneAvanti; after a wrong
    // one it stays in the box for another try.
    QCOMPARE(s->focusWidget(), right ? static_cast<QWidget*>(s->get<QWidget>(u"BottoneAvanti"))
                                     : static_cast<QWidget*>(text1));
}

// The choices end in 9, so a largest number lying between two of them is raised to the next one
// when the screen loads.
void TestRods::largestNumberChooser_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("atLoad");

    QTest::newRow("19 stays") << "Form999x" << 19 << 19;
    QTest::newRow("25 becomes 29") << "Form999y" << 25 << 29;
    QTest::newRow("45 becomes 49") << "Form999z" << 45 << 49;
    QTest::newRow("99 stays") << "Form999y" << 99 << 99;
}

// Follows the largest number from loading, through a choice made in the chooser, to the next
// question drawn under the new limit.
void TestRods::largestNumberChooser()
{
    QFETCH(QString, screen);
    QFETCH(int, before);
    QFETCH(int, atLoad);
    TestEnvironment env;
    env.useShippedLanguages();
    appState().MaxNumber = static_cast<std::int16_t>(before);
    // The option's question is drawn within the raised largest number.
    push(env, {kColour, drawFor(atLoad - 1, atLoad), kColour, drawFor(0, atLoad)});
    Screen* s = openTestScreen(screen);
    QCOMPARE(int(appState().MaxNumber), atLoad);
    // The first queued pair would give the largest number itself and the second gives 1, so
    // finding 1 shows that the second question is the one on screen.
    QCOMPARE(int(appState().CurrentNumber), 1);
    // The options are numbered from 0 starting at 19: 19 / 10 - 1 is 0, 49 / 10 - 1 is 3 and 99 /
    // 10 - 1 is 8.
    QVERIFY(s->get<QRadioButton>(u"OpzioneNumeroMassimo", atLoad / 10 - 1)->isChecked());
    auto* chooser = s->get<QWidget>(u"CorniceNumeroMassimo");
    QVERIFY(!chooser->isVisible());

    if (screen != "Form999x") {
        // The question is answered first, so that the limit is changed while the box is closed.
        typeAnswer(box(s), screen == "Form999y" ? "1" : "UNO");
        QVERIFY(!box(s)->isEnabled());
    }
    triggerMenu(s, u"MenuNumeroMassimo");
    QVERIFY(chooser->isVisible());
    // Index 38 of 39 gives 39, the top of the new range. The draw must already be scaled to 39,
    // because the option sets the limit before it draws.
    push(env, {kColour, drawFor(38, 39)});
    s->get<QRadioButton>(u"OpzioneNumeroMassimo", 2)->click(); // "39"
    QCOMPARE(int(appState().MaxNumber), 39);
    QCOMPARE(int(appState().CurrentNumber), 39);
    QVERIFY(!chooser->isVisible());
    // The rest concerns the answer box, which is not used on the screen where numbers are built.
    if (screen == "Form999x")
        return;
    // A new drawing, still answered: "avanti" opens the box with yet another one.
    QCOMPARE(shown(s, u"Decine"), firstOf(3));
    QVERIFY(!box(s)->isEnabled());
    // Index 20 of 39 gives 21, which differs from the 39 before it, so the check below proves that
    // a new question was drawn.
    push(env, {kColour, drawFor(20, 39)});
    clickButton(s, u"BottoneAvanti");
    QVERIFY(box(s)->isEnabled());
    QCOMPARE(int(appState().CurrentNumber), 21);
}

void TestRods::emptyAnswer_data()
{
    // True where Enter in an empty box counts as a wrong answer, false where it is ignored.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("judged");

    QTest::newRow("Form999y") << "Form999y" << false;
    QTest::newRow("Form999z") << "Form999z" << false;
    QTest::newRow("FormGraf1") << "FormGraf1" << false;
    QTest::newRow("FormGraf") << "FormGraf" << true;
    QTest::newRow("FormGraf2") << "FormGraf2" << true;
    QTest::newRow("FormGrafMeno1") << "FormGrafMeno1" << true;
    QTest::newRow("FormGrafMeno") << "FormGrafMeno" << false;
    QTest::newRow("FormGrafMeno2") << "FormGrafMeno2" << false;
}

void TestRods::emptyAnswer()
{
    QFETCH(QString, screen);
    QFETCH(bool, judged);
    TestEnvironment env;
    // Set by hand because this test does not go through openOn. No draws are queued either, as the
    // numbers asked make no difference to an empty answer.
    appState().MaxNumber = 99;
    Screen* s = openTestScreen(screen);
    releaseEnter(box(s));
    QCOMPARE(int(appState().WrongCount), judged ? 1 : 0);
    QCOMPARE(int(appState().CorrectCount), 0);
}

// For an addition whole is the sum and part the number written first: 42 and 27 give 27 + 15. For
// a subtraction part is taken from whole: 42 and 17 give 42 - 17.
void TestRods::operation_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("answer");
    // Tells whether the screen writes its numbers to AppState; where it does not, the fields must
    // still be 0.
    QTest::addColumn<bool>("stored");

    QTest::newRow("FormGraf1") << "FormGraf1" << 34 << 12 << " 12 +  22 = "
                               << "34" << false;
    QTest::newRow("FormGraf") << "FormGraf" << 42 << 27 << " 27 +  15 = "
                              << "42" << true;
    QTest::newRow("FormGraf2") << "FormGraf2" << 57 << 12 << " 12 +  45 = "
                               << "57" << true;
    QTest::newRow("FormGrafMeno1") << "FormGrafMeno1" << 57 << 23 << " 57 -  23 = "
                                   << "34" << true;
    // The full stop after 25 must not spoil the answer.
    QTest::newRow("FormGrafMeno") << "FormGrafMeno" << 42 << 17 << " 42 -  17 = "
                                  << "25." << true;
    QTest::newRow("FormGrafMeno2") << "FormGrafMeno2" << 61 << 5 << " 61 -  5 = "
                                   << "56" << true;
}

// The operation, the box right after it, the numbers shared through AppState, a typed answer
// judged on its own whatever is drawn.
void TestRods::operation()
{
    QFETCH(QString, screen);
    QFETCH(int, whole);
    QFETCH(int, part);
    QFETCH(QString, caption);
    QFETCH(QString, answer);
    QFETCH(bool, stored);
    TestEnvironment env;
    Screen* s = openOn(env, screen, whole, part);
    const bool subtraction = screen.contains("Meno");
    QCOMPARE(captionOf(s, u"EtNumero"), caption);
    auto afterOperation = [s, subtraction] {
        const QRect label = s->get<QWidget>(u"EtNumero")->geometry();
        const QRect answerBox = box(s)->geometry();
        // QRect::right() is the last column inside the rectangle, so a box that follows directly
        // starts at right() + 1. One pixel is allowed for rounding.
        QVERIFY(qAbs(answerBox.left() - label.right() - 1) <= 1);
        if (subtraction)
            QVERIFY(qAbs(answerBox.height() - label.height()) <= 1);
    };
    afterOperation();
    // Halving the window moves and shrinks the controls, and the box must still follow the
    // caption.
    s->resize(s->size() / 2);
    afterOperation();
    const AppState& state = appState();
    QCOMPARE(int(state.Whole), stored ? whole : 0);
    QCOMPARE(int(state.SecondPart), stored ? part : 0);
    // For 27 + 15, SecondPart is 27, the number written first, and FirstPart is 15. For 57 - 23,
    // SecondPart is 23 and FirstPart is the result, 34.
    QCOMPARE(int(state.FirstPart), stored ? whole - part : 0);

    // A wrong answer with the drawing of the operation, then the right one with another drawing.
    act(s, subtraction ? "BotDecine1*9" : "BotDecine1,BotUnita2");
    // One more than the right result: 43 for 27 + 15 and 26 for 42 - 17.
    typeAnswer(box(s), QString::number(whole + (subtraction ? -part + 1 : 1)));
    QCOMPARE(int(state.WrongCount), 1);
    // A wrong answer stays in the box, so without clearing it the next keys would be added to it.
    box(s)->clear();
    typeAnswer(box(s), answer);
    QCOMPARE(int(state.CorrectCount), 1);
    QVERIFY(!box(s)->isEnabled());
    QVERIFY(enabled(s, u"BottoneAvanti"));
    // Only a subtraction keeps its drawing once answered.
    QCOMPARE(enabled(s, u"BottoneRicomincia"), !subtraction);
    // No draws are queued for this question; only the state of the controls is checked after it.
    clickButton(s, u"BottoneAvanti");
    QVERIFY(enabled(s, u"BottoneRicomincia"));
    QVERIFY(box(s)->isEnabled() && box(s)->text().isEmpty());
    QVERIFY(shown(s, u"Decina1").isEmpty());
}

// Each row stops the work at a different stage. The order of the hints appears from them: first
// the drawings, then the exchange, and the typed sum last.
void TestRods::hints_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key"); // empty: no hint

    // 27 + 15 = 42 needs an exchange; 12 + 22 = 34 and 12 + 45 = 57 need none.
    const QString drawn = "BotDecine1*2,BotUnita1*7,BotDecine2,BotUnita2*5";
    // The 7 and 5 units make twelve, so Cambio can trade ten of them for a rod.
    const QString exchanged = drawn + ",Cambio";
    const QString plain = "BotDecine1,BotUnita1*2,BotDecine2*2,BotUnita2*2";
    const QString plain2 = "BotDecine1,BotUnita1*2,BotDecine2*4,BotUnita2*5";
    auto row = [](const char* name, const char* screen, int sum, int left, const QString& actions,
                  const char* typed, const char* key) {
        QTest::newRow(name) << screen << sum << left << actions << typed << key;
    };
    row("FormGraf nothing drawn", "FormGraf", 42, 27, "", "", "0018");
    row("FormGraf lower drawing wrong", "FormGraf", 42, 27, "BotDecine1*2,BotUnita1*7", "", "0019");
    // The sum is right, yet the hint is about the exchange, so a correct number does not hide a
    // step left out.
    row("FormGraf no exchange yet", "FormGraf", 42, 27, drawn, "42", "0023");
    // The extra unit makes 8 + 5 = 13, so three units remain after the exchange and the drawing
    // reads 43, not 42.
    row("FormGraf exchanged, drawings too large", "FormGraf", 42, 27, drawn + ",BotUnita1,Cambio",
        "", "0024");
    row("FormGraf exchanged, wrong sum", "FormGraf", 42, 27, exchanged, "41", "0025");
    row("FormGraf all right", "FormGraf", 42, 27, exchanged, "42", "");
    row("FormGraf1 nothing drawn", "FormGraf1", 34, 12, "", "", "0018");
    row("FormGraf1 lower drawing wrong", "FormGraf1", 34, 12, "BotDecine1,BotUnita1*2,BotDecine2",
        "", "0019");
    // An empty box counts as a wrong sum once both drawings are right.
    row("FormGraf1 empty box", "FormGraf1", 34, 12, plain, "", "0025");
    row("FormGraf1 all right", "FormGraf1", 34, 12, plain, "34", "");
    row("FormGraf2 exchange: nothing drawn", "FormGraf2", 42, 27, "", "", "0038");
    row("FormGraf2 exchange: lower drawing wrong", "FormGraf2", 42, 27, "BotDecine1*2,BotUnita1*7",
        "", "0039");
    row("FormGraf2 exchange: not made", "FormGraf2", 42, 27, drawn, "", "0043");
    // Without the lower rod the drawings hold 27 + 5 = 32. The twelve units still allow the
    // exchange, so the hint comes from the total being below 42.
    row("FormGraf2 exchange: drawings too small", "FormGraf2", 42, 27,
        "BotDecine1*2,BotUnita1*7,BotUnita2*5,Cambio", "", "0044");
    row("FormGraf2 exchange: wrong sum", "FormGraf2", 42, 27, exchanged, "24", "0045");
    row("FormGraf2 exchange: all right", "FormGraf2", 42, 27, exchanged, "42", "");
    row("FormGraf2 plain: nothing drawn", "FormGraf2", 57, 12, "", "", "0038");
    row("FormGraf2 plain: lower drawing wrong", "FormGraf2", 57, 12, "BotDecine1,BotUnita1*2", "",
        "0039");
    // On FormGraf2 the hint for a wrong sum depends on the question: this one needs no exchange
    // and gets another text than the row with 27 + 15.
    row("FormGraf2 plain: wrong sum", "FormGraf2", 57, 12, plain2, "56", "0040");
    row("FormGraf2 plain: all right", "FormGraf2", 57, 12, plain2, "57", "");
}

void TestRods::hints()
{
    QFETCH(QString, screen);
    QFETCH(int, sum);
    QFETCH(int, left);
    QFETCH(QString, actions);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    TestEnvironment env;
    // The texts are compared and must not be empty, so the real catalogue is needed here.
    env.useShippedLanguages();
    Screen* s = openOn(env, screen, sum, left);
    act(s, actions);
    // typeKeys only fills the box. Submitting the text would judge it and change the counts
    // checked at the end.
    typeKeys(box(s), typed);
    const std::size_t before = env.dialogs().boxes.size();
    clickButton(s, u"Command3D1");
    if (key.isEmpty()) {
        QCOMPARE(env.dialogs().boxes.size(), before);
        return;
    }
    QCOMPARE(env.dialogs().boxes.size(), before + 1);
    const RecordingDialogs::Box& hint = env.dialogs().boxes.back();
    QCOMPARE(hint.icon, Dialogs::Icon::Information);
    QCOMPARE(hint.title, QStringLiteral("Utilizzare i numeri entro il 99"));
    // This comparison must come before the language is switched, since GetText follows the current
    // language.
    QCOMPARE(hint.text, GetText(key));
    QVERIFY(!hint.text.isEmpty());
    // The hint is there in every shipped language.
    languageState().CurrentLanguage = QStringLiteral("English");
    QVERIFY(!GetText(key).isEmpty());
    // A hint changes nothing.
    QCOMPARE(int(appState().WrongCount), 0);
}

void TestRods::additionExchange_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("unitsAbove");
    QTest::addColumn<int>("unitsBelow");
    QTest::addColumn<Shown>("left"); // the units of the lower area still shown afterwards

    // Seven units above need three from below to make ten, so units 0 to 2 of the lower area go
    // and 3 and 4 stay.
    QTest::newRow("7 and 5") << "FormGraf" << 7 << 5 << Shown{3, 4};
    QTest::newRow("exactly ten") << "FormGraf" << 7 << 3 << Shown{};
    // Nine above need only one from below: unit 0 goes, and 1 to 8 stay, 8 units beside the new
    // rod.
    QTest::newRow("more than asked") << "FormGraf2" << 9 << 9 << Shown{1, 2, 3, 4, 5, 6, 7, 8};
}

// The ten units blink five times and vanish, then the carried rod blinks three times and stays;
// nothing else of the screen reacts meanwhile.
void TestRods::additionExchange()
{
    QFETCH(QString, screen);
    QFETCH(int, unitsAbove);
    QFETCH(int, unitsBelow);
    QFETCH(Shown, left);
    TestEnvironment env;
    Screen* s = openOn(env, screen, 42, 27);
    act(s, QStringLiteral("BotDecine1*2,BotUnita1*%1,BotDecine2,BotUnita2*%2")
               .arg(unitsAbove)
               .arg(unitsBelow));
    auto* carried = s->get<QWidget>(u"DecinaCambio");
    const Shown ten = Shown(firstOf(10 - unitsAbove));
    QStringList steps;
    {
        // Each pause adds one mark: U while all units show, a dash while the ten are hidden, a
        // question mark for any other mixture, and R after it when the carried rod shows. A
        // half-finished change of the drawing would therefore appear in the text.
        const auto guard = observePauses([&] {
            const bool tenShown = shown(s, u"Unita1") == firstOf(unitsAbove) &&
                                  shown(s, u"Unita2") == firstOf(unitsBelow);
            const bool tenHidden = shown(s, u"Unita1").isEmpty() && shown(s, u"Unita2") == left;
            steps << QStringLiteral("%1%2").arg(tenShown    ? "U"
                                                : tenHidden ? "-"
                                                            : "?",
                                                carried->isHidden() ? "" : "R");
            // Clicks on the screen's controls are lost; typed keys stay in the box, Enter waits.
            act(s, "BotUnita1,BotDecine2,BottoneRicomincia,Command3D1");
            // Tries to submit an answer in every pause; none may be judged before the exchange is
            // over.
            typeAnswer(box(s), "4");
        });
        // The click returns only when the animation has ended, so steps is complete once the guard
        // has gone.
        act(s, "Cambio");
    }
    // Seventeen pauses: five times hidden and shown, then hidden for good, then the rod shown
    // three times with a hidden pause after each.
    QCOMPARE(steps.join(' '), QStringLiteral("- U - U - U - U - U - -R - -R - -R -"));
    QCOMPARE(shown(s, u"Unita1"), Shown{});
    QCOMPARE(shown(s, u"Unita2"), left);
    QCOMPARE(shown(s, u"Decina1"), firstOf(2));
    QCOMPARE(shown(s, u"Decina2"), firstOf(1));
    QVERIFY(!carried->isHidden());
    // A 4 was typed in each of the seventeen pauses, but only three are in the box, which takes no
    // more.
    QCOMPARE(box(s)->text(), QStringLiteral("444"));
    QCOMPARE(env.dialogs().boxes.size(), std::size_t(0));
    QCOMPARE(int(appState().WrongCount), 0);
    QVERIFY(!enabled(s, u"Cambio"));

    // Pressed again it does nothing; "Ricomincia" clears everything and allows a new exchange.
    act(s, "Cambio");
    QCOMPARE(int(appState().WrongCount), 0);
    act(s, "BottoneRicomincia");
    QVERIFY(carried->isHidden());
    QVERIFY(shown(s, u"Unita2").isEmpty() && shown(s, u"Decina1").isEmpty());
    QVERIFY(enabled(s, u"Cambio"));
    // With fewer than ten units the exchange is a wrong answer and changes nothing.
    int pauses = 0;
    // This observer only counts, to show that a refused exchange starts no animation.
    const auto guard = observePauses([&] { ++pauses; });
    // 4 + 5 makes nine units, one short of an exchange.
    act(s, "BotUnita1*4,BotUnita2*5,Cambio");
    QCOMPARE(int(appState().WrongCount), 1);
    QCOMPARE(pauses, 0);
    QVERIFY(enabled(s, u"Cambio"));
    QCOMPARE(shown(s, u"Unita2"), firstOf(5));
}

void TestRods::takingAway_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<Shown>("rods");
    QTest::addColumn<Shown>("units");
    // The number of Unita2 shapes shown, the ten units that an exchange puts in place of a rod.
    QTest::addColumn<int>("strip");
    QTest::addColumn<int>("wrong");

    // The new rod goes into the lowest free place, index 2, not after the last one.
    QTest::newRow("a rod from the middle, then Decine fills the gap")
        << "FormGrafMeno1"
        << "BotDecine1*5,Decina1(2),BotDecine1" << Shown{0, 1, 2, 3, 4} << Shown{} << 0 << 0;
    QTest::newRow("a unit taken away")
        << "FormGrafMeno1"
        << "BotUnita1*5,Unita1(1)" << Shown{} << Shown{0, 2, 3, 4} << 0 << 0;
    QTest::newRow("nine rods and nine units at most")
        << "FormGrafMeno2"
        << "BotDecine1*10,BotUnita1*10" << firstOf(9) << firstOf(9) << 0 << 0;
    // Rods 0, 2 and 3 are left after the two clicks, and the exchange takes number 3, the highest
    // still shown.
    QTest::newRow("the exchange takes the last rod shown")
        << "FormGrafMeno"
        << "BotDecine1*5,Decina1(4),Decina1(1),Cambio" << Shown{0, 2} << Shown{} << 10 << 0;
    // The ten exchanged units count together with the two drawn ones, so the button adds nothing
    // at twelve.
    QTest::newRow("after the exchange Unità waits for fewer than nine units")
        << "FormGrafMeno"
        << "BotDecine1*2,BotUnita1*2,Cambio,BotUnita1" << Shown{0} << Shown{0, 1} << 10 << 0;
    // Seven of the exchanged units are left, below the limit, so the button adds a unit again.
    QTest::newRow("units of the exchange taken away")
        << "FormGrafMeno"
        << "BotDecine1,Cambio,Unita2(0),Unita2(9),Unita2(4),BotUnita1" << Shown{} << Shown{0} << 7
        << 0;
    QTest::newRow("Cambio without a rod is wrong")
        << "FormGrafMeno2"
        << "BotUnita1*3,Cambio" << Shown{} << firstOf(3) << 0 << 1;
    // A second exchange would have taken rod 0 as well; the click is ignored and is not counted as
    // wrong.
    QTest::newRow("one exchange per question")
        << "FormGrafMeno"
        << "BotDecine1*2,Cambio,Cambio" << Shown{0} << Shown{} << 10 << 0;
    QTest::newRow("Ricomincia allows another")
        << "FormGrafMeno2"
        << "BotDecine1*2,Cambio,BottoneRicomincia,BotDecine1,Cambio" << Shown{} << Shown{} << 10
        << 0;
}

void TestRods::takingAway()
{
    QFETCH(QString, screen);
    QFETCH(QString, actions);
    QFETCH(Shown, rods);
    QFETCH(Shown, units);
    QFETCH(int, strip);
    QFETCH(int, wrong);
    TestEnvironment env;
    // The numbers only have to suit the way each kind of screen draws its question; the actions
    // are not judged against them.
    Screen* s = openOn(env, screen, screen.endsWith('1') ? 57 : 42, screen.endsWith('1') ? 23 : 17);
    act(s, actions);
    QCOMPARE(shown(s, u"Decina1"), rods);
    QCOMPARE(shown(s, u"Unita1"), units);
    QCOMPARE(int(shown(s, u"Unita2").size()), strip);
    QCOMPARE(int(appState().WrongCount), wrong);
    // A screen may have no Cambio button, hence the test of the pointer. Where there is one, it
    // stays enabled until an exchange has been made, even after a refused one.
    if (auto* cambio = s->get<QWidget>(u"Cambio"))
        QCOMPARE(cambio->isEnabled(), strip == 0);
}

// 42 - 17: four rods and two units, one rod taken away, then the exchange of the last rod left;
// taking seven units away leaves 25.
void TestRods::subtractionExchange()
{
    TestEnvironment env;
    Screen* s = openOn(env, "FormGrafMeno", 42, 17);
    act(s, "BotDecine1*4,BotUnita1*2,Decina1(1)");
    // With rod 1 taken away, rods 0, 2 and 3 remain, so index 3 is the one the exchange must take.
    auto* rod = s->get<QWidget>(u"Decina1", 3);
    QStringList steps;
    {
        const auto guard = observePauses([&] {
            const int strip = shown(s, u"Unita2").size();
            steps << QStringLiteral("%1%2").arg(rod->isHidden() ? "-" : "R", strip == 10  ? "U"
                                                                             : strip == 0 ? ""
                                                                                          : "?");
            // These clicks would add or remove shapes if they were obeyed; the lists compared
            // after the animation show that they were not.
            act(s, "BotDecine1,BotUnita1,BottoneRicomincia,Decina1(0),Unita1(0)");
        });
        act(s, "Cambio");
    }
    // Eighteen pauses: the rod is hidden five times and shown four times in between, then the ten
    // units appear five times with four hidden pauses in between.
    QCOMPARE(steps.join(' '), QStringLiteral("- R - R - R - R - -U - -U - -U - -U - -U"));
    QCOMPARE(shown(s, u"Decina1"), (Shown{0, 2}));
    QCOMPARE(shown(s, u"Unita1"), firstOf(2));
    QCOMPARE(shown(s, u"Unita2"), firstOf(10));
    // Three of the ten units remain: with two rods and two units that makes 20 + 2 + 3 = 25.
    act(s, "Unita2(0),Unita2(1),Unita2(2),Unita2(3),Unita2(4),Unita2(5),Unita2(6)");
    QCOMPARE(shown(s, u"Unita2"), (Shown{7, 8, 9}));
    typeAnswer(box(s), "25");
    QCOMPARE(int(appState().CorrectCount), 1);
}

void TestRods::leavingDuringTheExchange_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("actions");
    // The pauses of an undisturbed exchange, as many as the marks recorded in the two exchange
    // tests.
    QTest::addColumn<int>("pauses");

    QTest::newRow("addition") << "FormGraf"
                              << "BotUnita1*7,BotUnita2*5,Cambio" << 17;
    QTest::newRow("subtraction") << "FormGrafMeno2"
                                 << "BotDecine1*3,Cambio" << 18;
}

// The exit question answered Yes in the middle of an exchange closes the screen at once; the
// animation touches nothing afterwards.
void TestRods::leavingDuringTheExchange()
{
    QFETCH(QString, screen);
    QFETCH(QString, actions);
    QFETCH(int, pauses);
    TestEnvironment env;
    env.useShippedLanguages();
    // The pointer becomes null when the screen is deleted, which is how the end of the test sees
    // that it is gone.
    QPointer<Screen> s = openOn(env, screen, 42, 17);
    int seen = 0;
    {
        // The first run goes through to the end and proves that the pauses are really there to be
        // interrupted.
        const auto guard = observePauses([&] { ++seen; });
        act(s, actions);
    }
    // About 5.1 s and 5.4 s at 0.3 s a pause.
    QCOMPARE(seen, pauses);

    // Only one exchange is allowed per question, so without starting over the second run would
    // have no animation.
    act(s, "BottoneRicomincia");
    seen = 0;
    const auto guard = observePauses([&] {
        if (++seen == 3) {
            // The answer has to be queued first, because the menu opens the question and needs its
            // reply within the same call.
            env.dialogs().answers.push_back(true);
            triggerMenu(s, u"mnuEsci");
        }
    });
    // Cambio is the last action in both rows, so act looks up no further control on a screen that
    // has been closed.
    act(s, actions);
    // The count would be higher if the animation had gone on after the screen closed.
    QCOMPARE(seen, 3);
    QCOMPARE(shownScreen()->objectName(), QStringLiteral("FormMenuGrafici"));
    QVERIFY(s.isNull());
}

// The macro supplies main with an application object, which widgets need. The moc file is included
// below it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestRods)
#include "test_rods.moc"
