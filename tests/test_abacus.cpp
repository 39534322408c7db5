/*
 * Drives the abacus screens through their controls, as a mouse, a finger or a keyboard would, and
 * checks what they then show. A typical test fetches its row, makes a TestEnvironment, sets the
 * application state, queues random draws so that the question is known, and only then opens the
 * screen. The helpers turn the visible beads into strings of 1 and 0, so a whole abacus can be
 * compared at once, and put beads on in the way the open screen takes them. The exchange tests
 * hook an observer into the pauses of the animation, to record its pictures, disturb it or leave
 * the screen half way.
 */
#include "TestSupport.h"

#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/Numerals.h"
#include "lang/Catalogue.h"
#include "screens/abacus/AbacusDrawing.h"
#include "screens/abacus/AbacusNumbers.h"
#include "screens/abacus/AbacusQuestions.h"
#include "screens/abacus/AbacusSum.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Screen.h"
#include "ui/TouchHint.h"
#include "words/NumberToWords.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

namespace {

// Null when the screen that opens is not an ExerciseFrame, since qobject_cast checks the real
// type; hence the QVERIFY that follows each call.
ExerciseFrame* open(const QString& name)
{
    return qobject_cast<ExerciseFrame*>(openTestScreen(name));
}

// The control array that holds the beads of a wire; index 0 is the lowest bead. The view points at
// a string literal, so it may be kept as long as wanted.
QStringView beadsOf(Wire wire)
{
    return wire == Wire::Tens ? u"pal_da" : u"pal_u";
}

// Which beads of a wire are shown, lowest first: "1110000..."
QString shownBeads(Screen* screen, Wire wire)
{
    QString marks;
    // The loop has no fixed length: it runs until the array has no bead with the next index, so
    // the string is as long as the wire has beads, 9 or 19 here. In Qt isVisible() is also false
    // while a parent is hidden, so the marks mean something only on a shown screen.
    for (int i = 0; auto* bead = screen->get<ShapeControl>(beadsOf(wire), i); ++i)
        marks += bead->isVisible() ? '1' : '0';
    return marks;
}

// The beads shown on a wire when they are its lowest ones, as they must be; -1 otherwise.
int beadCount(Screen* screen, Wire wire)
{
    const QString marks = shownBeads(screen, wire);
    // Counts the shown beads, then asks for that many at the very start. "1110000" has three and
    // begins with "111", giving 3; "1101000" also has three but does not, giving -1. A wire with
    // its beads all hidden gives 0.
    const int count = static_cast<int>(marks.count('1'));
    return marks.startsWith(QString(count, '1')) ? count : -1;
}

// Tells the subtraction screens by their button Command1, "- da", which takes a tens bead off.
// putOn relies on this to choose between a click and a press, and inputDuringAnExchange to know
// how many pauses to expect.
bool isSubtraction(Screen* screen)
{
    return screen->control(u"Command1") != nullptr;
}

// The beads put on as a hand would: presses of the left button on Bot_da and Bot_u, or clicks of
// "+ da" and "+ u" on the subtraction screens.
void putOn(Screen* screen, Wire wire, int beads)
{
    auto* button = screen->get<QWidget>(wire == Wire::Tens ? u"Bot_da" : u"Bot_u");
    for (int i = 0; i < beads; ++i) {
        // The subtraction buttons are worked with whole clicks, press and release; on the other
        // screens the press alone puts the bead on, and which mouse button was pressed matters.
        if (isSubtraction(screen))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::mousePress(button, Qt::LeftButton);
    }
}

void putOn(Screen* screen, int tens, int units)
{
    // Adds to what is already on the wires, it does not set them: after putOn(s, 1, 2) a putOn(s,
    // 1, 1) leaves 2 tens and 3 units.
    putOn(screen, Wire::Tens, tens);
    putOn(screen, Wire::Units, units);
}

// Beads shown on both wires, for comparing whole pictures: "110000000 111110000000000000000"
QString picture(Screen* screen)
{
    return shownBeads(screen, Wire::Tens) + ' ' + shownBeads(screen, Wire::Units);
}

// The expected string of a wire: marks(2, 7) is "110000000". The two numbers must add up to the
// beads of the wire, 9 or 19, or the comparison with picture() fails on length alone.
QString marks(int ones, int zeros)
{
    return QString(ones, '1') + QString(zeros, '0');
}

// As a QRectF on purpose: its right() and bottom() are left plus width and top plus height, while
// those of a QRect lie one pixel less. Edges of neighbouring beads can thus be compared directly.
QRectF pixels(const QWidget* widget)
{
    return QRectF(widget->geometry());
}

// The events of a wire button: L, M, R mouse presses; the keys Space, +, -, Backspace, Delete;
// C a click.
void act(QWidget* button, const QString& event)
{
    // An event name that matches none of the branches does nothing and reports nothing, so a
    // misspelt one in a table shows only through the bead count at the end.
    if (event == "L")
        QTest::mousePress(button, Qt::LeftButton);
    else if (event == "M")
        QTest::mousePress(button, Qt::MiddleButton);
    else if (event == "R")
        QTest::mousePress(button, Qt::RightButton);
    else if (event == "C")
        QTest::mouseClick(button, Qt::LeftButton);
    else if (event == "Space")
        QTest::keyClick(button, Qt::Key_Space);
    else if (event == "+")
        QTest::keyClick(button, Qt::Key_Plus, Qt::NoModifier);
    else if (event == "-")
        QTest::keyClick(button, Qt::Key_Minus);
    else if (event == "Backspace")
        QTest::keyClick(button, Qt::Key_Backspace);
    else if (event == "Delete")
        QTest::keyClick(button, Qt::Key_Delete);
}

} // namespace

// Lets a data table have a column of type Wire, which addColumn and QFETCH pass through QVariant.
// The macro has to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(Wire)

class TestAbacus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A test with a _data slot runs once for each row that slot adds; buildAndConfirm and
    // menuEntriesOpenTheirSubtractions have none and run once.
    void questionsShown_data();
    void questionsShown();
    void largestNumberChoice_data();
    void largestNumberChoice();
    void wireSteps_data();
    void wireSteps();
    void byFinger_data();
    void byFinger();
    void fingerToldHowToTakeOff_data();
    void fingerToldHowToTakeOff();
    void buildAndConfirm();
    void typedReadings_data();
    void typedReadings();
    void typedSums_data();
    void typedSums();
    void beadsFollowTheFitting_data();
    void beadsFollowTheFitting();
    void exchange_data();
    void exchange();
    void exchangeRefused_data();
    void exchangeRefused();
    void inputDuringAnExchange_data();
    void inputDuringAnExchange();
    void leavingDuringAnExchange_data();
    void leavingDuringAnExchange();
    void menuEntriesOpenTheirSubtractions();
};

// The draws follow the rule of each screen. Form99a shows the draw plus 1, so 72 asks for 73; the
// reading screens show the draw itself, so 98 gives 9 tens and 8 units. Form99c1 draws digit by
// digit: 1 and 0 make 10, which is refused, then 5 and 8 make a whole of 58, and 3 and 6 make the
// part 36, which leaves 22.
void TestAbacus::questionsShown_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<Draws>("draws"); // the question's, after the one of its background colour
    // A null caption means that the question must leave the caption as it was; the reading screens
    // ask with beads alone.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("tens"); // beads shown
    QTest::addColumn<int>("units");

    // A number to put on the abacus, written in words over an empty abacus.
    QTest::newRow("Form99a") << "Form99a" << 99 << Draws{drawFor(72, 99)} << "SETTANTATRÉ" << 0
                             << 0;
    QTest::newRow("Form99a within 19")
        << "Form99a" << 19 << Draws{drawFor(18, 19)} << "DICIANNOVE" << 0 << 0;
    // A number to read off the beads.
    QTest::newRow("Form99b") << "Form99b" << 99 << Draws{drawFor(98, 99)} << QString() << 9 << 8;
    QTest::newRow("Form99b within 19")
        << "Form99b" << 19 << Draws{drawFor(18, 19)} << QString() << 1 << 8;
    QTest::newRow("Form99b1") << "Form99b1" << 99 << Draws{drawFor(40, 99)} << QString() << 4 << 0;
    // Zero is a number to read as well, so an abacus without beads is a proper question here.
    QTest::newRow("Form99b1 empty abacus")
        << "Form99b1" << 99 << Draws{drawFor(0, 99)} << QString() << 0 << 0;

    // The operations work within 99 whatever was chosen before, over an empty abacus. Each
    // script also shows the rule of the screen: it asks another question under another rule.
    QTest::newRow("Form99c1: 10 drawn again, no carry")
        << "Form99c1" << 39 << Draws{drawFor(1, 10), drawFor(0, 10), drawFor(5, 10),
                                     drawFor(8, 10), drawFor(3, 5),  drawFor(6, 8)}
        << " 36 +  22 = " << 0 << 0;
    // First whole 35 + 10 = 45 and part 25 + 5 = 30: 30 + 15 has no carry and is refused. The next
    // whole is drawn from 20 up, 51 + 20 = 71, with the part 21 + 5 = 26, so 45 is the other one,
    // and 6 + 5 carries.
    QTest::newRow("Form99c: 30 + 15 drawn again, a carry")
        << "Form99c" << 39
        << Draws{drawFor(35, 89), drawFor(25, 35), drawFor(51, 79), drawFor(21, 61)}
        << " 26 +  45 = " << 0 << 0;
    // This screen takes sums with or without a carry, so the first pair stands: whole 53 + 10 =
    // 63, part 23 + 5 = 28, remainder 35.
    QTest::newRow("Form99c2: 28 + 35 as drawn")
        << "Form99c2" << 39 << Draws{drawFor(53, 89), drawFor(23, 53)} << " 28 +  35 = " << 0 << 0;
    // Digit by digit again: 8 and 6 make the whole 86, 4 and 2 make 42. The caption takes away the
    // remainder, 86 - 42 = 44, so that the drawn part 42 is the answer.
    QTest::newRow("Form99d1: no borrow")
        << "Form99d1" << 39 << Draws{drawFor(8, 10), drawFor(6, 10), drawFor(4, 8), drawFor(2, 6)}
        << " 86 -  44 = " << 0 << 0;
    // Whole 30 + 10 = 40 and part 12 + 5 = 17; the number taken away is 40 - 17 = 23 and the
    // answer is 17.
    QTest::newRow("Form99d: 40 - 23 as drawn")
        << "Form99d" << 39 << Draws{drawFor(30, 89), drawFor(12, 30)} << " 40 -  23 = " << 0 << 0;
    // First 57 with the part 25, written 57 - 32: 7 covers 2, no borrow, so it is refused. Then 54
    // + 10 = 64 with the part 33 + 5 = 38, written 64 - 26, where 4 is less than 6.
    QTest::newRow("Form99d3: 57 - 32 drawn again, a borrow")
        << "Form99d3" << 39
        << Draws{drawFor(47, 89), drawFor(20, 47), drawFor(54, 89), drawFor(33, 54)}
        << " 64 -  26 = " << 0 << 0;
}

// A new question on the real screen: the caption, the beads and the answer box show it, whatever
// the child left on them.
void TestAbacus::questionsShown()
{
    QFETCH(QString, screen);
    QFETCH(int, maxNumber);
    QFETCH(Draws, draws);
    QFETCH(QString, caption);
    QFETCH(int, tens);
    QFETCH(int, units);
    TestEnvironment env;
    AppState& state = appState();
    // The operation rows set 39 here so that the comparison below can see the screen put 99 back
    // when it opens.
    state.MaxNumber = static_cast<std::int16_t>(maxNumber);
    state.WordsLanguage = QStringLiteral("1");
    ExerciseFrame* s = open(screen);
    QVERIFY(s);
    // Only the written operations end in " = "; numbers in words and the null caption of the
    // reading screens do not.
    const bool operation = !caption.isEmpty() && caption.endsWith(QStringLiteral(" = "));
    if (operation)
        QCOMPARE(state.MaxNumber, std::int16_t(99));
    // Kept before the new question, as a row with a null caption expects exactly this text again.
    const QString captionBefore = captionOf(s, u"EtichettaNumero");
    // Leaves beads and digits behind, so that a question which forgot to clear them would fail the
    // checks below. The screens that only show beads to read have no Bot_da to press.
    if (s->control(u"Bot_da"))
        putOn(s, 2, 3);
    TextBoxControl* box = s->answerBox();
    if (box && box->isEnabled())
        typeKeys(box, QStringLiteral("12"));

    // The background colour takes the first draw of a question, before the ones of the row; with
    // the order changed each number would shift by one draw.
    env.random().push(0.0);
    pushDraws(env.random(), draws);
    // A marker queued behind the script. If the question takes one draw too few, Rnd() below
    // returns a leftover draw; if it takes one too many, the marker is already gone.
    constexpr double sentinel = 0.321;
    env.random().push(sentinel);
    s->NewQuestion();
    QCOMPARE(Rnd(), sentinel); // exactly the scripted draws were taken

    QCOMPARE(captionOf(s, u"EtichettaNumero"), caption.isNull() ? captionBefore : caption);
    QCOMPARE(beadCount(s, Wire::Tens), tens);
    QCOMPARE(beadCount(s, Wire::Units), units);
    if (box)
        QCOMPARE(box->text(), QString());
    if (operation) {
        // The answer box stands right after the written operation.
        const QRect label = s->get<QWidget>(u"EtichettaNumero")->geometry();
        // right() of a QRect is its last pixel, so the first free one is right() + 1; a pixel
        // either way is allowed for rounding.
        QVERIFY(qAbs(box->geometry().left() - (label.right() + 1)) <= 1);
    }
}

// The highest number each screen can ask within 19. Form99a asks from 1 to 19, the reading screens
// from 0 to 18.
void TestAbacus::largestNumberChoice_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("highest");
    QTest::newRow("Form99a") << "Form99a" << 19;
    QTest::newRow("Form99b") << "Form99b" << 18;
    QTest::newRow("Form99b1") << "Form99b1" << 18;
}

void TestAbacus::largestNumberChoice()
{
    QFETCH(QString, screen);
    QFETCH(int, highest);
    TestEnvironment env;
    // Starts from 99, so that the 19 found after the choice must come from the option clicked.
    appState().MaxNumber = 99;
    ExerciseFrame* s = open(screen);
    QVERIFY(s);
    auto* frame = s->get<QWidget>(u"CorniceNumeroMassimo");
    triggerMenu(s, u"mnuMassimo");
    QVERIFY(frame->isVisible());
    // The first value is for the background. The second is just under 1 and picks the top of the
    // range: 0.99999 x 19 is 18.99..., cut to 18, to which Form99a adds 1. The values must be
    // queued before the click, which asks the new number at once.
    env.random().push({0.0, 0.99999});
    clickButton(s, u"OpzioneNumeroMassimo", 0);
    QCOMPARE(appState().MaxNumber, std::int16_t(19));
    QCOMPARE(int(appState().CurrentNumber), highest);
    QVERIFY(!frame->isVisible());
    // Form99a is answered with beads and has no typed answer to lock, so the rest concerns the
    // reading screens.
    if (screen == "Form99a")
        return;
    // A right answer locks the box; a new largest number shows a new number and leaves it locked.
    typeAnswer(s->answerBox(),
               screen == "Form99b" ? QString::number(highest) : NumberInCapitals(highest, 1));
    QCOMPARE(appState().CorrectCount, std::int16_t(1));
    triggerMenu(s, u"mnuMassimo");
    // A draw of 0 gives the number 0, different from the 18 on show, so the check proves that a
    // new number was asked.
    env.random().push({0.0, 0.0});
    clickButton(s, u"OpzioneNumeroMassimo", 8);
    QCOMPARE(appState().MaxNumber, std::int16_t(99));
    QCOMPARE(int(appState().CurrentNumber), 0);
    QVERIFY(!s->answerBox()->isEnabled());
    // Only "avanti" opens the box again, not the new number that came with the choice.
    clickButton(s, u"BottoneAvanti");
    QVERIFY(s->answerBox()->isEnabled());
}

// Each row gives the button to work, the wire it acts on, the events in order and the beads then
// left on that wire. The limits are 9 for the tens, and for the units 19 where the exchange is
// possible and 9 where it is not.
void TestAbacus::wireSteps_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Wire>("wire");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("beads");

    // Ten presses of the left button, one more than a wire of nine holds; twice the list is one
    // more than nineteen.
    const QStringList ten = QString("L L L L L L L L L L").split(' ');
    QTest::newRow("tenth left click") << "Form99a"
                                      << "Bot_da" << Wire::Tens << ten << 9;
    QTest::newRow("right click on an empty wire")
        << "Form99a"
        << "Bot_u" << Wire::Units << QStringList{"R"} << 0;
    QTest::newRow("middle click takes one off")
        << "Form99a"
        << "Bot_u" << Wire::Units << QStringList{"L", "L", "L", "M"} << 2;
    QTest::newRow("right click takes one off")
        << "Form99c1"
        << "Bot_da" << Wire::Tens << QStringList{"L", "L", "R"} << 1;
    QTest::newRow("nine units without the exchange") << "Form99c1"
                                                     << "Bot_u" << Wire::Units << ten << 9;
    QTest::newRow("twentieth left click on the units") << "Form99c"
                                                       << "Bot_u" << Wire::Units << ten + ten << 19;
    // Four beads go on, three come off and one goes on again: 4 - 3 + 1 = 2. Each key thus counts
    // in the result.
    QTest::newRow("keys put on and take off")
        << "Form99a"
        << "Bot_u" << Wire::Units
        << QStringList{"Space", "+", "+", "Space", "Backspace", "-", "Delete", "Space"} << 2;
    // The first two keys find nothing to take off and must not leave a debt: the "+" after them
    // still gives 1, not 0.
    QTest::newRow("keys on an empty wire")
        << "Form99c2"
        << "Bot_da" << Wire::Tens << QStringList{"-", "Backspace", "+"} << 1;
    // Splitting on an empty separator gives the single characters plus an empty piece at each end;
    // dropping those leaves twenty events "C".
    QTest::newRow("+ u stops at 19")
        << "Form99d"
        << "Bot_u" << Wire::Units << QString(20, 'C').split("", Qt::SkipEmptyParts) << 19;
    QTest::newRow("+ u stops at 9 without the exchange")
        << "Form99d1"
        << "Bot_u" << Wire::Units << QString(10, 'C').split("", Qt::SkipEmptyParts) << 9;
    QTest::newRow("- da on an empty wire") << "Form99d3"
                                           << "Command1" << Wire::Tens << QStringList{"C"} << 0;
    QTest::newRow("- u after + u")
        << "Form99d1"
        << "Command2" << Wire::Units << QStringList{"C"} << 2; // after three "+ u" below
}

void TestAbacus::wireSteps()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(Wire, wire);
    QFETCH(QStringList, events);
    QFETCH(int, beads);
    TestEnvironment env;
    appState().MaxNumber = 99;
    ExerciseFrame* s = open(screen);
    QVERIFY(s);
    // "- u" needs beads to take off. This has to come before the events of the row, which make
    // three into two.
    if (button == "Command2")
        putOn(s, Wire::Units, 3);
    auto* target = s->get<QWidget>(button);
    target->setFocus();
    for (const QString& event : std::as_const(events))
        act(target, event);
    QCOMPARE(beadCount(s, wire), beads);
    // The buttons of one wire must not touch the other, and going past a limit is not counted as a
    // wrong answer.
    const Wire other = wire == Wire::Tens ? Wire::Units : Wire::Tens;
    QCOMPARE(beadCount(s, other), 0);
    QCOMPARE(appState().WrongCount, std::int16_t(0));
}

// Each row builds the abacus with taps and holds, states what stands, then names the beads to
// press and what is left. Three taps on the tens give 3; two taps and a hold on the units give 2 -
// 1 = 1.
void TestAbacus::byFinger_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("steps"); // T a tap, H a press held, on the wire button named
    // Checked between the two halves of the test, so a failure tells whether a wire button or a
    // bead went wrong.
    QTest::addColumn<int>("tens");      // beads left on each wire
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("pressed"); // the beads then pressed, each by its finger: t, u
    QTest::addColumn<int>("tensAfter");
    QTest::addColumn<int>("unitsAfter");

    QTest::newRow("build: taps put on, a hold takes off")
        << "Form99a"
        << "T:Bot_da T:Bot_da T:Bot_da T:Bot_u T:Bot_u H:Bot_u" << 3 << 1 << "t" << 2 << 1;
    QTest::newRow("build: the top bead of each wire")
        << "Form99a"
        << "T:Bot_da T:Bot_u T:Bot_u" << 1 << 2 << "tuu" << 0 << 0;
    QTest::newRow("addition without the exchange")
        << "Form99c1"
        << "T:Bot_da T:Bot_da H:Bot_da T:Bot_u" << 1 << 1 << "u" << 1 << 0;
    // The top unit bead is in the second column once there are more than ten.
    QTest::newRow("addition, twelve units")
        << "Form99c" << QString("T:Bot_u ").repeated(12) << 0 << 12 << "uu" << 0 << 10;
    QTest::newRow("addition with or without")
        << "Form99c2"
        << "T:Bot_da T:Bot_da H:Bot_da T:Bot_u" << 1 << 1 << "ut" << 0 << 0;
    // The subtractions have buttons of their own to take off; a bead pressed works too.
    QTest::newRow("subtraction") << "Form99d"
                                 << "T:Bot_da T:Bot_da T:Bot_u T:Command2" << 2 << 0 << "t" << 1
                                 << 0;
    // Here no button is used to take off, only the bead: pressing the third unit bead leaves two.
    QTest::newRow("subtraction without the exchange")
        << "Form99d1"
        << "T:Bot_u T:Bot_u T:Bot_u" << 0 << 3 << "u" << 0 << 2;
}

// A finger alone builds and mends the abacus: a tap on a wire button puts a bead on, a press
// held takes one off, and a press on a bead takes off the top bead of its wire.
void TestAbacus::byFinger()
{
    QFETCH(QString, screen);
    QFETCH(QString, steps);
    QFETCH(int, tens);
    QFETCH(int, units);
    QFETCH(QString, pressed);
    QFETCH(int, tensAfter);
    QFETCH(int, unitsAfter);
    TestEnvironment env;
    env.startLikeTheProgram();
    ExerciseFrame* s = open(screen);
    QVERIFY(s);
    // The repeated steps end in a blank, which would give an empty last step; the empty parts are
    // skipped.
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        // A step is its letter, a colon and the name of the button, so the name starts at the
        // third character: "H:Bot_u" gives Bot_u.
        auto* button = s->get<QWidget>(step.mid(2));
        QVERIFY2(button, qPrintable(step));
        if (step.startsWith('T')) {
            tapWithFinger(button);
            continue;
        }
        // Taken before the finger goes down, since the wait below ends at the first change from
        // it.
        const QString before = picture(s);
        fingerDown(button);
        // Held until a bead goes, however slow the machine; none comes on the release.
        QTRY_VERIFY_WITH_TIMEOUT(picture(s) != before, 5000);
        // The count after the loop would be one too high if the release were taken for a tap, or
        // too low if the hold had taken off more than one bead.
        fingerUp(button);
    }
    QCOMPARE(beadCount(s, Wire::Tens), tens);
    QCOMPARE(beadCount(s, Wire::Units), units);
    for (const QChar which : pressed) {
        const Wire wire = which == 't' ? Wire::Tens : Wire::Units;
        // The top bead has the index count - 1: with twelve units it is 11, in the second column.
        // An empty wire gives -1 and a wire with a gap -2, so both stop at the next check.
        const int top = beadCount(s, wire) - 1;
        QVERIFY(top >= 0);
        tapWithFinger(s->get<QWidget>(beadsOf(wire), top));
    }
    QCOMPARE(beadCount(s, Wire::Tens), tensAfter);
    QCOMPARE(beadCount(s, Wire::Units), unitsAfter);
    // Only the beads changed: the answer box keeps the focus it had, nothing was judged.
    QCOMPARE(appState().WrongCount, std::int16_t(0));
    QCOMPARE(appState().CorrectCount, std::int16_t(0));
}

void TestAbacus::fingerToldHowToTakeOff_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("tooltip"); // the wire buttons have one of their own
    QTest::newRow("build") << "Form99a" << false;
    QTest::newRow("addition") << "Form99c" << true;
}

// What a mouse learns from the tooltip and the instruction (the right button takes beads off),
// a finger is told after its first tap, with how a finger does it, in a bubble that lets the
// next taps through.
void TestAbacus::fingerToldHowToTakeOff()
{
    QFETCH(QString, screen);
    QFETCH(bool, tooltip);
    TestEnvironment env;
    env.startLikeTheProgram();
    ExerciseFrame* s = open(screen);
    QVERIFY(s);
    auto* button = s->get<QWidget>(u"Bot_u");
    // Checked first, as the expected text depends on it: the bubble must begin with the tooltip
    // where there is one, and an empty tooltip makes that later check hold by itself.
    QCOMPARE(!button->toolTip().isEmpty(), tooltip);
    // Puts the first bead on and must bring no bubble: the mouse has its own way to learn. The tap
    // that follows puts on the second bead, so the newest one has index 1.
    clickWithMouse(button);
    QVERIFY(!shownTouchHint(s));
    tapWithFinger(button);
    const QLabel* hint = shownTouchHint(s);
    QVERIFY(hint);
    const QString touchWay = GetText(QStringLiteral("0201"));
    // contains() is true for an empty string, so without this a missing text would let the next
    // check pass.
    QVERIFY(!touchWay.isEmpty());
    QVERIFY(hint->text().contains(touchWay));
    QVERIFY(hint->text().startsWith(button->toolTip()));
    // Above the button, over neither wire button, and what is under it still takes a finger.
    const QRect place = hint->geometry();
    // mapTo turns the button's corner into coordinates of the screen, those in which the bubble's
    // place is given; comparing the plain positions would be wrong for a button inside another
    // widget.
    QVERIFY(place.bottom() < button->mapTo(s, QPoint(0, 0)).y());
    for (const char* wire : {"Bot_da", "Bot_u"}) {
        auto* other = s->get<QWidget>(QString::fromLatin1(wire));
        QVERIFY(!place.intersects(QRect(other->mapTo(s, QPoint(0, 0)), other->size())));
    }
    // The bead just put on lies under it, and a finger on that bead takes it off.
    auto* bead = s->get<QWidget>(u"pal_u", 1);
    // The overlap makes the next checks worth something: only a bead that really lies partly under
    // the bubble can show that taps come through.
    QVERIFY(place.intersects(QRect(bead->mapTo(s, QPoint(0, 0)), bead->size())));
    // childAt passes over widgets that are transparent for the mouse, so it must find the bead
    // itself at its centre.
    QVERIFY(s->childAt(bead->mapTo(s, bead->rect().center())) == bead);
    tapWithFinger(bead);
    QCOMPARE(beadCount(s, Wire::Units), 1);
    // Told once: the next taps bring no bubble again.
    shownTouchHint(s)->hide();
    // One bead was left after the press on the bead; this tap makes two, which shows that the
    // button still works while the hint stays away.
    tapWithFinger(button);
    QVERIFY(!shownTouchHint(s));
    QCOMPARE(beadCount(s, Wire::Units), 2);
}

void TestAbacus::buildAndConfirm()
{
    TestEnvironment env;
    appState().MaxNumber = 99;
    appState().WordsLanguage = QStringLiteral("1");
    // The background, then 22, which this screen turns into 22 + 1 = 23. Queued before the screen
    // opens, as opening it asks the first question.
    env.random().push({0.0, drawFor(22, 99)});
    ExerciseFrame* s = open(QStringLiteral("Form99a"));
    QVERIFY(s);
    QCOMPARE(captionOf(s, u"EtichettaNumero"), NumberInCapitals(23, 1));
    auto* confirm = s->get<QWidget>(u"BottoneConferma");

    clickButton(s, u"BottoneConferma"); // empty wires
    QCOMPARE(appState().WrongCount, std::int16_t(1));
    QVERIFY(s->get<QWidget>(u"ComandoIconaNo")->isVisible());
    // 3 tens and 2 units are 32, the digits the wrong way round, so a second wrong answer is
    // counted.
    putOn(s, 3, 2);
    clickButton(s, u"BottoneConferma");
    QCOMPARE(appState().WrongCount, std::int16_t(2));
    // Mended: one ten less and one more unit.
    QTest::mousePress(s->get<QWidget>(u"Bot_da"), Qt::RightButton);
    // Now 3 - 1 = 2 tens and 2 + 1 = 3 units, the 23 asked for. Confirm locks itself after a right
    // answer and leaves only "avanti".
    putOn(s, Wire::Units, 1);
    clickButton(s, u"BottoneConferma");
    QCOMPARE(appState().CorrectCount, std::int16_t(1));
    QVERIFY(!confirm->isEnabled());
    QVERIFY(s->nextButton()->isEnabled());
    QCOMPARE(picture(s), marks(2, 7) + ' ' + marks(3, 6));

    // The choice of digits asks a new number at once and leaves the buttons as they were.
    env.random().push({0.0, drawFor(6, 99)});
    triggerMenu(s, u"MenuCifre");
    QCOMPARE(captionOf(s, u"EtichettaNumero"), QStringLiteral("     7"));
    QCOMPARE(picture(s), marks(0, 9) + ' ' + marks(0, 9));
    QVERIFY(!confirm->isEnabled());
    // 40 + 1 = 41. It takes "avanti" to unlock Confirm and to lock the next button again.
    env.random().push({0.0, drawFor(40, 99)});
    clickButton(s, u"BottoneAvanti");
    QVERIFY(confirm->isEnabled());
    QVERIFY(!s->nextButton()->isEnabled());
    QCOMPARE(captionOf(s, u"EtichettaNumero"), QStringLiteral("     41"));
    putOn(s, 4, 4);
    // "Ricomincia" empties the wires but keeps the question: the number is still 41, and no draws
    // are queued for it.
    clickButton(s, u"Bot_ricomincia");
    QCOMPARE(picture(s), marks(0, 9) + ' ' + marks(0, 9));
    QCOMPARE(int(appState().CurrentNumber), 41);
    env.random().push({0.0, drawFor(98, 99)});
    triggerMenu(s, u"MenuParole");
    QCOMPARE(captionOf(s, u"EtichettaNumero"), NumberInCapitals(99, 1));
}

// The box shows what it let through, and the answer is judged from that: the two columns "typed"
// and "shown" differ where characters were dropped, cut or made capitals.
void TestAbacus::typedReadings_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");

    QTest::newRow("comma ends the number") << "Form99b"
                                           << "1" << 7 << "7,"
                                           << "7," << true;
    QTest::newRow("a lone comma is 0") << "Form99b"
                                       << "1" << 0 << ","
                                       << "," << true;
    QTest::newRow("letters dropped") << "Form99b"
                                     << "1" << 45 << "x4y5"
                                     << "45" << true;
    // The box stops at four characters, and 1234 is judged as it stands; it is not cut down to the
    // 12 it begins with.
    QTest::newRow("no fifth character") << "Form99b"
                                        << "1" << 12 << "12345"
                                        << "1234" << false;
    // Blanks before and after the words stay in the box and do not count, and small letters become
    // capitals as they are typed.
    QTest::newRow("blanks around the words") << "Form99b1"
                                             << "1" << 21 << "  ventuno "
                                             << "  VENTUNO " << true;
    QTest::newRow("zero") << "Form99b1"
                          << "2" << 0 << "zero"
                          << "ZERO" << true;
    // Blanks inside the words do count: these are the right words for 21, but with three blanks
    // where one belongs.
    QTest::newRow("three blanks inside") << "Form99b1"
                                         << "6" << 21 << "njezet   e nje"
                                         << "NJEZET   E NJE" << false;
    // Longer than twenty letters: the box takes the longest words of the language.
    const QString longest = NumberInCapitals(66, 6);
    // Guards the row itself: were the words twenty letters or fewer, it would no longer test the
    // length of the box.
    QVERIFY(longest.size() > 20);
    QTest::newRow("longest Albanian words") << "Form99b1"
                                            << "6" << 66 << longest << longest << true;
}

void TestAbacus::typedReadings()
{
    QFETCH(QString, screen);
    QFETCH(QString, words);
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, right);
    TestEnvironment env;
    appState().MaxNumber = 99;
    appState().WordsLanguage = words;
    // On the reading screens the draw is the number, without the 1 that Form99a adds, so
    // drawFor(number, 99) asks for exactly that number.
    env.random().push({0.0, drawFor(number, 99)});
    ExerciseFrame* s = open(screen);
    QVERIFY(s);
    QCOMPARE(int(appState().CurrentNumber), number);
    TextBoxControl* box = s->answerBox();
    // The box has the focus from the start, so a child can type without clicking it first.
    QCOMPARE(s->focusWidget(), box);
    typeAnswer(box, typed);
    QCOMPARE(box->text(), shown);
    // The bool becomes the count: a right answer makes 1 correct and 0 wrong, a wrong one the
    // reverse.
    QCOMPARE(appState().CorrectCount, std::int16_t(right));
    QCOMPARE(appState().WrongCount, std::int16_t(!right));
    QCOMPARE(box->isEnabled(), !right);
    // A wrong answer leaves box and focus alone for another try; a right one hands the focus to
    // "avanti". The cast gives both sides of the choice the same pointer type.
    QCOMPARE(s->focusWidget(), right ? static_cast<QWidget*>(s->nextButton()) : box);
}

// The two kinds of screen read a number differently. The addition box keeps letters, so "a12" is
// no 12, while the subtraction box drops them and "a1b2" becomes 12. Both skip a zero fraction or
// what follows a comma.
void TestAbacus::typedSums_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");

    // Both ask for 12: 5 + 7 and 22 - 10.
    QTest::newRow("addition: leading zero") << "Form99c2"
                                            << "012"
                                            << "012" << true;
    QTest::newRow("addition: zero fraction") << "Form99c2"
                                             << "12.0"
                                             << "12.0" << true;
    QTest::newRow("addition: letters first") << "Form99c2"
                                             << "a12"
                                             << "a12" << false;
    QTest::newRow("addition: blank first") << "Form99c2"
                                           << " 12"
                                           << " 12" << true;
    QTest::newRow("subtraction: trailing point") << "Form99d"
                                                 << "12."
                                                 << "12." << true;
    QTest::newRow("subtraction: comma ends") << "Form99d"
                                             << "12,5"
                                             << "12,5" << true;
    QTest::newRow("subtraction: letters dropped") << "Form99d"
                                                  << "a1b2"
                                                  << "12" << true;
    QTest::newRow("subtraction: wrong") << "Form99d"
                                        << "13"
                                        << "13" << false;
}

void TestAbacus::typedSums()
{
    QFETCH(QString, screen);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, right);
    TestEnvironment env;
    const bool addition = screen == "Form99c2";
    // The background, then the whole and the part.
    if (addition)
        env.random().push({0.0, drawFor(2, 89), drawFor(0, 2)});
    else
        env.random().push({0.0, drawFor(12, 89), drawFor(7, 12)});
    ExerciseFrame* s = open(screen);
    QVERIFY(s);
    QCOMPARE(captionOf(s, u"EtichettaNumero"),
             QString::fromLatin1(addition ? " 5 +  7 = " : " 22 -  10 = "));
    TextBoxControl* box = s->answerBox();
    box->setFocus();
    // Beads on the wires, 12 of them in value, to see below what "Ricomincia" and "avanti" do to
    // them.
    putOn(s, 1, 2);
    typeAnswer(box, typed);
    QCOMPARE(box->text(), shown);
    QCOMPARE(appState().CorrectCount, std::int16_t(right));
    QCOMPARE(appState().WrongCount, std::int16_t(!right));
    auto* restart = s->get<QWidget>(u"Bot_ricomincia");
    if (!right) {
        // "Ricomincia" empties the wires; the addition screens empty the box as well.
        clickButton(s, u"Bot_ricomincia");
        // These screens have 19 unit beads, against the 9 of Form99a, so an empty units wire is
        // nineteen zeros.
        QCOMPARE(picture(s), marks(0, 9) + ' ' + marks(0, 19));
        QCOMPARE(box->text(), addition ? QString() : shown);
        return;
    }
    // After a right answer "Ricomincia" is locked along with the box; "avanti" opens both again.
    QVERIFY(!box->isEnabled());
    QVERIFY(!restart->isEnabled());
    QVERIFY(s->nextButton()->isEnabled());
    QCOMPARE(s->focusWidget(), s->nextButton());
    // The beads are only a working aid: they still move until "avanti".
    putOn(s, 1, 1);
    // The 1 and 2 put on before the answer plus the 1 and 1 after it: 2 tens and 3 units.
    QCOMPARE(picture(s), marks(2, 7) + ' ' + marks(3, 16));
    clickButton(s, u"BottoneAvanti");
    QVERIFY(box->isEnabled());
    QVERIFY(box->text().isEmpty());
    QVERIFY(restart->isEnabled());
    QVERIFY(!s->nextButton()->isEnabled());
    QCOMPARE(picture(s), marks(0, 9) + ' ' + marks(0, 19));
}

// Each screen is tried in both directions, small to large and large to small, so that a position
// which only grows or only shrinks properly is caught.
void TestAbacus::beadsFollowTheFitting_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QSize>("resized");
    for (const char* screen : {"Form99a", "Form99b", "Form99b1", "Form99c1", "Form99c", "Form99c2",
                               "Form99d1", "Form99d", "Form99d3"}) {
        QTest::addRow("%s 800 x 600", screen) << screen << QSize(800, 600) << QSize(1920, 1080);
        QTest::addRow("%s 1920 x 1080", screen) << screen << QSize(1920, 1080) << QSize(1024, 768);
    }
}

// Every bead round, on its wire, tens and units beads side by side, the five mark at the top of
// the fifth bead; on the reading screens nine beads fill the tens wire from end to end. After the
// first fitting to the display and again after a later resize.
void TestAbacus::beadsFollowTheFitting()
{
    QFETCH(QString, screen);
    QFETCH(QSize, display);
    QFETCH(QSize, resized);
    TestEnvironment env;
    // Must come before the screen opens, since the first fitting uses the display size. Sizes are
    // set in twips, and the lines below give their ends in twips too, so they are divided by
    // kTwipsPerPixel before being compared with widgets.
    setDisplaySizeTwips(QSizeF(display) * kTwipsPerPixel);
    appState().MaxNumber = 99;
    ExerciseFrame* s = open(screen);
    QVERIFY(s);
    AbacusDrawing* abacus = nullptr;
    // The abacus belongs to one of two kinds of screen, with no common way to reach it; a screen
    // that is neither leaves the pointer null and stops the test.
    if (auto* numbers = qobject_cast<AbacusNumbers*>(s))
        abacus = &numbers->abacus();
    else if (auto* sum = qobject_cast<AbacusSum*>(s))
        abacus = &sum->abacus();
    QVERIFY(abacus);
    // Shows the full wires, so that the places checked below are those of beads in use, up to the
    // last.
    abacus->show(9, abacus->capacity(Wire::Units));
    // The second prefix takes in Form99b1 as well. On the operation screens the nine tens beads
    // need not reach the ends of the wire, so the check is left out there.
    const bool fillsWire = screen.startsWith("Form99a") || screen.startsWith("Form99b");

    for (const QSize size : {display, resized}) {
        // The first round looks at the screen as it opened, without touching it; only the second
        // sets a new size, and lets the events run so that the beads are in place before they are
        // measured.
        if (size != display) {
            s->setGeometry(QRect(QPoint(0, 0), size));
            QCoreApplication::processEvents();
            QCOMPARE(s->size(), size);
        }
        const QString where = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        // Of this array, index 1 is the tens wire and index 2 the units wire.
        const LineControl::Ends tensWire = s->get<LineControl>(u"FiloAbaco", 1)->ends();
        const LineControl::Ends unitsWire = s->get<LineControl>(u"FiloAbaco", 2)->ends();
        const QRect area = s->canvas()->rect();
        for (int i = 0; i < 9; ++i) {
            const QRectF ten = pixels(abacus->bead(Wire::Tens, i));
            const QRectF unit = pixels(abacus->bead(Wire::Units, i));
            for (const QRectF& bead : {ten, unit}) {
                QVERIFY2(qAbs(bead.width() - bead.height()) <= 1, qPrintable(where));
                QVERIFY2(area.contains(bead.toRect()), qPrintable(where));
            }
            // A bead's centre falls on whole or half pixels and the wire is placed in twips, hence
            // the 1.5 pixels of room.
            QVERIFY2(qAbs(ten.center().x() - tensWire.x1 / kTwipsPerPixel) <= 1.5,
                     qPrintable(where));
            QVERIFY2(qAbs(unit.center().x() - unitsWire.x1 / kTwipsPerPixel) <= 1.5,
                     qPrintable(where));
            // Exactly equal, with no room for rounding: beads of the same index must look level on
            // the two wires.
            QCOMPARE(unit.top(), ten.top());
            if (i > 0) // stacked without overlapping
                QVERIFY2(ten.bottom() <= pixels(abacus->bead(Wire::Tens, i - 1)).top(),
                         qPrintable(where));
        }
        const QRectF lowest = pixels(abacus->bead(Wire::Tens, 0));
        const QRectF highest = pixels(abacus->bead(Wire::Tens, 8));
        if (fillsWire) {
            QVERIFY2(qAbs(lowest.bottom() + 1 - tensWire.y2 / kTwipsPerPixel) <= 1.5,
                     qPrintable(where));
            QVERIFY2(qAbs(highest.top() - tensWire.y1 / kTwipsPerPixel) <= 1.5, qPrintable(where));
        }
        // Index 4 is the fifth bead; the mark lies along its top edge, between the lower five and
        // the rest.
        const LineControl::Ends mark = s->get<LineControl>(u"Line1")->ends();
        QVERIFY2(qAbs(mark.y1 / kTwipsPerPixel - pixels(abacus->bead(Wire::Units, 4)).top()) <= 1,
                 qPrintable(where));
        if (abacus->capacity(Wire::Units) == 19) {
            // The tenth bead on the wire, the others in a column to its left at the same heights.
            const QRectF tenth = pixels(abacus->bead(Wire::Units, 9));
            QVERIFY2(qAbs(tenth.center().x() - unitsWire.x1 / kTwipsPerPixel) <= 1.5,
                     qPrintable(where));
            QVERIFY2(unitsWire.y1 / kTwipsPerPixel <= tenth.top(), qPrintable(where));
            // Beads 10 to 18 against 0 to 8: the eleventh bead stands beside the first, and so on.
            // The second column must fit between the units wire and the tens beads without
            // touching either.
            for (int i = 0; i < 9; ++i) {
                const QRectF second = pixels(abacus->bead(Wire::Units, 10 + i));
                const QRectF first = pixels(abacus->bead(Wire::Units, i));
                QCOMPARE(second.top(), first.top());
                QVERIFY2(second.right() < first.left(), qPrintable(where));
                QVERIFY2(second.left() > lowest.right(), qPrintable(where));
            }
        }
    }
}

// "steps" holds the picture expected at each pause, "end" the one after the last. The value of the
// abacus stays the same: 2 tens and 15 units are 35, as are 3 tens and 5 units; 3 tens and 2 units
// are 32, as are 2 tens and 12 units.
void TestAbacus::exchange_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("end");

    // The ten top unit beads blink out, then the next tens bead flashes twice and stays.
    QStringList adding;
    // Nine pauses: the ten beads are hidden at odd ones and shown at even ones, so they end hidden
    // at the ninth. The string stays 5 + 10 + 4 = 19 long.
    for (int p = 1; p <= 9; ++p)
        adding << marks(2, 7) + ' ' + marks(5, 0) + QString(10, p % 2 ? '0' : '1') + marks(0, 4);
    // Four pauses for the new bead: shown, hidden, shown, hidden. It comes back for good after the
    // fourth, so only "end" shows it staying.
    for (int p = 1; p <= 4; ++p)
        adding << marks(2, 0) + (p % 2 ? "1" : "0") + marks(0, 6) + ' ' + marks(5, 14);
    const QString added = marks(3, 6) + ' ' + marks(5, 14);
    QTest::newRow("Form99c: 2 tens and 15 units") << "Form99c" << 2 << 15 << adding << added;
    QTest::newRow("Form99c2: 2 tens and 15 units") << "Form99c2" << 2 << 15 << adding << added;
    // Exactly ten: all of them go, and it is no wrong answer.
    QStringList addingTen;
    // With ten units the blinking beads start at the bottom of the wire, and none is left under
    // them.
    for (int p = 1; p <= 9; ++p)
        addingTen << marks(2, 7) + ' ' + QString(10, p % 2 ? '0' : '1') + marks(0, 9);
    for (int p = 1; p <= 4; ++p)
        addingTen << marks(2, 0) + (p % 2 ? "1" : "0") + marks(0, 6) + ' ' + marks(0, 19);
    QTest::newRow("Form99c: 2 tens and 10 units")
        << "Form99c" << 2 << 10 << addingTen << marks(3, 6) + ' ' + marks(0, 19);

    // The top tens bead blinks out, then ten unit beads blink in above the two.
    QStringList breaking;
    // The third tens bead hidden at odd pauses, nine in number, so it ends hidden; the two units
    // do not move meanwhile.
    for (int p = 1; p <= 9; ++p)
        breaking << marks(2, 0) + (p % 2 ? "0" : "1") + marks(0, 6) + ' ' + marks(2, 17);
    // The other way round from the tens bead: shown at odd pauses, so the ten beads end shown.
    // Nine and nine make the 18 pauses of a subtraction.
    for (int p = 1; p <= 9; ++p)
        breaking << marks(2, 7) + ' ' + marks(2, 0) + QString(10, p % 2 ? '1' : '0') + marks(0, 7);
    const QString broken = marks(2, 7) + ' ' + marks(12, 7);
    QTest::newRow("Form99d: 3 tens and 2 units") << "Form99d" << 3 << 2 << breaking << broken;
    QTest::newRow("Form99d3: 3 tens and 2 units") << "Form99d3" << 3 << 2 << breaking << broken;
}

void TestAbacus::exchange()
{
    QFETCH(QString, screen);
    QFETCH(int, tens);
    QFETCH(int, units);
    QFETCH(QStringList, steps);
    QFETCH(QString, end);
    TestEnvironment env;
    ExerciseFrame* s = open(screen);
    QVERIFY(s);
    putOn(s, tens, units);
    QStringList seen;
    // Called at each pause of the animation, so one picture is kept per step. The click below
    // returns only when the exchange is over, and the list is complete by then.
    setPauseObserver([&] { seen << picture(s); });
    // The observer refers to local variables, and a failed QCOMPARE leaves the function at once;
    // the guard takes it away in that case too. Declared after "seen", it runs before that list is
    // destroyed.
    const auto restore = qScopeGuard([] { setPauseObserver({}); });
    clickButton(s, u"BottoneCambio");
    QCOMPARE(seen, steps);
    QCOMPARE(picture(s), end);
    QCOMPARE(appState().WrongCount, std::int16_t(0));
    QVERIFY(!s->isAnimating());
    // Once per question.
    auto* exchange = s->get<QWidget>(u"BottoneCambio");
    QVERIFY(!exchange->isEnabled());
    clickButton(s, u"Bot_ricomincia");
    QVERIFY(exchange->isEnabled());
}

// An addition needs ten unit beads to give and a free place among the nine tens. A subtraction
// needs a tens bead to give and room for ten more units: with 10 already there, 10 + 10 = 20 would
// pass the 19 of the wire.
void TestAbacus::exchangeRefused_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("units");
    QTest::newRow("nine unit beads") << "Form99c" << 2 << 9;
    QTest::newRow("no free tens bead") << "Form99c2" << 9 << 12;
    QTest::newRow("ten unit beads already") << "Form99d" << 3 << 10;
    QTest::newRow("no tens bead") << "Form99d3" << 0 << 4;
}

void TestAbacus::exchangeRefused()
{
    QFETCH(QString, screen);
    QFETCH(int, tens);
    QFETCH(int, units);
    TestEnvironment env;
    // Sounds are switched on so that the refusal can be heard by the test: exactly one must be
    // played.
    appState().SoundsOn = kTrue;
    ExerciseFrame* s = open(screen);
    QVERIFY(s);
    putOn(s, tens, units);
    const QString before = picture(s);
    int pauses = 0;
    setPauseObserver([&] { ++pauses; });
    const auto restore = qScopeGuard([] { setPauseObserver({}); });
    clickButton(s, u"BottoneCambio");
    QCOMPARE(appState().WrongCount, std::int16_t(1));
    QCOMPARE(captionOf(s, u"EtichettaErrati"), QStringLiteral(" 1"));
    QVERIFY(s->get<QWidget>(u"ComandoIconaNo")->isVisible());
    QCOMPARE(env.sound().played.size(), 1);
    // No pause at all means that the refusal comes before the animation starts; the beads are
    // untouched and the button stays open for another try.
    QCOMPARE(pauses, 0);
    QCOMPARE(picture(s), before);
    QVERIFY(s->get<QWidget>(u"BottoneCambio")->isEnabled());
}

void TestAbacus::inputDuringAnExchange_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("end");
    QTest::newRow("addition") << "Form99c" << 2 << 15 << marks(3, 6) + ' ' + marks(5, 14);
    QTest::newRow("subtraction") << "Form99d" << 3 << 2 << marks(2, 7) + ' ' + marks(12, 7);
}

void TestAbacus::inputDuringAnExchange()
{
    QFETCH(QString, screen);
    QFETCH(int, tens);
    QFETCH(int, units);
    QFETCH(QString, end);
    TestEnvironment env;
    ExerciseFrame* s = open(screen);
    QVERIFY(s);
    putOn(s, tens, units);
    // Not zero, so that the menu entry used below has something to clear and the final 0 proves
    // that it worked.
    appState().CorrectCount = 2;
    const QString question = captionOf(s, u"EtichettaNumero");
    int pauses = 0;
    // At each pause tries what a child could do: start again, ask a second exchange, put beads on
    // and take them off, by mouse and finger, and type an answer with Enter. For an addition the
    // typed whole is the right answer, so a judged Enter would show up in the counts.
    setPauseObserver([&] {
        ++pauses;
        clickButton(s, u"Bot_ricomincia");
        clickButton(s, u"BottoneCambio");
        putOn(s, 1, 1);
        QTest::mousePress(s->get<QWidget>(u"Bot_u"), Qt::RightButton);
        tapWithFinger(s->get<QWidget>(u"pal_u", 0));
        typeAnswer(s->answerBox(), QString::number(appState().Whole));
        // The menus still work.
        if (pauses == 3)
            triggerMenu(s, u"MenuAzzera");
    });
    const auto restore = qScopeGuard([] { setPauseObserver({}); });
    clickButton(s, u"BottoneCambio");
    // Nine and four pauses for an addition, nine and nine for a subtraction. A higher number would
    // mean that the click on the exchange button had started another one inside the first.
    QCOMPARE(pauses, isSubtraction(s) ? 18 : 13);
    QCOMPARE(picture(s), end);
    // What was typed stays in the box, up to its four characters; Enter judged nothing.
    QCOMPARE(s->answerBox()->text(), QString::number(appState().Whole).repeated(pauses).left(4));
    QCOMPARE(appState().CorrectCount, std::int16_t(0));
    QCOMPARE(appState().WrongCount, std::int16_t(0));
    QCOMPARE(captionOf(s, u"EtichettaNumero"), question);
    // Afterwards the screen answers again.
    setPauseObserver({});
    clickButton(s, u"Bot_ricomincia");
    QCOMPARE(picture(s), marks(0, 9) + ' ' + marks(0, 19));
}

void TestAbacus::leavingDuringAnExchange_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("leaveAt");
    // The pause at which to leave, chosen to hit each stage: 1 to 9 and 10 to 13 for an addition,
    // 1 to 9 and 10 to 18 for a subtraction.
    QTest::newRow("addition, units blinking") << "Form99c" << 2 << 15 << 3;
    QTest::newRow("addition, tens bead flashing") << "Form99c2" << 2 << 15 << 11;
    QTest::newRow("subtraction, tens bead blinking") << "Form99d" << 3 << 2 << 1;
    QTest::newRow("subtraction, units blinking") << "Form99d3" << 3 << 2 << 17;
}

// "Esci" and Yes in the middle of an exchange: the animation stops at once, the graphic menu
// opens and the screen goes away safely.
void TestAbacus::leavingDuringAnExchange()
{
    QFETCH(QString, screen);
    QFETCH(int, tens);
    QFETCH(int, units);
    QFETCH(int, leaveAt);
    TestEnvironment env;
    env.useShippedLanguages();
    // A QPointer becomes null by itself when the screen is deleted; a plain pointer would dangle
    // after the click and could not show that the screen is gone.
    QPointer<ExerciseFrame> s = open(screen);
    QVERIFY(s);
    putOn(s, tens, units);
    int pauses = 0;
    setPauseObserver([&] {
        if (++pauses == leaveAt) {
            // The Yes must be waiting before the menu entry is triggered, because the question is
            // asked, and answered, during that call.
            env.dialogs().answers.push_back(true);
            triggerMenu(s, u"mnuEsci");
        }
    });
    const auto restore = qScopeGuard([] { setPauseObserver({}); });
    clickButton(s, u"BottoneCambio");
    // No pause may follow the one in which the screen was left, or the animation would go on
    // working on a screen that is closing.
    QCOMPARE(pauses, leaveAt);
    QCOMPARE(shownScreen()->objectName(), QStringLiteral("FormMenuGrafici"));
    QVERIFY(s.isNull());
}

void TestAbacus::menuEntriesOpenTheirSubtractions()
{
    TestEnvironment env;
    env.useShippedLanguages();
    Screen* menu = openTestScreen(QStringLiteral("FormMenuGrafici"));
    QCOMPARE(captionOf(menu, u"Command25"), QStringLiteral("sottrazioni   con il cambio"));
    clickButton(menu, u"Command25");
    Screen* borrowing = shownScreen();
    QCOMPARE(borrowing->objectName(), QStringLiteral("Form99d3"));
    // This entry promises the exchange, so the question asked on opening must need a borrow;
    // Form99d, opened below, takes both kinds and is checked by name only.
    QVERIFY(unitsBorrow(appState().Whole, appState().FirstPart));
    closeAllScreens();
    // The menu is opened anew, since closing the screens ends the use of the earlier pointers.
    menu = openTestScreen(QStringLiteral("FormMenuGrafici"));
    QCOMPARE(captionOf(menu, u"Command16"), QStringLiteral("sottrazioni con  e senza cambio"));
    clickButton(menu, u"Command16");
    QCOMPARE(shownScreen()->objectName(), QStringLiteral("Form99d"));
}

// The test's own main, with the QApplication that widgets need. The moc output is included after
// it because the class with Q_OBJECT is declared in this source, not in a header.
QTEST_MAIN(TestAbacus)
#include "test_abacus.moc"
