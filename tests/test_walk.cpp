// Walks through every built screen the way a child would: from the main menu to its submenu,
// into the screen, one wrong and one right answer, reset, information, exit No then Yes, and
// back to the main menu.

#include "TestSupport.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "app/SubMenu.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/LeadingNumber.h"
#include "lang/Catalogue.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "words/NumberToWords.h"

#include <QAction>
#include <QTest>
#include <algorithm>

namespace {

// How to answer the question a screen is showing. Both actions hold plain pointers to the screen
// or its controls, so they must not run after it is gone. An Answer left empty tells the caller
// that the screen is unknown.
struct Answer {
    std::function<void()> right;
    std::function<void()> wrong;
};

// Types into one text box. The expected text is a function, called when the action runs, so it
// fits the question shown then and not the one shown when the Answer was made. Without a wrongText
// the wrong answer is the expected number plus one: "7" gives "8". Answers in words pass a text of
// their own, as they hold no digits to add to.
Answer typed(Screen* screen, std::function<QString()> expected, QString wrongText = {},
             QStringView boxName = u"Text1")
{
    auto* box = screen->get<TextBoxControl>(boxName);
    return {[box, expected] {
                box->clear();
                typeAnswer(box, expected());
            },
            [box, expected, wrongText] {
                box->clear();
                typeAnswer(box, wrongText.isEmpty() ? QString::number(LeadingNumber(expected()) + 1)
                                                    : wrongText);
            }};
}

// Clicks the button of the Numero array whose index is the target. The wrong click is the next
// cell, and the remainder keeps it within 0 to 99: after 99 comes 0.
Answer cellClick(Screen* screen, std::function<int()> target)
{
    return {[screen, target] { clickButton(screen, u"Numero", target()); },
            [screen, target] { clickButton(screen, u"Numero", (target() + 1) % 100); }};
}

// The number the red tick without a label stands for, read off the line itself.
QString askedTickNumber(Screen* screen)
{
    // Number of the first tick, worked out from a labelled one: a visible label 10 showing 30
    // gives 30 - 10 = 20. If the red tick without a label is then number 13, the answer is 20 + 13
    // = 33.
    int start = 0;
    int asked = -1;
    for (int k = 0; k < 21; ++k) {
        auto* label = screen->get<QWidget>(u"Label3", k);
        if (label->isVisible())
            start = captionOf(screen, u"Label3", k).trimmed().toInt() - k;
        else if (screen->get<LineControl>(u"Line2", k)->colour() == QColor(0xFF0000))
            asked = k;
    }
    return QString::number(start + asked);
}

// Clicks the numbers in ascending or descending order. The descending order is a wrong answer only
// when the numbers are not all equal, which everyBuiltScreen sees to beforehand.
void orderNumbers(Screen* screen, bool ascending)
{
    // The pairs are collected before the first click, so a button that changes while the clicks go
    // on does not disturb the order. Equal numbers are sorted by their index.
    std::vector<std::pair<int, int>> buttons;
    for (int i = 0; i < 8; ++i) {
        auto* button = screen->get<QPushButton>(u"ComandoNumero", i);
        if (button->isVisible() && button->isEnabled())
            buttons.emplace_back(button->text().toInt(), i);
    }
    std::sort(buttons.begin(), buttons.end());
    if (!ascending)
        std::reverse(buttons.begin(), buttons.end());
    for (const auto& [number, index] : buttons)
        clickButton(screen, u"ComandoNumero", index);
}

// The number put on the abacus with the left button on the wire buttons, then confirmed;
// empty wires are always wrong, since the number asked is never 0.
Answer abacusBeads(Screen* screen)
{
    // One press for each bead: for 47, four on Bot_da and seven on Bot_u.
    auto putOn = [screen](QStringView wire, int beads) {
        for (int i = 0; i < beads; ++i)
            QTest::mousePress(screen->get<QWidget>(wire), Qt::LeftButton);
    };
    return {[screen, putOn] {
                // Starts from empty wires, so beads from an earlier attempt are not added to
                // these.
                clickButton(screen, u"Bot_ricomincia");
                putOn(u"Bot_da", appState().CurrentNumber / 10);
                putOn(u"Bot_u", appState().CurrentNumber % 10);
                clickButton(screen, u"BottoneConferma");
            },
            [screen] {
                clickButton(screen, u"Bot_ricomincia");
                clickButton(screen, u"BottoneConferma");
            }};
}

// The rods and units of the number built with "Decine" and "Unità", then "Conferma".
Answer built(Screen* screen)
{
    // 34 takes three clicks on the tens and four on the units. With 0 both loops are skipped and
    // an empty construction is confirmed, which is the wrong answer as long as the number asked is
    // not 0.
    auto build = [screen](int number) {
        clickButton(screen, u"BottoneRicomincia");
        for (int i = 0; i < number / 10; ++i)
            clickButton(screen, u"BottoneDecine");
        for (int i = 0; i < number % 10; ++i)
            clickButton(screen, u"BottoneUnita");
        clickButton(screen, u"BottoneConferma");
    };
    return {[build] { build(appState().CurrentNumber); }, [build] { build(0); }};
}

// The result of the operation written in EtNumero, " a +  b = " or " a -  b = ".
QString operationResult(Screen* screen)
{
    const QString operation = captionOf(screen, u"EtNumero");
    const bool plus = operation.contains('+');
    // " 12 +  5 = " splits into " 12 " and "  5 = "; the second part is then cut at the equals
    // sign, giving 12 + 5 = 17.
    const QStringList numbers = operation.split(plus ? '+' : '-');
    const int first = numbers.value(0).trimmed().toInt();
    const int second = numbers.value(1).section('=', 0, 0).trimmed().toInt();
    return QString::number(plus ? first + second : first - second);
}

QWidget* widget(Screen* screen, const char* name)
{
    return screen->get<QWidget>(QString::fromLatin1(name));
}

// An empty tens label converts to 0, so a number of one digit needs no special case.
int writtenNumber(Screen* screen, const char16_t* tens, const char16_t* units)
{
    return captionOf(screen, tens).trimmed().toInt() * 10 +
           captionOf(screen, units).trimmed().toInt();
}

// Drags the carry or the exchange tile when it waits with the caption given.
void moveTileShowing(Screen* screen, const QString& caption)
{
    // Does nothing unless the tile is visible with exactly this caption, so columnAnswer can call
    // it without first working out whether the sum has a carry or an exchange.
    QWidget* tile = widget(screen, "CambioUp");
    if (tile && tile->isVisible() && captionOf(screen, u"CambioUp") == caption)
        dragWithMouse(tile, widget(screen, "CambioUa"));
}

// The digits dragged into the column with the mouse, as a child does, and the exchange made
// where a subtraction needs it; then the units answer, wrong or right, and for the right one
// the carry and the tens.
Answer columnAnswer(Screen* screen)
{
    // The name decides the operation: the screens starting with FormCol add, the others sent here
    // subtract.
    const bool addition = screen->objectName().startsWith("FormCol");
    auto result = [screen, addition] {
        const int row1 = writtenNumber(screen, u"Lda1", u"Lu1");
        const int row2 = writtenNumber(screen, u"Lda2", u"Lu2");
        return addition ? row1 + row2 : row1 - row2;
    };
    // An addition gives the whole sum of the units, not cut to one digit: 27 + 15 gives 12, and
    // the tens typed later are 42 / 10 = 4. A subtraction gives the last digit of the result: 42 -
    // 15 = 27 gives 7.
    auto units = [screen, addition, result] {
        return addition ? captionOf(screen, u"Lu1").trimmed().toInt() +
                              captionOf(screen, u"Lu2").trimmed().toInt()
                        : result() % 10;
    };
    auto fill = [screen] {
        for (const auto& [digit, box] :
             {std::pair{"Lda1", "Eda1"}, {"Lu1", "Eu1"}, {"Lda2", "Eda2"}, {"Lu2", "Eu2"}}) {
            // A number of one digit leaves its tens label empty, and there is nothing to drag.
            if (!captionOf(screen, QString::fromLatin1(digit)).isEmpty())
                dragWithMouse(widget(screen, digit), widget(screen, box));
        }
        moveTileShowing(screen, QString());
    };
    auto* unitsBox = screen->get<TextBoxControl>(u"Eur");
    auto* tensBox = screen->get<TextBoxControl>(u"Edar");
    // The right answer does not drag the digits itself: it counts on the wrong one having run
    // first and filled the column. The carry is moved between the units and the tens, as in a sum
    // written by hand.
    return {[=] {
                unitsBox->clear();
                typeAnswer(unitsBox, QString::number(units()));
                moveTileShowing(screen, QStringLiteral("1"));
                typeAnswer(tensBox, QString::number(result() / 10));
            },
            [=] {
                fill();
                // Never equal to the right units: 7 gives 8, 9 gives 0, and a sum of 12 gives 3.
                typeAnswer(unitsBox, QString::number((units() + 1) % 10));
            }};
}

// Chooses the way to answer by the screen's name. The order of the tests matters: Form100Ricon,
// Form100Trova and Form100c must be met before the general Form100 prefix, which would take them
// too. The state is captured by reference, so each answer uses the values of the moment.
Answer answerFor(Screen* screen)
{
    const QString name = screen->objectName();
    const AppState& state = appState();
    if (name == "FormScri" || name == "Form100Ricon")
        return typed(screen, [&state] { return QString::number(state.CurrentNumber); });
    if (name == "FormScri2")
        return typed(
            screen, [&state] { return NumberToWords(state.CurrentNumber, 1); },
            QStringLiteral("NIENTE"));
    if (name == "Form999x")
        return built(screen);
    if (name == "Form999y")
        return typed(screen, [&state] { return QString::number(state.CurrentNumber); });
    if (name == "Form999z")
        return typed(
            screen, [&state] { return NumberToWords(state.CurrentNumber, 1); },
            QStringLiteral("NIENTE"));
    if (name.startsWith("FormGraf"))
        return typed(
            screen, [screen] { return operationResult(screen); }, {}, u"Risultato");
    if (name.startsWith("FormGradi20"))
        return typed(screen, [screen] { return askedTickNumber(screen); });
    if (name == "FormMM") {
        auto sign = [screen] {
            const int left = captionOf(screen, u"EtNumero", 0).toInt();
            const int right = captionOf(screen, u"EtNumero", 1).toInt();
            // The index of the button to click: 0 for greater, 1 for less, 2 for equal. With 12
            // and 30 it is 1, and the wrong click goes to 2.
            return left > right ? 0 : left < right ? 1 : 2;
        };
        return {[screen, sign] { clickButton(screen, u"Comando", sign()); },
                [screen, sign] { clickButton(screen, u"Comando", (sign() + 1) % 3); }};
    }
    if (name == "FormOrd")
        return {[screen] { orderNumbers(screen, true); },
                [screen] { orderNumbers(screen, false); }};
    if (name == "Form100Trova")
        return cellClick(screen, [&state] { return int(state.CurrentNumber); });
    if (name == "Form100c")
        return cellClick(screen, [&state] {
            // In modes 2 and 4 the cell to find is SecondPart; in the others it is Whole.
            const bool tens = state.ExerciseMode == "2" || state.ExerciseMode == "4";
            return int(tens ? state.SecondPart : state.Whole);
        });
    if (name == "Form99a")
        return abacusBeads(screen);
    if (name == "Form99b")
        return typed(
            screen, [&state] { return QString::number(state.CurrentNumber); }, {}, u"TestoNumero");
    if (name == "Form99b1")
        return typed(
            screen, [&state] { return NumberToWords(state.CurrentNumber, 1); },
            QStringLiteral("NIENTE"), u"TestoNumero");
    if (name.startsWith("Form99c"))
        return typed(screen, [&state] { return QString::number(state.Whole); });
    if (name.startsWith("Form99d"))
        return typed(screen, [&state] { return QString::number(state.SecondPart); });
    if (name.startsWith("Form100"))
        return cellClick(screen, [&state] { return int(state.Whole); });
    if (name.startsWith("FormCol") || name.startsWith("Form2"))
        return columnAnswer(screen);
    // Both functions are empty here, and everyBuiltScreen fails with a message instead of calling
    // them.
    return {};
}

} // namespace

class TestWalk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyBuiltScreen_data();
    void everyBuiltScreen();
};

// Makes one row for each submenu entry that leads to an available screen, so a screen added to a
// submenu design is walked without a change here, provided answerFor knows it.
void TestWalk::everyBuiltScreen_data()
{
    QTest::addColumn<QString>("mainButton");
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("screen");
    const std::pair<const char*, const SubMenuDesign*> menus[] = {
        {"Command2", &graphicMenuDesign()}, {"Command3", &numbersMenuDesign()}};
    openTestScreen(QStringLiteral("FormAvvio")); // registers the screens
    closeAllScreens();
    for (const auto& [mainButton, design] : menus) {
        for (const SubMenuEntry& entry : design->entries) {
            const QString target = QString::fromLatin1(entry.target);
            // An entry for FormMenu leads back to the main menu and has no question to answer.
            if (target == "FormMenu" || !isScreenAvailable(target))
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(design->name, entry.name)))
                << QString::fromLatin1(mainButton) << QString::fromLatin1(entry.name) << target;
        }
    }
}

// Each step starts from the screen the one before left open, so the order is fixed. The wrong
// answer comes before the right one because columnAnswer needs it, and the counters are compared
// after each.
void TestWalk::everyBuiltScreen()
{
    QFETCH(QString, mainButton);
    QFETCH(QString, menuButton);
    QFETCH(QString, screen);
    TestEnvironment env;
    env.startLikeTheProgram();
    const AppState& state = appState();

    Screen* main = openTestScreen(QStringLiteral("FormMenu"));
    QVERIFY(main);
    clickButton(main, mainButton);
    Screen* submenu = shownScreen();
    QVERIFY(submenu);
    // Only the name is kept, for the comparison after the exit, so the check does not depend on
    // the same submenu object being still there.
    const QString submenuName = submenu->objectName();
    if (screen == "FormOrd") {
        // Numbers that are not all equal, so a wrong order exists; the load draws a question
        // of its own before the first one.
        pushOrdering(env, {0, 0, 0, 0, 0, 0, 0});
        pushOrdering(env, {41, 7, 41, 93, 0, 58, 12});
    }
    clickButton(submenu, menuButton);
    auto* exercise = qobject_cast<ExerciseFrame*>(shownScreen());
    QVERIFY(exercise);
    QCOMPARE(exercise->objectName(), screen);
    // The size in pixels is turned into twips before it is compared.
    QCOMPARE(exercise->frameGeometry().size() * kTwipsPerPixel, QSize(15360, 11520));

    const Answer answer = answerFor(exercise);
    QVERIFY2(answer.right, "the walk does not know how to answer this screen");
    answer.wrong();
    QCOMPARE(state.WrongCount, std::int16_t(1));
    QCOMPARE(captionOf(exercise, u"EtichettaErrati"), QStringLiteral(" 1"));
    answer.right();
    QCOMPARE(state.CorrectCount, std::int16_t(1));
    QCOMPARE(captionOf(exercise, u"EtichettaEsatti"), QStringLiteral(" 1"));
    QVERIFY(exercise->get<QWidget>(u"ComandoIconaSi")->isVisible());
    // A number line goes on only after five right answers.
    QCOMPARE(exercise->nextButton()->isEnabled(), !screen.startsWith("FormGradi20"));

    exercise->get<QAction>(u"MenuAzzera")->trigger();
    // A reset counter shows "0" without the leading space that a counted " 1" has.
    QCOMPARE(captionOf(exercise, u"EtichettaEsatti"), QStringLiteral("0"));
    QCOMPARE(captionOf(exercise, u"EtichettaErrati"), QStringLiteral("0"));
    QCOMPARE(state.CorrectCount, std::int16_t(0));
    QCOMPARE(state.WrongCount, std::int16_t(0));
    // Boxes may have been recorded before this point, so the check is for one more and not for a
    // fixed number.
    const std::size_t boxes = env.dialogs().boxes.size();
    exercise->get<QAction>(u"MenuInformazioni")->trigger();
    QCOMPARE(env.dialogs().boxes.size(), boxes + 1);
    QCOMPARE(env.dialogs().boxes.back().icon, Dialogs::Icon::Information);

    QAction* exit = exercise->get<QAction>(u"mnuEsci");
    exit->trigger(); // unscripted: No
    QCOMPARE(shownScreen(), exercise);
    // Scripts a Yes for the next question; it must be in place before the exit is triggered again.
    env.dialogs().answers.push_back(true);
    exit->trigger();
    Screen* back = shownScreen();
    QVERIFY(back);
    QCOMPARE(back->objectName(), submenuName);
    // The last step takes the submenu's own way back to the main menu.
    clickButton(back, u"Command1");
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenu"));
}

QTEST_MAIN(TestWalk)
#include "test_walk.moc"
