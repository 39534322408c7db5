// Every exercise screen played with the keyboard alone, as a child who cannot use a mouse:
// from the main menu into the screen by Tab and Space, a wrong answer and a right one, then out
// through the menu bar (Alt, the arrows, Enter) and the Yes of the exit question.

#include "KeyboardSupport.h"
#include "TestSupport.h"

#include "app/Startup.h"
#include "frame/AnswerPad.h"
#include "frame/AppState.h"
#include "ui/ControlText.h"
#include "ui/Screen.h"

#include <QAction>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

namespace {

// The keys of one answer, separated by spaces:
//   >Name, >Name(3)   Tab until the control has the focus
//   @Name(3)          the arrows (Right) until it has the focus, inside a drawing
//   #47               Tab to the table, then the arrows to cell 47
//   space, space*4, enter
//   =text             the text typed, key by key
struct KeyPlay {
    const char* menu;  // on the main menu: Command2 graphic, Command3 numbers only
    const char* entry; // on that menu
    const char* screen;
    const char* mode; // ExerciseMode the entry stores, or nullptr
    Draws draws;      // from the screen's load on
    const char* wrong;
    const char* right;
    // What has the focus after the right answer, so that Enter does what comes next: "avanti"
    // unless named.
    const char* next = "BottoneAvanti";
};

constexpr double kColour = 0.0;

Draws ordering(std::initializer_list<int> numbers)
{
    // The load makes a question of seven zeros before the one played.
    Draws draws = {kColour};
    for (int i = 0; i < 7; ++i)
        draws << drawFor(0, 100);
    draws << kColour;
    for (const int n : numbers)
        draws << drawFor(n, 100);
    return draws;
}

// clang-format off
const KeyPlay kPlays[] = {
    // Rods: the number 37 built with Decine and Unità, or read; a sum built, exchanged, typed.
    {"Command2", "Command2", "Form999x", nullptr, {kColour, drawFor(0, 99), kColour, drawFor(36, 99)},
     ">BottoneConferma space",
     ">BottoneDecine space*3 >BottoneUnita space*7 >BottoneConferma space"},
    {"Command2", "Command3", "Form999z", nullptr, {kColour, drawFor(0, 99), kColour, drawFor(19, 99)},
     "=dieci enter", "=venti enter"},
    {"Command2", "Command34", "Form999y", nullptr, {kColour, drawFor(0, 99), kColour, drawFor(36, 99)},
     "=36 enter", "=37 enter"},
    {"Command2", "Command10", "FormGraf1", nullptr,
     {kColour, drawFor(5, 10), drawFor(7, 10), drawFor(2, 5), drawFor(3, 7)},
     "=56 enter", ">BotDecine1 space*2 >BotUnita1 space*3 =57 enter"},
    {"Command2", "Command23", "FormGraf", nullptr, {kColour, drawFor(27, 79), drawFor(14, 37)},
     "=46 enter",
     ">BotDecine1 space >BotUnita1 space*9 >BotDecine2 space*2 >BotUnita2 space*8 >Cambio space "
     "=47 enter"},
    {"Command2", "Command14", "FormGraf2", nullptr, {kColour, drawFor(22, 79), drawFor(12, 32)},
     ">Command3D1 space =41 enter", "=42 enter"},
    {"Command2", "Command11", "FormGrafMeno1", nullptr,
     {kColour, drawFor(9, 10), drawFor(3, 10), drawFor(4, 9), drawFor(2, 3)},
     "=50 enter", "=51 enter"},
    // 42 - 17: four rods and two units, the last rod exchanged, a rod and seven units taken.
    {"Command2", "Command24", "FormGrafMeno", nullptr, {kColour, drawFor(22, 79), drawFor(12, 32)},
     "=24 enter",
     ">BotDecine1 space*4 >BotUnita1 space*2 >Cambio space >Decina1(0) space @Unita2(0) space*7 "
     "=25 enter"},
    {"Command2", "Command15", "FormGrafMeno2", nullptr, {kColour, drawFor(22, 79), drawFor(12, 32)},
     "=26 enter", "=25 enter"},
    // Number lines: the tick asked is 11 on the line from 10, 34 on the line from 30.
    // The next tick is asked: its answer goes into the box again.
    {"Command2", "Command12", "FormGradi20", nullptr, {0.0, drawFor(1, 21)}, "=12 enter", "=11 enter",
     "Text1"},
    {"Command2", "Command13", "FormGradi20bis", nullptr, {drawFor(30, 79), drawFor(10, 21), drawFor(4, 21)},
     "=35 enter", "=34 enter", "Text1"},
    // Abacus: 37 put on the wires; 47 and 20 read; sums and differences, one exchange each way.
    {"Command2", "Command4", "Form99a", nullptr, {kColour, drawFor(36, 99)},
     ">BottoneConferma space", ">Bot_da space*3 >Bot_u space*7 >BottoneConferma space"},
    {"Command2", "Command5", "Form99b1", nullptr, {kColour, drawFor(20, 99)}, "=venticinque enter",
     "=venti enter"},
    {"Command2", "Command35", "Form99b", nullptr, {kColour, drawFor(47, 99)}, "=4 enter", "=47 enter"},
    {"Command2", "Command8", "Form99c1", nullptr,
     {kColour, drawFor(5, 10), drawFor(7, 10), drawFor(2, 5), drawFor(3, 7)},
     "=75 enter", ">Bot_da space*5 >Bot_u space*7 =57 enter"},
    {"Command2", "Command20", "Form99c", nullptr, {kColour, drawFor(37, 89), drawFor(14, 37)},
     "=37 enter", ">Bot_da space*3 >Bot_u space*17 >BottoneCambio space =47 enter"},
    {"Command2", "Command17", "Form99c2", nullptr, {kColour, drawFor(37, 89), drawFor(14, 37)},
     "=48 enter", "=47 enter"},
    {"Command2", "Command9", "Form99d1", nullptr,
     {kColour, drawFor(9, 10), drawFor(3, 10), drawFor(5, 9), drawFor(1, 3)},
     "=52 enter", ">Bot_da space*9 >Bot_u space*3 >Command1 space*4 >Command2 space*2 =51 enter"},
    {"Command2", "Command25", "Form99d3", nullptr, {kColour, drawFor(32, 89), drawFor(20, 32)},
     "=35 enter", ">Bot_da space*4 >Bot_u space*2 >BottoneCambio space =25 enter"},
    {"Command2", "Command16", "Form99d", nullptr, {kColour, drawFor(32, 89), drawFor(20, 32)},
     "=15 enter", "=25 enter"},
    // The table: find 47, recognise 47, and the moves 50 + 4, 30 + 20, 30 + 20, 0 + 50, 50 - 4.
    {"Command2", "Command6", "Form100Trova", nullptr, {kColour, kColour, 0.475}, "#46 space",
     "#47 space"},
    {"Command2", "Command7", "Form100Ricon", nullptr, {kColour, kColour, 0.475}, "=74 enter",
     "=47 enter"},
    {"Command2", "Command30", "Form100a", nullptr, {0, 0, 0.5, 0.5}, "#50 space", "#54 space"},
    {"Command2", "Command29", "Form100b", nullptr, {0, 0.5, 0.5}, "#40 space", "#50 space"},
    {"Command2", "Command28", "Form100d", nullptr, {0, 0, 0.7, 0.5, 0.5}, "#31 space", "#50 space"},
    {"Command2", "Command18", "Form100", nullptr, {0, 0, 0.5, 0.0}, "#0 space", "#50 space"},
    {"Command2", "Command33", "Form100c", "1", {0, 0.5, 0.5}, "#54 space", "#46 space"},
    // Numbers only: 32 + 5, 20 in words, 42 > 17, seven numbers in order.
    {"Command3", "Command14", "FormScri", "8", {kColour, 27.5 / 88, 0.55}, "=36 enter", "=37 enter"},
    {"Command3", "Command36", "FormScri2", nullptr, {kColour, drawFor(19, 99)}, "=ventuno enter",
     "=venti enter"},
    {"Command3", "Command7", "FormMM", nullptr, {drawFor(41, 99), drawFor(16, 99), kColour},
     ">Comando(2) space", ">Comando(0) space"},
    {"Command3", "Command9", "FormOrd", nullptr, ordering({42, 7, 19, 88, 3, 61, 25}),
     ">ComandoNumero(3) space >ComandoNumero(5) space >ComandoNumero(0) space "
     ">ComandoNumero(6) space >ComandoNumero(2) space >ComandoNumero(1) space "
     ">ComandoNumero(4) space",
     ">ComandoNumero(4) space >ComandoNumero(1) space >ComandoNumero(2) space "
     ">ComandoNumero(6) space >ComandoNumero(0) space >ComandoNumero(5) space "
     ">ComandoNumero(3) space"},
    // Columns: each digit chosen with Space and dropped on its box with Space, the carry or the
    // exchange tile the same way. 23 + 34, 38 + 45 (twice), 57 - 23, 52 - 27 (twice).
    {"Command3", "Command21", "FormCol1", nullptr,
     {kColour, drawFor(7, 10), drawFor(3, 7), drawFor(5, 10), drawFor(2, 5)},
     ">Lda1 space >Eda1 space >Lu1 space >Eu1 space >Lda2 space >Eda2 space >Lu2 space >Eu2 space "
     "=8 enter",
     "=7 enter =5 enter"},
    {"Command3", "Command22", "FormCol3", nullptr, {kColour, drawFor(63, 79), drawFor(37, 83)},
     ">Lda1 space >Eda1 space >Lu1 space >Eu1 space >Lda2 space >Eda2 space >Lu2 space >Eu2 space "
     "=3 enter",
     "=13 enter >CambioUp space >CambioUa space =8 enter"},
    {"Command3", "Command20", "FormCol2", nullptr, {kColour, drawFor(63, 79), drawFor(37, 83)},
     ">Lda1 space >Eda1 space >Lu1 space >Eu1 space >Lda2 space >Eda2 space >Lu2 space >Eu2 space "
     "=12 enter",
     "=13 enter >CambioUp space >CambioUa space =8 enter"},
    {"Command3", "Command27", "Form23", nullptr,
     {drawFor(7, 10), drawFor(3, 7), drawFor(5, 10), drawFor(2, 5)},
     ">Lda1 space >Eda1 space >Lu1 space >Eu1 space >Lda2 space >Eda2 space >Lu2 space >Eu2 space "
     "=3 enter",
     "=4 enter =3 enter"},
    {"Command3", "Command26", "Form24a", nullptr, {drawFor(32, 79), drawFor(26, 52)},
     ">Lda1 space >Eda1 space >Lu1 space >Eu1 space >Lda2 space >Eda2 space >Lu2 space >Eu2 space "
     ">CambioUp space >CambioUa space =6 enter",
     "=5 enter =2 enter"},
    {"Command3", "Command5", "Form24", nullptr, {drawFor(32, 79), drawFor(26, 52)},
     ">Lda1 space >Eda1 space >Lu1 space >Eu1 space >Lda2 space >Eda2 space >Lu2 space >Eu2 space "
     ">CambioUp space >CambioUa space =5 enter =3 enter",
     "=2 enter"},
};
// clang-format on

QWidget* controlNamed(Screen* s, const QString& name)
{
    static const QRegularExpression indexed(QStringLiteral(R"(^(\w+)\((\d+)\)$)"));
    if (const QRegularExpressionMatch m = indexed.match(name); m.hasMatch())
        return s->get<QWidget>(m.captured(1), m.captured(2).toInt());
    return s->get<QWidget>(name);
}

// Tab to the table, then the arrows to the cell.
bool arrowToCell(Screen* s, int cell)
{
    for (int presses = 0; presses < 100 && focused() && focused()->objectName() != "Numero";
         ++presses)
        pressKey(s, Qt::Key_Tab);
    if (!focused() || focused()->objectName() != "Numero")
        pressKey(s, Qt::Key_Tab);
    for (int presses = 0; presses < 20 && focused() && focused()->objectName() == "Numero";
         ++presses) {
        const int at = controlIndex(focused());
        if (at == cell)
            return true;
        if (at / 10 != cell / 10)
            pressKey(s, at / 10 < cell / 10 ? Qt::Key_Down : Qt::Key_Up);
        else
            pressKey(s, at < cell ? Qt::Key_Right : Qt::Key_Left);
    }
    return focused() == s->get<QWidget>(u"Numero", cell);
}

bool arrowTo(Screen* s, const QWidget* target)
{
    for (int presses = 0; presses < 40 && focused() != target; ++presses)
        pressKey(s, Qt::Key_Right);
    return focused() == target;
}

// Plays the keys on the screen shown; false, with the key that failed, when one cannot be.
bool play(const QString& keys, QString& failed)
{
    for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
        Screen* s = shownScreen();
        failed = key;
        if (!s)
            return false;
        const QString name = key.mid(1);
        if (key.startsWith('>')) {
            if (!tabTo(s, controlNamed(s, name)))
                return false;
        } else if (key.startsWith('@')) {
            if (!arrowTo(s, controlNamed(s, name)))
                return false;
        } else if (key.startsWith('#')) {
            if (!arrowToCell(s, name.toInt()))
                return false;
        } else if (key.startsWith('=')) {
            typeOnKeyboard(s, name);
        } else {
            const int times = key.contains('*') ? key.section('*', 1).toInt() : 1;
            const Qt::Key code =
                key.startsWith(QLatin1String("space")) ? Qt::Key_Space : Qt::Key_Return;
            for (int i = 0; i < times; ++i)
                pressKey(s, code);
        }
    }
    return true;
}

// Alt opens the menu bar for the keyboard; the arrows go to the exit entry, Enter chooses it.
bool chooseExitByKeys(Screen* s)
{
    auto* bar = s->findChild<QMenuBar*>();
    pressKey(s, Qt::Key_Alt, Qt::AltModifier);
    for (int presses = 0; presses < 10 && bar->activeAction(); ++presses) {
        const QString name = bar->activeAction()->objectName();
        if (name.compare(QLatin1String("mnuEsci"), Qt::CaseInsensitive) == 0) {
            pressEnter(s);
            return true;
        }
        pressKey(s, Qt::Key_Right);
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(const KeyPlay*)

class TestKeysAlone : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyScreen_data();
    void everyScreen();
};

void TestKeysAlone::everyScreen_data()
{
    QTest::addColumn<const KeyPlay*>("play");
    QTest::addColumn<bool>("keysShown"); // the on-screen keys' choice on: they change nothing here
    for (const bool shown : {false, true}) {
        for (const KeyPlay& row : kPlays)
            QTest::addRow("%s%s", row.screen, shown ? " with the on-screen keys" : "")
                << &row << shown;
    }
}

void TestKeysAlone::everyScreen()
{
    QFETCH(const KeyPlay*, play);
    QFETCH(bool, keysShown);
    TestEnvironment env;
    env.startLikeTheProgram();
    appState().TouchPad = keysShown;
    const AppState& state = appState();
    QString failed;

    openTestScreen(QStringLiteral("FormMenu"));
    QVERIFY2(::play(QStringLiteral(">%1 space").arg(play->menu), failed), qPrintable(failed));
    QVERIFY(shownScreen());
    const QString menu = shownScreen()->objectName();
    for (const double r : play->draws)
        env.random().push(r);
    QVERIFY2(::play(QStringLiteral(">%1 space").arg(play->entry), failed), qPrintable(failed));
    Screen* exercise = shownScreen();
    QVERIFY(exercise);
    QCOMPARE(exercise->objectName(), QString::fromLatin1(play->screen));
    if (play->mode)
        QCOMPARE(state.ExerciseMode, QString::fromLatin1(play->mode));
    QCoreApplication::processEvents();
    const AnswerPad* pad = AnswerPad::of(exercise);
    QCOMPARE(pad && pad->isVisible(), keysShown && pad);

    QVERIFY2(::play(QString::fromUtf8(play->wrong), failed), qPrintable(failed));
    QCOMPARE(state.WrongCount, std::int16_t(1));
    QCOMPARE(captionOf(exercise, u"EtichettaErrati"), QStringLiteral(" 1"));
    QCOMPARE(state.CorrectCount, std::int16_t(0));
    QVERIFY2(::play(QString::fromUtf8(play->right), failed), qPrintable(failed));
    QCOMPARE(state.CorrectCount, std::int16_t(1));
    QCOMPARE(captionOf(exercise, u"EtichettaEsatti"), QStringLiteral(" 1"));
    QCOMPARE(state.WrongCount, std::int16_t(1));
    // Enter goes on, and counts nothing.
    QWidget* next = controlNamed(exercise, QString::fromLatin1(play->next));
    QCOMPARE(focused(), next);
    pressEnter(exercise);
    QCOMPARE(state.CorrectCount, std::int16_t(1));
    QCOMPARE(state.WrongCount, std::int16_t(1));
    if (next->objectName() == QLatin1String("BottoneAvanti"))
        QVERIFY(!next->isEnabled()); // the next question is there

    env.dialogs().answers.push_back(true);
    QVERIFY(chooseExitByKeys(exercise));
    QCOMPARE(env.dialogs().boxes.back().text, state.commonText(CommonText::ExitQuestion));
    Screen* back = shownScreen();
    QVERIFY(back);
    QCOMPARE(back->objectName(), menu);
    QCOMPARE(state.CorrectCount, std::int16_t(0));
    QCOMPARE(state.WrongCount, std::int16_t(0));
    QVERIFY2(::play(QStringLiteral(">Command1 space"), failed), qPrintable(failed));
    QCOMPARE(shownScreen()->objectName(), QStringLiteral("FormMenu"));
}

QTEST_MAIN(TestKeysAlone)
#include "test_keys_alone.moc"
