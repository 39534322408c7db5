/*
 * Tests the column addition and subtraction screens, first the drawing of questions alone, then
 * exercises played with mouse and keyboard. Queued random draws fix the question, the digits are
 * dragged into their boxes, a tile makes the carry or the exchange, and typed answers finish it.
 * The order matters, because a box or tile takes input only once the step before it is done.
 * Outcomes are read from captions, cursors, focus and the right and wrong counters in the shared
 * application state, so each test creates its own TestEnvironment before anything else.
 */
#include "TestSupport.h"

#include "app/Startup.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "lang/Catalogue.h"
#include "screens/columns/ColumnQuestions.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Screen.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

namespace {

// Goes by the name alone: the addition screens start with FormCol, the subtraction ones with
// Form2. openColumns relies on it to decide whether a background draw comes before the question.
bool isAddition(const QString& screen)
{
    return screen.startsWith(QLatin1String("FormCol"));
}

// The draws of a whole of 20 to 98 split with a first part p: the sum and the first addend,
// or the minuend and the subtrahend.
Draws wholeAndPart(int whole, int first)
{
    // The whole is one of 79 values from 20 up, the first part one of 1 to the whole. For 83 and
    // 38 the draws are number 63 of 79 and number 37 of 83. A first part equal to the whole leaves
    // 0 for the other number, which the generator must reject.
    return {drawFor(whole - 20, 79), drawFor(first - 1, whole)};
}

// The draws of a question made column by column: the digit of the whole, then the first part's
// digit below it, for the units and then the tens.
Draws byColumns(int wholeUnits, int firstUnits, int wholeTens, int firstTens)
{
    // Under a digit of 0 there is no range to pick from, so the first part's digit is 0 whatever
    // is drawn. A draw is still used up, and 0.5 fills its place to keep the following draws in
    // step, as for the units of 70 - 30.
    auto below = [](int k, int of) { return of == 0 ? 0.5 : drawFor(k, of); };
    return {drawFor(wholeUnits, 10), below(firstUnits, wholeUnits), drawFor(wholeTens, 10),
            below(firstTens, wholeTens)};
}

LabelControl* label(Screen* screen, const char* name)
{
    // Callers use the result directly. Only the tile may be absent, on screens without carry or
    // exchange, and there the tests check for null first.
    return screen->get<LabelControl>(QString::fromLatin1(name));
}

TextBoxControl* box(Screen* screen, const char* name)
{
    return screen->get<TextBoxControl>(QString::fromLatin1(name));
}

QString caption(Screen* screen, const char* name)
{
    return captionOf(screen, QString::fromLatin1(name));
}

int digit(Screen* screen, const char* name)
{
    // Captions carry a leading space, as in " 5", which is trimmed off. An empty caption converts
    // to 0, so a missing tens digit counts as 0 when a test works out the numbers from the screen.
    return caption(screen, name).trimmed().toInt();
}

QString step(Screen* screen)
{
    return caption(screen, "Label3");
}

QString text(const char* key)
{
    return GetText(QString::fromLatin1(key));
}

// The screen opened as from its menu on the question of the draws (after the background
// colour of the additions), with the shipped languages and the display given.
Screen* openColumns(TestEnvironment& env, const QString& name, const Draws& draws,
                    QSize display = {1024, 768})
{
    // Languages, common texts and display are set before the screen opens, because its captions
    // and layout depend on them. The draws are queued last but still before opening, since the
    // first question is made while the screen opens.
    env.useShippedLanguages();
    readCommonTexts();
    setDisplaySizeTwips(QSizeF(display) * kTwipsPerPixel);
    // The additions take one draw for their background before those of the question. Without this
    // 0.0 each draw of the question would be read one place too early. 0.0 picks the first colour,
    // which nextQuestion checks.
    if (isAddition(name))
        env.random().push(0.0);
    pushDraws(env.random(), draws);
    return openTestScreen(name);
}

// Every digit of the written row dragged to its box with the mouse; the empty tens labels are
// left alone.
void fillRows(Screen* screen)
{
    // Row 1 comes before row 2 because the digits of row 2 can't be dragged until row 1 is
    // complete. Within a row the order is free.
    for (const auto& [digit, target] :
         {std::pair{"Lda1", "Eda1"}, {"Lu1", "Eu1"}, {"Lda2", "Eda2"}, {"Lu2", "Eu2"}}) {
        if (!caption(screen, digit).isEmpty())
            dragWithMouse(label(screen, digit), label(screen, target));
    }
}

void moveTile(Screen* screen)
{
    // The same gesture serves both operations: it takes the carried ten to the top of the tens
    // column, or makes the exchange of a subtraction. What it does depends on the state of the
    // tile at that moment.
    dragWithMouse(label(screen, "CambioUp"), label(screen, "CambioUa"));
}

// A point of the background, away from every control of the column.
QPoint background(Screen* screen)
{
    const QWidget* canvas = screen->canvas();
    // A twentieth of the width from the left and nine tenths of the height down. Being relative to
    // the canvas, the point stays on the background at every display size used here. The result is
    // in global coordinates, as the callers map it to the window themselves.
    return canvas->mapToGlobal(QPoint(canvas->width() / 20, canvas->height() * 9 / 10));
}

int wrongCount()
{
    return appState().WrongCount;
}

int rightCount()
{
    return appState().CorrectCount;
}

} // namespace

class TestColumns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsOverMany_data();
    void drawsOverMany();
    void scriptedDraws_data();
    void scriptedDraws();
    void writtenRow_data();
    void writtenRow();
    void dragging_data();
    void dragging();
    void sameDigitAndFilledBoxes();
    void leavingInTheMiddleOfADrag();
    void clickThenClick();
    void lostRelease_data();
    void lostRelease();
    void unitsStep_data();
    void unitsStep();
    void emptyEnter_data();
    void emptyEnter();
    void carry_data();
    void carry();
    void exchange_data();
    void exchange();
    void typedBoxes_data();
    void typedBoxes();
    void lockedAnswersReadable();
    void nextQuestion_data();
    void nextQuestion();
    void instructionsFit_data();
    void instructionsFit();
};

void TestColumns::drawsOverMany_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("lowest"); // of the sum or the minuend
    QTest::addColumn<int>("highest");
    QTest::addColumn<QString>("regrouping"); // "never", "both" or "always"

    // The enumerations travel through the data table as plain int, so they need no registration
    // with Qt's meta type system. The test casts them back.
    const int add = static_cast<int>(ColumnOperation::Addition);
    const int take = static_cast<int>(ColumnOperation::Subtraction);
    const int never = static_cast<int>(ExchangeRule::Never);
    const int sometimes = static_cast<int>(ExchangeRule::Either);
    const int always = static_cast<int>(ExchangeRule::Always);
    // Without regrouping the whole is built from two free digits, so it reaches 99, and it can't
    // be below 2 because both parts are at least 1. The other screens draw the whole among 79
    // values from 20, which ends at 98.
    QTest::newRow("FormCol1") << add << never << 2 << 99 << "never";
    QTest::newRow("FormCol2") << add << sometimes << 20 << 98 << "both";
    QTest::newRow("FormCol3") << add << always << 20 << 98 << "always";
    QTest::newRow("Form23") << take << never << 2 << 99 << "never";
    QTest::newRow("Form24") << take << sometimes << 20 << 98 << "both";
    QTest::newRow("Form24a") << take << always << 20 << 98 << "always";
}

void TestColumns::drawsOverMany()
{
    QFETCH(int, operation);
    QFETCH(int, kind);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(QString, regrouping);
    TestEnvironment env; // an empty script: the fixed-seed generator behind it
    const auto op = static_cast<ColumnOperation>(operation);
    const bool addition = op == ColumnOperation::Addition;
    int regrouped = 0;
    // Enough draws for the mixed screens to show both kinds of question in quantity. The seed is
    // fixed, so a failure repeats with the same numbers.
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        const ColumnQuestion q = drawColumnQuestion(op, static_cast<ExchangeRule>(kind));
        // The whole is the number the limits apply to: the sum of an addition, the minuend of a
        // subtraction.
        const int whole = addition ? q.result() : q.row1();
        const QString where =
            QStringLiteral("%1 %2 %3").arg(q.row1()).arg(addition ? '+' : '-').arg(q.row2());
        // Neither part may be 0. For an addition these are the two addends, for a subtraction the
        // subtrahend and the difference.
        QVERIFY2(q.row2() >= 1 && (addition ? q.row1() >= 1 : q.result() >= 1), qPrintable(where));
        QVERIFY2(whole >= lowest && whole <= highest, qPrintable(where));
        // Holds for both operations, though the units answer of an addition may exceed 9. For 38 +
        // 45 it is 13, so the tens answer must be 7, without the carry: 10 * 7 + 13 = 83.
        QVERIFY2(10 * q.TensAnswer + q.UnitsAnswer == (addition ? q.row1() + q.row2() : q.result()),
                 qPrintable(where));
        // The units answer is the full sum of the two digits, not its last digit, and the carry
        // test types it that way. The cast gives QCOMPARE two operands of the same type.
        if (addition)
            QCOMPARE(int(q.UnitsAnswer), q.Row1Units + q.Row2Units);
        else
            QCOMPARE(q.result(), q.row1() - q.row2());
        // Without an exchange the tens must be subtractable by themselves too, so the lower tens
        // digit can't be the larger one.
        if (regrouping == "never" && !addition)
            QVERIFY2(q.Row2Tens <= q.Row1Tens, qPrintable(where));
        const bool regroups =
            addition ? unitsCarry(q.row1(), q.row2()) : unitsBorrow(q.row1(), q.row2());
        regrouped += regroups ? 1 : 0;
    }
    // The strict screens must agree on every one of the 4000 draws. The mixed ones need only show
    // that neither kind is rare: more than 400 and fewer than 3600 questions with regrouping.
    if (regrouping == "never")
        QCOMPARE(regrouped, 0);
    else if (regrouping == "always")
        QCOMPARE(regrouped, kDraws);
    else
        QVERIFY2(regrouped > kDraws / 10 && regrouped < kDraws * 9 / 10,
                 qPrintable(QString::number(regrouped)));
}

void TestColumns::scriptedDraws_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("kind");
    QTest::addColumn<Draws>("script");
    QTest::addColumn<int>("row1");
    QTest::addColumn<int>("row2");

    const int add = static_cast<int>(ColumnOperation::Addition);
    const int take = static_cast<int>(ColumnOperation::Subtraction);
    const int never = static_cast<int>(ExchangeRule::Never);
    const int sometimes = static_cast<int>(ExchangeRule::Either);
    const int always = static_cast<int>(ExchangeRule::Always);
    // A whole of 83 with a first part of 38 gives 38 + 45 as an addition. For subtractions the
    // same helper gives minuend and subtrahend, so 45 and 15 mean 45 - 15.
    QTest::newRow("FormCol2 38 + 45") << add << sometimes << wholeAndPart(83, 38) << 38 << 45;
    QTest::newRow("FormCol2 5 + 23") << add << sometimes << wholeAndPart(28, 5) << 5 << 23;
    QTest::newRow("FormCol2 zero addend drawn again")
        << add << sometimes << (Draws{drawFor(30, 79), 0.9999} + wholeAndPart(50, 20)) << 20 << 30;
    // In single precision this draw is 1: the first addend would be the sum plus 1.
    QTest::newRow("FormCol2 draw rounding up to 1 drawn again")
        << add << sometimes << (Draws{drawFor(78, 79), 0.99999999} + wholeAndPart(83, 38)) << 38
        << 45;
    // 37 split at 23 is 23 + 14, whose units make only 7. The question is rejected and both
    // numbers are drawn afresh, giving 38 + 45 with units of 13.
    QTest::newRow("FormCol3 drawn until the units carry")
        << add << always << (wholeAndPart(37, 23) + wholeAndPart(83, 38)) << 38 << 45;
    QTest::newRow("FormCol1 23 + 64") << add << never << byColumns(7, 3, 8, 2) << 23 << 64;
    QTest::newRow("FormCol1 5 + 23") << add << never << byColumns(8, 5, 2, 0) << 5 << 23;
    // The first four draws give 0 + 0 and the next four 0 + 35. Both are thrown away whole, and
    // only the third set, 5 + 23, is kept.
    QTest::newRow("FormCol1 zero addends drawn again")
        << add << never << (byColumns(0, 0, 0, 0) + byColumns(5, 0, 3, 0) + byColumns(8, 5, 2, 0))
        << 5 << 23;
    QTest::newRow("Form23 70 - 30") << take << never << byColumns(0, 0, 7, 3) << 70 << 30;
    QTest::newRow("Form23 zero difference drawn again")
        << take << never << (byColumns(4, 0, 0, 0) + byColumns(9, 4, 6, 2)) << 69 << 24;
    QTest::newRow("Form24 45 - 15") << take << sometimes << wholeAndPart(45, 15) << 45 << 15;
    QTest::newRow("Form24 23 - 15") << take << sometimes << wholeAndPart(23, 15) << 23 << 15;
    QTest::newRow("Form24 43 - 8") << take << sometimes << wholeAndPart(43, 8) << 43 << 8;
    QTest::newRow("Form24 zero difference drawn again")
        << take << sometimes << (Draws{drawFor(0, 79), 0.9999} + wholeAndPart(43, 8)) << 43 << 8;
    // 45 - 15 has equal units and needs no exchange, so it is passed over. 52 - 27 would take 7
    // from 2 and is kept.
    QTest::newRow("Form24a drawn until an exchange is needed")
        << take << always << (wholeAndPart(45, 15) + wholeAndPart(52, 27)) << 52 << 27;
}

void TestColumns::scriptedDraws()
{
    QFETCH(int, operation);
    QFETCH(int, kind);
    QFETCH(Draws, script);
    QFETCH(int, row1);
    QFETCH(int, row2);
    TestEnvironment env;
    pushDraws(env.random(), script);
    // A value put behind the script to measure how much is consumed. If the question took too few
    // draws, Rnd would return a leftover from the script; if too many, this value would already be
    // gone.
    constexpr double sentinel = 0.321;
    env.random().push(sentinel);

    const ColumnQuestion q = drawColumnQuestion(static_cast<ColumnOperation>(operation),
                                                static_cast<ExchangeRule>(kind));
    QCOMPARE(q.row1(), row1);
    QCOMPARE(q.row2(), row2);
    QCOMPARE(Rnd(), sentinel); // exactly the scripted draws were taken
}

void TestColumns::writtenRow_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Draws>("draws");
    // Expected captions, each digit with its leading space. A tens digit of 0 is left out as an
    // empty caption, while a units digit of 0 is written, as in 70 - 30.
    QTest::addColumn<QStringList>("digits"); // Lda1, Lu1, Lda2, Lu2
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QSize>("rescaledTo");

    // Each row opens at one size and is then rescaled to another, some larger and some smaller, so
    // the layout is tested both when it grows and when it shrinks.
    QTest::newRow("FormCol2 5 + 23, 800 x 600")
        << "FormCol2" << wholeAndPart(28, 5) << QStringList{"", " 5", " 2", " 3"} << QSize(800, 600)
        << QSize(1920, 1080);
    QTest::newRow("FormCol1 23 + 64, 1920 x 1080")
        << "FormCol1" << byColumns(7, 3, 8, 2) << QStringList{" 2", " 3", " 6", " 4"}
        << QSize(1920, 1080) << QSize(800, 600);
    QTest::newRow("Form24 43 - 8, 800 x 600")
        << "Form24" << wholeAndPart(43, 8) << QStringList{" 4", " 3", "", " 8"} << QSize(800, 600)
        << QSize(1024, 768);
    QTest::newRow("Form23 70 - 30, 1024 x 768")
        << "Form23" << byColumns(0, 0, 7, 3) << QStringList{" 7", " 0", " 3", " 0"}
        << QSize(1024, 768) << QSize(800, 600);
}

void TestColumns::writtenRow()
{
    QFETCH(QString, screen);
    QFETCH(Draws, draws);
    QFETCH(QStringList, digits);
    QFETCH(QSize, display);
    QFETCH(QSize, rescaledTo);
    TestEnvironment env;
    Screen* s = openColumns(env, screen, draws, display);
    static constexpr const char* names[] = {"Lda1", "Lu1", "Lda2", "Lu2"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(caption(s, names[i]), digits[i]);
    QCOMPARE(caption(s, "Label6"), isAddition(screen) ? " + " : " - ");

    // Only the digits of row 1 are there to be taken: the hand shows where.
    const Qt::CursorShape hand = Qt::PointingHandCursor;
    // An empty tens label offers nothing to take, so it must not show the hand. In 5 + 23 only the
    // units of row 1 do.
    QCOMPARE(label(s, "Lda1")->cursor().shape() == hand, !digits[0].isEmpty());
    QCOMPARE(label(s, "Lu1")->cursor().shape(), hand);
    QCOMPARE(label(s, "Lda2")->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(label(s, "Lu2")->cursor().shape(), Qt::ArrowCursor);

    // Walks along the written row from left to right. Each label must begin where the one before
    // it ended, be wide enough for its text, stay on the canvas and keep clear of the panel.
    auto verifyRow = [s] {
        static constexpr const char* row[] = {"Lda1", "Lu1",    "Label6", "Lda2",
                                              "Lu2",  "Label7", "Lris"};
        const QRect panel = s->get<QWidget>(u"PicturesattiErrati")->geometry();
        int right = label(s, "Lda1")->x();
        for (const char* name : row) {
            const QRect place = label(s, name)->geometry();
            // One pixel of tolerance allows for rounding when the layout is scaled to the display.
            QVERIFY2(std::abs(place.left() - right) <= 1, name);
            QVERIFY2(
                place.width() >=
                    (label(s, name)->text().isEmpty() ? 0 : label(s, name)->sizeHint().width()),
                name);
            // QRect::contains is false for an empty rectangle, so a label without width is checked
            // by its corner alone.
            QVERIFY2(place.isEmpty() ? s->canvas()->rect().contains(place.topLeft())
                                     : s->canvas()->rect().contains(place),
                     name);
            QVERIFY2(!place.intersects(panel), name);
            // Left plus width, because QRect::right() gives the last pixel inside, one less than
            // where the next label begins.
            right = place.left() + place.width();
        }
    };
    verifyRow();
    // A failed QVERIFY in the lambda returns only from the lambda. Without this check the test
    // would go on to rescale and report the same fault again.
    if (QTest::currentTestFailed())
        return;
    setDisplaySizeTwips(QSizeF(rescaledTo) * kTwipsPerPixel);
    s->fillDisplay();
    // Lets resize and layout events still waiting in the queue run before the geometry is read
    // again.
    QCoreApplication::processEvents();
    QCOMPARE(s->width(), rescaledTo.width());
    verifyRow();
}

void TestColumns::dragging_data()
{
    QTest::addColumn<QSize>("display");
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
}

void TestColumns::dragging()
{
    QFETCH(QSize, display);
    TestEnvironment env;
    // The question is 38 + 45, so the digits are 3 and 8 above, 4 and 5 below.
    Screen* s = openColumns(env, QStringLiteral("FormCol2"), wholeAndPart(83, 38), display);
    const QString first = step(s);
    QCOMPARE(first, text("0009"));

    // The units digit on the tens box: refused, silently.
    dragWithMouse(label(s, "Lu1"), label(s, "Eda1"));
    QCOMPARE(caption(s, "Eda1"), QString());
    // Let go on the background: nothing is dropped anywhere.
    dragWithMouse(label(s, "Lda1"), background(s));
    for (const char* name : {"Eda1", "Eu1", "Eda2", "Eu2"})
        QCOMPARE(caption(s, name), QString());
    // A digit of row 2 before row 1 is complete: not draggable yet.
    dragWithMouse(label(s, "Lu2"), label(s, "Eu2"));
    // Refusals must leave no trace: the boxes stay empty, the instruction is unchanged and no
    // wrong answer is counted. The checks below cover all the attempts so far together.
    QCOMPARE(caption(s, "Eu2"), QString());
    QCOMPARE(step(s), first);
    QCOMPARE(wrongCount(), 0);

    // Held over its box, a copy of the digit follows the pointer; the release drops it there.
    QWidget* tens = label(s, "Lda1");
    QWidget* target = label(s, "Eda1");
    QWindow* window = s->windowHandle();
    // The gesture is sent in pieces here, since dragWithMouse would finish it before the state in
    // between could be checked. Events go to the window, in its own coordinates, hence the mapping
    // from global points.
    QTest::mousePress(window, Qt::LeftButton, {}, window->mapFromGlobal(middleOf(tens)));
    QTest::mouseMove(window, window->mapFromGlobal(middleOf(tens) + QPoint(20, 20)));
    QTest::mouseMove(window, window->mapFromGlobal(middleOf(target)));
    // The copy is a child of the canvas found by its object name. It exists only during a drag, so
    // its presence stands for the drag itself, here and in the tests below.
    auto* copy = s->canvas()->findChild<QLabel*>(QStringLiteral("dragCopy"));
    QVERIFY(copy);
    QVERIFY(copy->isVisible());
    QCOMPARE(copy->text(), QStringLiteral(" 3"));
    QCOMPARE(copy->font(), label(s, "Lda1")->font());
    QVERIFY(copy->geometry().contains(s->canvas()->mapFromGlobal(middleOf(target))));
    // Hovering over the right box must not fill it yet; only the release does.
    QCOMPARE(caption(s, "Eda1"), QString());
    QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(middleOf(target)));
    QCOMPARE(caption(s, "Eda1"), QStringLiteral(" 3"));
    // The lookup is repeated because the copy is deleted with the drop. The earlier pointer must
    // not be used any more.
    QVERIFY(!s->canvas()->findChild<QLabel*>(QStringLiteral("dragCopy")));
    // The row keeps its digits; the digit dropped can no longer be taken.
    QCOMPARE(caption(s, "Lda1"), QStringLiteral(" 3"));
    QCOMPARE(label(s, "Lda1")->cursor().shape(), Qt::ArrowCursor);
    // Dragging a digit already used is harmless: the instruction still asks for the rest of row 1.
    dragWithMouse(label(s, "Lda1"), label(s, "Eda1"));
    QCOMPARE(step(s), first);

    dragWithMouse(label(s, "Lu1"), label(s, "Eu1"));
    QCOMPARE(caption(s, "Eu1"), QStringLiteral(" 8"));
    QCOMPARE(step(s), text("0010"));
    QCOMPARE(label(s, "Lda2")->cursor().shape(), Qt::PointingHandCursor);
    dragWithMouse(label(s, "Lda2"), label(s, "Eda2"));
    // One digit of row 2 is not enough. The units answer opens only when the row is complete, and
    // then takes the focus so the child can type at once.
    QVERIFY(!box(s, "Eur")->isEnabled());
    dragWithMouse(label(s, "Lu2"), label(s, "Eu2"));
    QCOMPARE(caption(s, "Eda2"), QStringLiteral(" 4"));
    QCOMPARE(caption(s, "Eu2"), QStringLiteral(" 5"));
    QCOMPARE(step(s), text("0011"));
    QVERIFY(box(s, "Eur")->isEnabled());
    QVERIFY(box(s, "Eur")->hasFocus());
    QCOMPARE(wrongCount(), 0);
}

void TestColumns::leavingInTheMiddleOfADrag()
{
    TestEnvironment env;
    Screen* s = openColumns(env, QStringLiteral("FormCol2"), wholeAndPart(83, 38));
    QWidget* tens = label(s, "Lda1");
    QWindow* window = s->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, window->mapFromGlobal(middleOf(tens)));
    QTest::mouseMove(window, window->mapFromGlobal(middleOf(tens) + QPoint(20, 20)));
    // A QPointer turns null when its object is destroyed, so the check after closing can tell that
    // the copy was deleted without touching freed memory.
    const QPointer<QLabel> copy = s->canvas()->findChild<QLabel*>(QStringLiteral("dragCopy"));
    QVERIFY(copy);
    // Whatever happens below, the next test starts with the normal pointer.
    const auto normalPointer = qScopeGuard([] {
        // Override cursors are stacked, so one restore might not be enough. The loop runs until
        // none is left, even when a check fails halfway.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    });
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);

    // The window is closed from outside while the digit is held, and the child leaves.
    env.dialogs().answers.push_back(true);
    s->close();
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenuNumeri"));
    QVERIFY(!copy);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestColumns::sameDigitAndFilledBoxes()
{
    TestEnvironment env;
    // The question is 44 + 12: both digits of row 1 are 4, so they can't be told apart by what
    // they show.
    Screen* s = openColumns(env, QStringLiteral("FormCol2"), wholeAndPart(56, 44));
    // A label showing the same digit is taken as the box's own.
    dragWithMouse(label(s, "Lda1"), label(s, "Eu1"));
    QCOMPARE(caption(s, "Eu1"), QStringLiteral(" 4"));
    // The units label counts as used although the tens label was dragged. The tens digit therefore
    // stays available for its own box, and the row can still be completed.
    QCOMPARE(label(s, "Lu1")->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(label(s, "Lda1")->cursor().shape(), Qt::PointingHandCursor);
    // A filled box takes nothing more, so the row still waits for its tens.
    dragWithMouse(label(s, "Lda1"), label(s, "Eu1"));
    QCOMPARE(step(s), text("0009"));
    QCOMPARE(caption(s, "Eda1"), QString());
    dragWithMouse(label(s, "Lda1"), label(s, "Eda1"));
    QCOMPARE(caption(s, "Eda1"), QStringLiteral(" 4"));
    QCOMPARE(step(s), text("0010"));
}

void TestColumns::clickThenClick()
{
    TestEnvironment env;
    Screen* s = openColumns(env, QStringLiteral("FormCol2"), wholeAndPart(83, 38));
    LabelControl* units = label(s, "Lu1");

    // Two clicks are the alternative to dragging: the first marks a digit, the second names its
    // box. The mark must vanish after a drop, a refusal, a second click on the digit or a click on
    // the background.
    clickWithMouse(units);
    QVERIFY(units->isMarked());
    clickWithMouse(label(s, "Eda1")); // the wrong box: refused, the choice ends
    QVERIFY(!units->isMarked());
    QCOMPARE(caption(s, "Eda1"), QString());

    clickWithMouse(units);
    clickWithMouse(units); // a second click on it takes the choice back
    QVERIFY(!units->isMarked());

    clickWithMouse(units);
    QWindow* window = s->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(background(s)));
    QVERIFY(!units->isMarked());
    // Clicking the right box shows that the choice really ended, not just its mark: with the 8
    // still chosen, this click would have filled the box.
    clickWithMouse(label(s, "Eu1")); // nothing chosen any more
    QCOMPARE(caption(s, "Eu1"), QString());

    // Choosing another label moves the choice to it.
    clickWithMouse(label(s, "Lda1"));
    clickWithMouse(units);
    QVERIFY(!label(s, "Lda1")->isMarked());
    QVERIFY(units->isMarked());
    clickWithMouse(label(s, "Eu1"));
    QCOMPARE(caption(s, "Eu1"), QStringLiteral(" 8"));
    QVERIFY(!units->isMarked());
    // From here both digits are placed by clicks alone, and the instruction moves on to row 2 just
    // as after dragging.
    clickWithMouse(label(s, "Lda1"));
    clickWithMouse(label(s, "Eda1"));
    QCOMPARE(caption(s, "Eda1"), QStringLiteral(" 3"));
    QCOMPARE(step(s), text("0010"));
    QCOMPARE(wrongCount(), 0);
}

void TestColumns::lostRelease_data()
{
    QTest::addColumn<bool>("boxOpened"); // a box blocked the screen and took the release
    QTest::addColumn<bool>("moveFirst"); // the pointer moves before the next press

    // Two ways of losing the release, each with and without a pointer move before the next press,
    // since either event may be the first to reveal that the button is up.
    QTest::newRow("released over another window, then a move") << false << true;
    QTest::newRow("released over another window, then a press") << false << false;
    QTest::newRow("a box took the release, then a move") << true << true;
    QTest::newRow("a box took the release, then a press") << true << false;
}

// A drag whose release went elsewhere ends: the next press on the background drops nothing,
// and the next drag of a digit works.
void TestColumns::lostRelease()
{
    QFETCH(bool, boxOpened);
    QFETCH(bool, moveFirst);
    TestEnvironment env;
    Screen* s = openColumns(env, QStringLiteral("FormCol2"), wholeAndPart(83, 38));
    QWindow* window = s->windowHandle();
    const QPoint units = middleOf(label(s, "Lu1"));
    QTest::mousePress(window, Qt::LeftButton, {}, window->mapFromGlobal(units));
    QTest::mouseMove(window, window->mapFromGlobal(units + QPoint(20, 20)));
    QTest::mouseMove(window, window->mapFromGlobal(units + QPoint(40, 40)));
    // Makes sure a drag is really under way. Otherwise the test would pass without having lost
    // anything.
    QVERIFY(s->canvas()->findChild<QLabel*>(QStringLiteral("dragCopy")));

    QWidget other;
    other.setGeometry(10, 10, 120, 80);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    if (boxOpened) {
        // Sends the event that Qt delivers to a window when a modal dialog blocks it. The drag
        // must end right then, without waiting for the mouse.
        QEvent blocked(QEvent::WindowBlocked);
        QApplication::sendEvent(s, &blocked);
        QVERIFY(!s->canvas()->findChild<QLabel*>(QStringLiteral("dragCopy")));
    }
    // The release goes to the other window, so the screen holding the digit has to find out for
    // itself that the drag is over.
    QTest::mouseRelease(other.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    if (boxOpened) {
        QEvent unblocked(QEvent::WindowUnblocked);
        QApplication::sendEvent(s, &unblocked);
    }
    other.hide();
    // A move without the button is enough to end the drag. In the rows without it nothing is
    // checked here, because there the next press has to do that.
    if (moveFirst) {
        QTest::mouseMove(window, window->mapFromGlobal(background(s)));
        QVERIFY(!s->canvas()->findChild<QLabel*>(QStringLiteral("dragCopy")));
    }

    const QPoint empty = background(s);
    const QPoint unitsBox = middleOf(label(s, "Eu1"));
    QTest::mousePress(window, Qt::LeftButton, {}, window->mapFromGlobal(empty));
    // Eight equal steps from the background to the units box, the last exactly on its middle. If
    // the 8 were still held, the release there would drop it into the box.
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(window, window->mapFromGlobal(empty + (unitsBox - empty) * i / 8));
    QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(unitsBox));
    QCOMPARE(caption(s, "Eu1"), QString());
    // Both digits are dragged afterwards to show that the lost drag left nothing behind that
    // blocks new ones.
    dragWithMouse(label(s, "Lda1"), label(s, "Eda1"));
    dragWithMouse(label(s, "Lu1"), label(s, "Eu1"));
    QCOMPARE(caption(s, "Eda1"), QStringLiteral(" 3"));
    QCOMPARE(caption(s, "Eu1"), QStringLiteral(" 8"));
    QCOMPARE(step(s), text("0010"));
}

void TestColumns::unitsStep_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("key"); // Label3 once row 2 is complete
    QTest::addColumn<bool>("exchange");

    QTest::newRow("FormCol1") << "FormCol1" << byColumns(7, 3, 8, 2) << "0011" << false;
    QTest::newRow("FormCol2, a carry comes later")
        << "FormCol2" << wholeAndPart(83, 38) << "0011" << false;
    // The first step after the rows depends on the units: 45 - 15 goes straight to the answer, 23
    // - 15 needs the exchange first because 5 can't be taken from 3.
    QTest::newRow("Form23 70 - 30") << "Form23" << byColumns(0, 0, 7, 3) << "0049" << false;
    QTest::newRow("Form24 45 - 15") << "Form24" << wholeAndPart(45, 15) << "0061" << false;
    QTest::newRow("Form24 23 - 15") << "Form24" << wholeAndPart(23, 15) << "0060" << true;
    QTest::newRow("Form24 43 - 8") << "Form24" << wholeAndPart(43, 8) << "0060" << true;
    QTest::newRow("Form24a 52 - 27") << "Form24a" << wholeAndPart(52, 27) << "0054" << true;
}

void TestColumns::unitsStep()
{
    QFETCH(QString, screen);
    QFETCH(Draws, draws);
    QFETCH(QString, key);
    QFETCH(bool, exchange);
    TestEnvironment env;
    Screen* s = openColumns(env, screen, draws);
    fillRows(s);
    QCOMPARE(step(s), GetText(key));
    // A missing tens digit leaves its box empty.
    QCOMPARE(caption(s, "Eda2"), caption(s, "Lda2"));
    // Read with a null check, since a screen that never regroups may have no tile. A missing tile
    // and a hidden one both count as no exchange.
    QWidget* tile = s->get<QWidget>(u"CambioUp");
    QCOMPARE(tile && tile->isVisible(), exchange);
    // Exactly one thing is open at this point: the tile if an exchange is due, else the units box.
    // The tens box stays closed in either case.
    QCOMPARE(box(s, "Eur")->isEnabled(), !exchange);
    QVERIFY(!box(s, "Edar")->isEnabled());
    if (exchange) {
        QCOMPARE(caption(s, "CambioUp"), QString());
        QCOMPARE(caption(s, "CambioUa"), QString());
    }
}

void TestColumns::emptyEnter_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<bool>("tens"); // Enter in Edar, after the units; else in Eur
    QTest::addColumn<bool>("accepted");

    // Enter on an empty box counts as 0 only where the column itself has nothing to work with. A
    // difference that happens to be 0, like the units of 45 - 15, must be written out.
    QTest::newRow("20 + 30: no units, empty reads 0")
        << "FormCol2" << wholeAndPart(50, 20) << false << true;
    QTest::newRow("38 + 45: units expected")
        << "FormCol2" << wholeAndPart(83, 38) << false << false;
    QTest::newRow("3 + 4: no tens, empty reads 0")
        << "FormCol1" << byColumns(7, 3, 0, 0) << true << true;
    QTest::newRow("38 + 45: tens expected") << "FormCol3" << wholeAndPart(83, 38) << true << false;
    QTest::newRow("70 - 30: minuend units 0") << "Form23" << byColumns(0, 0, 7, 3) << false << true;
    QTest::newRow("7 - 3: minuend tens 0") << "Form23" << byColumns(7, 3, 0, 0) << true << true;
    QTest::newRow("45 - 15: difference units 0, minuend units not")
        << "Form24" << wholeAndPart(45, 15) << false << false;
    QTest::newRow("23 - 15: difference tens 0, minuend tens not")
        << "Form24" << wholeAndPart(23, 15) << true << false;
    // The exchange turns the units of 20 into 10, so 10 - 3 = 7 is expected and leaving the box
    // empty is not an answer.
    QTest::newRow("20 - 13: minuend units 0, but 10 after the exchange")
        << "Form24a" << wholeAndPart(20, 13) << false << false;
}

void TestColumns::emptyEnter()
{
    QFETCH(QString, screen);
    QFETCH(Draws, draws);
    QFETCH(bool, tens);
    QFETCH(bool, accepted);
    TestEnvironment env;
    Screen* s = openColumns(env, screen, draws);
    fillRows(s);
    // True only for a subtraction waiting for its exchange. The tile of an addition is still
    // hidden here, and a screen may have none, hence the null check first.
    if (label(s, "CambioUp") && caption(s, "CambioUp").isEmpty() &&
        label(s, "CambioUp")->isVisible())
        moveTile(s);
    const int row1 = digit(s, "Lda1") * 10 + digit(s, "Lu1");
    const int row2 = digit(s, "Lda2") * 10 + digit(s, "Lu2");
    const int result = isAddition(screen) ? row1 + row2 : row1 - row2;
    if (tens) {
        // An addition expects the whole sum of the units, 13 for 38 + 45. A subtraction expects
        // the last digit of the result, 8 for 23 - 15.
        const int units = isAddition(screen) ? digit(s, "Lu1") + digit(s, "Lu2") : result % 10;
        typeAnswer(box(s, "Eur"), QString::number(units));
        // After the units of an addition with a carry the tile shows 1 and has to be moved before
        // the tens box opens. The tile of a subtraction was already moved and shows -1, so it is
        // left alone.
        if (caption(s, "CambioUp") == "1")
            moveTile(s);
        QVERIFY(box(s, "Edar")->isEnabled());
    }
    TextBoxControl* answer = box(s, tens ? "Edar" : "Eur");
    const QString before = step(s);
    releaseEnter(answer);
    // An empty Enter is never counted as wrong. When refused it changes nothing: the box stays
    // open with the focus and the instruction is the same.
    QCOMPARE(wrongCount(), 0);
    QCOMPARE(!answer->isEnabled(), accepted);
    if (!accepted) {
        QCOMPARE(step(s), before);
        QVERIFY(answer->hasFocus());
    } else if (tens) {
        QCOMPARE(rightCount(), 1);
        QCOMPARE(caption(s, "Lris"), ' ' + QString::number(result));
    } else {
        QVERIFY(box(s, "Edar")->hasFocus());
    }
}

void TestColumns::carry_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("FormCol2 38 + 45") << "FormCol2"
                                      << "0013" << 38 << 45;
    QTest::newRow("FormCol3 38 + 45") << "FormCol3"
                                      << "0063" << 38 << 45;
    // The units make exactly ten: a 0 stays in the box and the ten is carried all the same.
    QTest::newRow("FormCol2 37 + 23") << "FormCol2"
                                      << "0013" << 37 << 23;
    QTest::newRow("FormCol3 37 + 23") << "FormCol3"
                                      << "0063" << 37 << 23;
}

void TestColumns::carry()
{
    QFETCH(QString, screen);
    QFETCH(QString, key);
    QFETCH(int, first);
    QFETCH(int, second);
    const int sum = first + second;
    const int unitsSum = first % 10 + second % 10;
    // The carried ten is already included: for 38 + 45 the tens are 3 + 4 + 1 = 8, and for 37 + 23
    // they are 3 + 2 + 1 = 6.
    const int tensSum = first / 10 + second / 10 + 1;
    TestEnvironment env;
    Screen* s = openColumns(env, screen, wholeAndPart(sum, first));
    fillRows(s);
    TextBoxControl* units = box(s, "Eur");
    TextBoxControl* tens = box(s, "Edar");
    LabelControl* up = label(s, "CambioUp");
    LabelControl* at = label(s, "CambioUa");

    // The units digit alone is not the sum of the units.
    const QString unitsDigit = QString::number(unitsSum % 10);
    // For 38 + 45 this types 3 instead of 13. It counts as wrong, the box keeps the text and the
    // focus, and the carry must not appear, as that would give the answer away.
    typeAnswer(units, unitsDigit);
    QCOMPARE(wrongCount(), 1);
    QVERIFY(units->isEnabled());
    QVERIFY(units->hasFocus());
    QCOMPARE(units->text(), unitsDigit);
    QVERIFY(!up->isVisible());

    // Typed keys are added to what the box holds, so the wrong answer is cleared first, here and
    // before the tens.
    units->clear();
    typeAnswer(units, QString::number(unitsSum));
    QCOMPARE(wrongCount(), 1);
    QVERIFY(!units->isEnabled());
    // On the right answer 13 the box keeps only the 3 and locks, while the ten moves to the tile
    // as a 1. The wrong count stays at 1.
    QCOMPARE(units->text(), ' ' + unitsDigit);
    QVERIFY(up->isVisible());
    QVERIFY(at->isVisible());
    QCOMPARE(caption(s, "CambioUp"), QStringLiteral("1"));
    QCOMPARE(caption(s, "CambioUa"), QString());
    QCOMPARE(step(s), GetText(key));
    QVERIFY(!tens->isEnabled());
    QCOMPARE(up->cursor().shape(), Qt::PointingHandCursor);
    // The tile is what the keyboard moves next.
    QVERIFY(up->hasFocus());

    // The carry onto a digit box is refused; onto the top of the tens column it moves.
    dragWithMouse(up, label(s, "Eda1"));
    QCOMPARE(caption(s, "Eda1"), ' ' + QString::number(first / 10));
    QVERIFY(!tens->isEnabled());
    moveTile(s);
    QCOMPARE(caption(s, "CambioUa"), QStringLiteral("1"));
    QCOMPARE(caption(s, "CambioUp"), QString());
    QCOMPARE(step(s), text("0008"));
    QVERIFY(tens->isEnabled());
    QVERIFY(tens->hasFocus());
    QVERIFY(up->isVisible());
    QVERIFY(at->isVisible());

    // The empty tile dropped again changes nothing: the tens expected are still the same.
    moveTile(s);
    QCOMPARE(caption(s, "CambioUa"), QStringLiteral("1"));
    QCOMPARE(caption(s, "CambioUp"), QString());
    // One too many, then one too few: 9 and 7 where 8 is due. The second is what a forgotten carry
    // gives, and it must be refused although the 1 stands above the column.
    typeAnswer(tens, QString::number(tensSum + 1));
    QCOMPARE(wrongCount(), 2);
    QVERIFY(tens->hasFocus());
    tens->clear();
    typeAnswer(tens, QString::number(tensSum - 1));
    QCOMPARE(wrongCount(), 3);
    tens->clear();
    typeAnswer(tens, QString::number(tensSum));
    QCOMPARE(rightCount(), 1);
    QCOMPARE(caption(s, "Lris"), ' ' + QString::number(sum));
    QVERIFY(!tens->isEnabled());
    auto* frame = qobject_cast<ExerciseFrame*>(s);
    QVERIFY(frame->nextButton()->isEnabled());
    // Enter goes on from here.
    QVERIFY(frame->nextButton()->hasFocus());
    QVERIFY(s->get<QWidget>(u"ComandoIconaSi")->isVisible());
}

void TestColumns::exchange_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QStringList>("keys"); // exchange made, units right
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("result");

    // The exchange makes 13 of the 3 units, so 13 - 5 = 8 and the tens are 2 - 1 - 1 = 0. The 0 is
    // typed, but the result is written without it.
    QTest::newRow("Form24 23 - 15") << "Form24" << wholeAndPart(23, 15)
                                    << QStringList{"0055", "0057"} << QStringList{"8", "0"} << " 8";
    QTest::newRow("Form24 43 - 8") << "Form24" << wholeAndPart(43, 8) << QStringList{"0055", "0057"}
                                   << QStringList{"5", "3"} << " 35";
    QTest::newRow("Form24a 52 - 27")
        << "Form24a" << wholeAndPart(52, 27) << QStringList{"0049", "0051"} << QStringList{"5", "2"}
        << " 25";
}

void TestColumns::exchange()
{
    QFETCH(QString, screen);
    QFETCH(Draws, draws);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, answers);
    QFETCH(QString, result);
    TestEnvironment env;
    Screen* s = openColumns(env, screen, draws);
    fillRows(s);
    TextBoxControl* units = box(s, "Eur");
    QVERIFY(!units->isEnabled());

    // Only the tile makes the exchange.
    dragWithMouse(label(s, "Lu1"), label(s, "CambioUa"));
    // A digit of row 1 dropped where the tile belongs leaves the place empty, so the exchange
    // can't be made with the wrong thing.
    QCOMPARE(caption(s, "CambioUa"), QString());
    moveTile(s);
    QCOMPARE(caption(s, "CambioUa"), QStringLiteral("1"));
    // The two captions show both sides of the exchange: -1 for the ten taken away, 1 for the ten
    // given to the units. Only now does the units box open.
    QCOMPARE(caption(s, "CambioUp"), QStringLiteral("-1"));
    QCOMPARE(step(s), GetText(keys[0]));
    QVERIFY(units->isEnabled());
    QVERIFY(units->hasFocus());
    QCOMPARE(units->text(), QString());

    // A second exchange changes nothing: the box is not emptied, the step stays.
    typeKeys(units, QStringLiteral("4"));
    moveTile(s);
    QCOMPARE(units->text(), QStringLiteral("4"));
    QCOMPARE(caption(s, "CambioUp"), QStringLiteral("-1"));
    QCOMPARE(step(s), GetText(keys[0]));

    units->clear();
    typeAnswer(units, answers[0]);
    QCOMPARE(step(s), GetText(keys[1]));
    TextBoxControl* tens = box(s, "Edar");
    QVERIFY(tens->hasFocus());
    typeAnswer(tens, answers[1]);
    QCOMPARE(caption(s, "Lris"), result);
    QCOMPARE(rightCount(), 1);
    // Neither the refused drag nor the second exchange may have counted as a mistake.
    QCOMPARE(wrongCount(), 0);
    // The tiles stay shown until the next question.
    QVERIFY(label(s, "CambioUp")->isVisible());
    QVERIFY(label(s, "CambioUa")->isVisible());
}

void TestColumns::typedBoxes_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    auto row = [](const char* screen, const char* name, const char* typed, const char* kept) {
        QTest::addRow("%s %s, typed %s", screen, name, typed)
            << QString(screen) << QString(name) << QString(typed) << QString(kept);
    };
    // FormCol1 never carries, so one character is enough for its units. FormCol2 needs two for
    // sums such as 13. The addition boxes take letters, the subtraction boxes skip everything but
    // digits.
    row("FormCol1", "Eur", "a12", "a");  // one character, any
    row("FormCol2", "Eur", "a12", "a1"); // two
    row("FormCol3", "Edar", "x12", "x");
    row("Form23", "Eur", "a 12", "1"); // one digit
    row("Form24a", "Edar", "-,7", "7");
}

void TestColumns::typedBoxes()
{
    QFETCH(QString, screen);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    TestEnvironment env;
    // No draws are queued for the question, as its numbers don't matter here: only the limits of
    // the box are tested.
    Screen* s = openColumns(env, screen, {});
    auto* answer = s->get<TextBoxControl>(name);
    // The answer boxes are closed until the rows are complete. Opening this one by hand saves
    // playing the exercise up to that point.
    answer->setEnabled(true);
    typeKeys(answer, typed);
    QCOMPARE(answer->text(), kept);
}

void TestColumns::lockedAnswersReadable()
{
    TestEnvironment env;
    Screen* s = openColumns(env, QStringLiteral("FormCol2"), wholeAndPart(83, 38));
    fillRows(s);
    // 38 + 45 is played to the end, because both answer boxes lock only once they have been
    // answered correctly.
    typeAnswer(box(s, "Eur"), QStringLiteral("13"));
    moveTile(s);
    typeAnswer(box(s, "Edar"), QStringLiteral("8"));
    for (const auto& [name, colour] :
         {std::pair{"Eur", QColor(0x0000FF)}, {"Edar", QColor(0xFF0000)}}) {
        TextBoxControl* answer = box(s, name);
        QVERIFY(!answer->isEnabled());
        const QPalette colours = answer->palette();
        // The colours are read for the Disabled group, as a style may otherwise grey out a locked
        // box and make the digit hard to read.
        QCOMPARE(colours.color(QPalette::Disabled, QPalette::Base), colour);
        QCOMPARE(colours.color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));
        // The digit is drawn in white on the box's own colour.
        const QImage drawn = answer->grab(answer->rect().adjusted(4, 4, -4, -4)).toImage();
        int white = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                white += qGray(drawn.pixel(x, y)) > 200 ? 1 : 0;
        }
        QVERIFY2(white > 30, name);
    }
}

void TestColumns::nextQuestion_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<Draws>("next");
    // For an addition the next question takes a background draw first, here number 5 of 18, then
    // the two for 5 + 23. The subtraction keeps its colour and takes only the two.
    QTest::newRow("FormCol2: a new background")
        << "FormCol2" << wholeAndPart(83, 38) << (Draws{drawFor(5, 18)} + wholeAndPart(28, 5));
    QTest::newRow("Form24: the design background")
        << "Form24" << wholeAndPart(23, 15) << wholeAndPart(43, 8);
}

void TestColumns::nextQuestion()
{
    QFETCH(QString, screen);
    QFETCH(Draws, draws);
    QFETCH(Draws, next);
    TestEnvironment env;
    Screen* s = openColumns(env, screen, draws);
    const QColor first = s->background();
    // The first colour belongs to the 0.0 that openColumns queues for additions. Subtractions have
    // a fixed one.
    QCOMPARE(first, QColor(isAddition(screen) ? 0xFFC0C0 : 0x00FFFF));
    fillRows(s);
    const QString row1 = caption(s, "Lda1") + caption(s, "Lu1");
    // Only the subtraction shows its tile this early, for the exchange. The addition moves it
    // after the units, once there is a carry.
    if (label(s, "CambioUp")->isVisible())
        moveTile(s);
    const bool addition = isAddition(screen);
    typeAnswer(box(s, "Eur"), addition ? "13" : "8");
    if (addition)
        moveTile(s);
    typeAnswer(box(s, "Edar"), addition ? "8" : "0");
    QCOMPARE(rightCount(), 1);
    // Solved: the step text no longer asks for the tens but points to "avanti".
    QCOMPARE(step(s), text("0074"));

    // Queued only now, just before the click that makes the new question, so the draws can't be
    // taken by anything earlier.
    pushDraws(env.random(), next);
    clickButton(s, u"BottoneAvanti");
    QCOMPARE(s->background(), QColor(addition ? 0xFFFFC0 : 0x00FFFF));
    // Row 1 is compared as a whole, since a single digit could be the same in both questions.
    QVERIFY(caption(s, "Lda1") + caption(s, "Lu1") != row1);
    // Everything from the solved question must be gone: digits, result, answers and tiles. The
    // button for the next question is closed again until this one is solved.
    for (const char* name : {"Eda1", "Eu1", "Eda2", "Eu2", "Lris"})
        QCOMPARE(caption(s, name), QString());
    for (const char* name : {"Eur", "Edar"}) {
        QVERIFY(!box(s, name)->isEnabled());
        QCOMPARE(box(s, name)->text(), QString());
    }
    QVERIFY(!label(s, "CambioUp")->isVisible());
    QVERIFY(!label(s, "CambioUa")->isVisible());
    QVERIFY(!qobject_cast<ExerciseFrame*>(s)->nextButton()->isEnabled());
    QCOMPARE(step(s), text(addition ? "0009" : "0058"));
    // The yes-icon of the last answer stays until the next answer.
    QVERIFY(s->get<QWidget>(u"ComandoIconaSi")->isVisible());
}

void TestColumns::instructionsFit_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("keys");
    // The keys are written out here instead of being taken from the designs, so a step that loses
    // its text shows up by its key. The three additions share one list, though a single screen
    // need not use all of it.
    const QStringList additions = {"0008", "0009", "0010", "0011", "0013", "0063", "0074"};
    const QList<std::pair<const char*, QStringList>> screens = {
        {"FormCol1", additions},
        {"FormCol2", additions},
        {"FormCol3", additions},
        {"Form23", {"0046", "0047", "0048", "0049", "0074"}},
        {"Form24", {"0055", "0057", "0058", "0059", "0060", "0061", "0074"}},
        {"Form24a", {"0049", "0051", "0052", "0053", "0054", "0074"}},
    };
    for (const QString& language : shippedLanguageNames()) {
        for (const auto& [screen, keys] : screens)
            QTest::addRow("%s %s", screen, qPrintable(language)) << screen << language << keys;
    }
}

void TestColumns::instructionsFit()
{
    QFETCH(QString, screen);
    QFETCH(QString, language);
    QFETCH(QStringList, keys);
    TestEnvironment env;
    env.useShippedLanguages(language);
    languageState().CurrentLanguage = language;
    followCurrentLanguage();
    // The smallest display leaves the least room for the label. It is set before opening, so the
    // screen is laid out for it from the start.
    setDisplaySizeTwips(QSizeF(800, 600) * kTwipsPerPixel);
    Screen* s = openTestScreen(screen);
    auto* instruction = s->get<LabelControl>(u"Label3");
    const QRect room = instruction->contentsRect();
    for (const QString& key : keys) {
        const QString shown = GetText(key);
        // Checked by itself, since an empty text would need no room and pass the measurement
        // below.
        QVERIFY2(!shown.isEmpty(), qPrintable(key));
        // The text is measured with the label's own font, alignment and wrapping, without being
        // shown in it. Text that is too long grows in height, a word that is too long in width.
        const QRect needed = instruction->fontMetrics().boundingRect(
            room, int(instruction->alignment()) | Qt::TextWordWrap, shown);
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("%1: %2").arg(key, shown)));
    }
}

QTEST_MAIN(TestColumns)
#include "test_columns.moc"
