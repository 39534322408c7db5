// The keyboard and the focus: a click that builds the picture leaves the focus in the answer
// box, typing finds the one answer box, a wrong answer is replaced by what comes next, and an
// exchange animation lets nothing of the screen run, not even a swallowed click's focus or a
// shortcut, while what the child types stays in the box. An "&" of a caption is only shown.
// The focus is ringed wherever Tab takes it; the chooser, the check boxes and a drawing's
// shapes are worked with the keys.

#include "KeyboardSupport.h"
#include "RodsDraws.h"
#include "TestSupport.h"

#include "app/Startup.h"
#include "frame/AnswerPad.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/Feedback.h"
#include "frame/PadKey.h"
#include "lang/Catalogue.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/FocusMark.h"
#include "ui/Screen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace {

// The operation shown on the screens used here, as its question draws make it.
struct Question {
    const char* screen;
    Draws draws;
    const char* caption; // EtNumero or EtichettaNumero
    const char* answer;
};

// 19 + 28 and 42 - 17 need an exchange; 93 - 42 needs none.
const Question kRodsAddition = {"FormGraf", Draws{0.0} + fromTwenty(47, 19), " 19 +  28 = ", "47"};
const Question kRodsSubtraction = {"FormGrafMeno", Draws{0.0} + fromTwenty(42, 17),
                                   " 42 -  17 = ", "25"};
const Question kRodsPlainSubtraction = {"FormGrafMeno1", Draws{0.0} + withoutExchange(93, 42),
                                        " 93 -  42 = ", "51"};
const Question kRodsMixedAddition = {"FormGraf2", Draws{0.0} + fromTwenty(42, 17),
                                     " 17 +  25 = ", "42"};
const Question kAbacusAddition = {
    "Form99c", {0.0, drawFor(37, 89), drawFor(14, 37)}, " 19 +  28 = ", "47"};
const Question kAbacusSubtraction = {
    "Form99d", {0.0, drawFor(32, 89), drawFor(20, 32)}, " 42 -  17 = ", "25"};
const Question kAbacusPlainSubtraction = {
    "Form99d1",
    {0.0, drawFor(9, 10), drawFor(3, 10), drawFor(5, 9), drawFor(1, 3)},
    " 93 -  42 = ",
    "51"};

void pushDraws(TestEnvironment& env, const Draws& draws)
{
    for (const double r : draws)
        env.random().push(r);
}

QString operationOn(Screen* s)
{
    const QString rods = captionOf(s, u"EtNumero");
    return rods.isEmpty() ? captionOf(s, u"EtichettaNumero") : rods;
}

// The screen opened on its draws, in the language files of the folder, with the largest
// number 99 and the Italian number words.
Screen* openWithDraws(TestEnvironment& env, const QString& screen, const Draws& draws)
{
    readCommonTexts();
    appState().MaxNumber = 99;
    appState().WordsLanguage = QStringLiteral("1");
    pushDraws(env, draws);
    return openTestScreen(screen);
}

// The screen opened on the question, with the shipped languages.
Screen* openOn(TestEnvironment& env, const Question& question)
{
    env.useShippedLanguages();
    Screen* s = openWithDraws(env, QString::fromLatin1(question.screen), question.draws);
    if (s && operationOn(s) != QString::fromUtf8(question.caption))
        qWarning("the draws did not make %s", question.caption);
    return s;
}

// Every digit of a column screen's row dragged to its box with the mouse.
void fillRows(Screen* s)
{
    for (const auto& [digit, target] :
         {std::pair{u"Lda1", u"Eda1"}, {u"Lu1", u"Eu1"}, {u"Lda2", u"Eda2"}, {u"Lu2", u"Eu2"}})
        dragWithMouse(s->get<QWidget>(digit), s->get<QWidget>(target));
}

QWidget* control(Screen* s, const QString& name)
{
    static const QRegularExpression indexed(QStringLiteral(R"(^(\w+)\((\d+)\)$)"));
    if (const QRegularExpressionMatch m = indexed.match(name); m.hasMatch())
        return s->get<QWidget>(m.captured(1), m.captured(2).toInt());
    return s->get<QWidget>(name);
}

// Clicks with the mouse, separated by commas: "Name", "Name(3)", "Name*4".
void clickAll(Screen* s, const QString& clicks)
{
    for (const QString& click : clicks.split(',', Qt::SkipEmptyParts)) {
        const QString name = click.section('*', 0, 0);
        const int times = click.contains('*') ? click.section('*', 1).toInt() : 1;
        QWidget* target = control(s, name);
        QVERIFY2(target, qPrintable(name));
        for (int i = 0; i < times; ++i)
            clickWithMouse(target);
    }
}

// A point of the background with no control on it.
QPoint backgroundPoint(Screen* s)
{
    QWidget* canvas = s->canvas();
    for (int y = canvas->height() - 5; y > 0; y -= 7) {
        for (int x = 5; x < canvas->width(); x += 7) {
            if (!canvas->childAt(x, y))
                return canvas->mapToGlobal(QPoint(x, y));
        }
    }
    return canvas->mapToGlobal(QPoint(1, 1));
}

void clickBackground(Screen* s)
{
    QWindow* window = s->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      window->mapFromGlobal(backgroundPoint(s)));
}

// Just left of a control, at its middle, as far as the focus mark reaches: the colours of a
// ring round it, from the inside out.
QStringList ringBeside(Screen* s, QWidget* control)
{
    const QImage picture = s->canvas()->grab().toImage();
    const QPoint left = control->mapTo(s->canvas(), QPoint(0, control->height() / 2));
    const int reach = s->canvas()->findChild<FocusMark*>()->geometry().left();
    QStringList seen;
    for (int x = left.x() - 1; x >= std::max(0, reach); --x) {
        const QColor colour = picture.pixelColor(x, left.y());
        const QString name = colour == Qt::white ? "white" : colour == Qt::black ? "black" : "";
        if (!name.isEmpty() && (seen.isEmpty() || seen.back() != name))
            seen << name;
    }
    return seen;
}

TextBoxControl* answerBoxOf(Screen* s)
{
    return qobject_cast<ExerciseFrame*>(s)->answerBox();
}

// The exchange of each family: what is built first, the button that starts it.
struct Exchange {
    Question question;
    const char* build;
    const char* button;
};

const Exchange kExchanges[] = {
    {kRodsAddition, "BotDecine1,BotUnita1*9,BotDecine2*2,BotUnita2*8", "Cambio"},
    {kRodsSubtraction, "BotDecine1*4,BotUnita1*2", "Cambio"},
    {kAbacusAddition, "Bot_da*3,Bot_u*17", "BottoneCambio"},
    {kAbacusSubtraction, "Bot_da*4,Bot_u*2", "BottoneCambio"},
};

// Runs the exchange with the mouse; during its first pause, act runs.
void runExchange(Screen* s, const Exchange& exchange, const std::function<void()>& act)
{
    bool first = true;
    setPauseObserver([&] {
        if (std::exchange(first, false))
            act();
    });
    const auto guard = qScopeGuard([] { setPauseObserver({}); });
    clickAll(s, QString::fromLatin1(exchange.build));
    clickWithMouse(control(s, QString::fromLatin1(exchange.button)));
    QVERIFY2(!first, "no animation ran");
}

bool exchangeMade(Screen* s, const Exchange& exchange)
{
    return !control(s, QString::fromLatin1(exchange.button))->isEnabled();
}

} // namespace

Q_DECLARE_METATYPE(const Exchange*)
Q_DECLARE_METATYPE(const Question*)

class TestKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void swallowedClickChangesNothing_data();
    void swallowedClickChangesNothing();
    void keysDuringTheExchange_data();
    void keysDuringTheExchange();
    void shortcutsDuringTheExchange_data();
    void shortcutsDuringTheExchange();
    void pictureButtonsLeaveTheFocus_data();
    void pictureButtonsLeaveTheFocus();
    void typingFindsTheAnswerBox_data();
    void typingFindsTheAnswerBox();
    void wrongAnswerIsReplaced_data();
    void wrongAnswerIsReplaced();
    void enterActsWhereItWasPressed_data();
    void enterActsWhereItWasPressed();
    void ampersandShowsAsWritten();
    void focusIsMarked_data();
    void focusIsMarked();
    void escapeAsksTheWayOut_data();
    void escapeAsksTheWayOut();
    void f10OpensTheMenuBar();
    void columnsByKeys();
    void tableByArrows_data();
    void tableByArrows();
    void chooserByKeys();
    void checkBoxByKeys();
    void takingAwayByKeys();
    void onScreenKeysLeaveTheKeyboard();
};

void TestKeyboard::swallowedClickChangesNothing_data()
{
    QTest::addColumn<const Exchange*>("exchange");
    QTest::addColumn<bool>("focusOnBackground");
    QTest::addColumn<QString>("clicked");

    QTest::newRow("rods, Ricomincia") << &kExchanges[0] << false << "BottoneRicomincia";
    QTest::newRow("rods, the answer box") << &kExchanges[0] << true << "Risultato";
    QTest::newRow("rods subtraction, Unità") << &kExchanges[1] << false << "BotUnita1";
    QTest::newRow("abacus, Ricomincia") << &kExchanges[2] << false << "Bot_ricomincia";
}

// A click that the exchange swallows leaves the focus where it was, so what the child types
// afterwards still goes into the answer box and Enter still judges it.
void TestKeyboard::swallowedClickChangesNothing()
{
    QFETCH(const Exchange*, exchange);
    QFETCH(bool, focusOnBackground);
    QFETCH(QString, clicked);
    TestEnvironment env;
    Screen* s = openOn(env, exchange->question);
    QVERIFY(s);
    if (focusOnBackground)
        clickBackground(s);
    QWidget* before = nullptr;
    runExchange(s, *exchange, [&] {
        before = focused();
        clickWithMouse(control(s, clicked));
    });
    QCOMPARE(focused(), before);
    QVERIFY(exchangeMade(s, *exchange));
    typeOnKeyboard(s, QString::fromLatin1(exchange->question.answer));
    pressEnter(s);
    QCOMPARE(int(appState().CorrectCount), 1);
    QVERIFY(exchangeMade(s, *exchange));
}

void TestKeyboard::keysDuringTheExchange_data()
{
    QTest::addColumn<const Exchange*>("exchange");
    QTest::addColumn<bool>("onScreen"); // typed with the on-screen keys instead
    for (const bool onScreen : {false, true}) {
        for (const Exchange& exchange : kExchanges)
            QTest::addRow("%s%s", exchange.question.screen, onScreen ? " on-screen keys" : "")
                << &exchange << onScreen;
    }
}

// Digits typed while the exchange blinks stay in the answer box; Enter does nothing until it
// ends, on the keyboard or on the screen.
void TestKeyboard::keysDuringTheExchange()
{
    QFETCH(const Exchange*, exchange);
    QFETCH(bool, onScreen);
    TestEnvironment env;
    appState().TouchPad = onScreen;
    Screen* s = openOn(env, exchange->question);
    QVERIFY(s);
    const QString answer = QString::fromLatin1(exchange->question.answer);
    runExchange(s, *exchange, [&] {
        if (!onScreen) {
            typeOnKeyboard(s, answer);
            pressEnter(s);
            return;
        }
        AnswerPad* pad = AnswerPad::of(s);
        QVERIFY(pad->isVisible());
        for (const QChar digit : answer)
            tapWithFinger(pad->characterKey(digit));
        tapWithFinger(pad->enterKey());
    });
    TextBoxControl* box = answerBoxOf(s);
    QCOMPARE(box->text(), answer);
    QCOMPARE(int(appState().CorrectCount), 0);
    QCOMPARE(int(appState().WrongCount), 0);
    QVERIFY(exchangeMade(s, *exchange));
    pressEnter(s);
    QCOMPARE(int(appState().CorrectCount), 1);
}

void TestKeyboard::shortcutsDuringTheExchange_data()
{
    QTest::addColumn<const Exchange*>("exchange");
    QTest::addColumn<QString>("restart");
    QTest::addColumn<QString>("how"); // Alt+R from the caption or a shortcut, or Space on it

    QTest::newRow("rods, & in the caption") << &kExchanges[0] << "BottoneRicomincia"
                                            << "caption";
    QTest::newRow("rods, a shortcut") << &kExchanges[0] << "BottoneRicomincia"
                                      << "shortcut";
    QTest::newRow("rods, Space on it") << &kExchanges[0] << "BottoneRicomincia"
                                       << "space";
    QTest::newRow("abacus, a shortcut") << &kExchanges[2] << "Bot_ricomincia"
                                        << "shortcut";
    QTest::newRow("abacus, Space on it") << &kExchanges[3] << "Bot_ricomincia"
                                         << "space";
}

// "Ricomincia" pressed from the keyboard during the exchange wipes nothing, whether by an Alt
// shortcut from its caption or its own, or by Space with the focus on it.
void TestKeyboard::shortcutsDuringTheExchange()
{
    QFETCH(const Exchange*, exchange);
    QFETCH(QString, restart);
    QFETCH(QString, how);
    TestEnvironment env;
    env.useShippedLanguages();
    env.writeFile("Italian.lng", "[FormGraf]\r\nBottoneRicomincia.Caption=\"&Ricomincia\"\r\n");
    Screen* s = openWithDraws(env, QString::fromLatin1(exchange->question.screen),
                              exchange->question.draws);
    QVERIFY(s);
    auto* button = qobject_cast<QAbstractButton*>(control(s, restart));
    if (how == "shortcut")
        button->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
    if (how == "space")
        QVERIFY(tabTo(s, button));
    int restarts = 0;
    connect(button, &QAbstractButton::clicked, [&] { ++restarts; });
    runExchange(s, *exchange, [&] {
        if (how == "space")
            pressKey(s, Qt::Key_Space);
        else
            pressKey(s, Qt::Key_R, Qt::AltModifier);
    });
    // A shortcut presses its button a moment later.
    QTest::qWait(250);
    QCOMPARE(restarts, 0);
    QVERIFY(exchangeMade(s, *exchange));
}

void TestKeyboard::pictureButtonsLeaveTheFocus_data()
{
    QTest::addColumn<const Question*>("question");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<bool>("typedFirst"); // the answer typed before the picture is built

    QTest::newRow("rods subtraction")
        << &kRodsPlainSubtraction << "BotDecine1*9,BotUnita1*3" << false;
    QTest::newRow("rods subtraction, typed first")
        << &kRodsPlainSubtraction << "BotDecine1*9,BotUnita1*3" << true;
    QTest::newRow("rods addition, Aiuto and Cambio")
        << &kRodsAddition << "BotDecine1,BotUnita1*9,Command3D1,BotDecine2*2,BotUnita2*8,Cambio"
        << false;
    QTest::newRow("rods addition, typed first")
        << &kRodsAddition << "BotDecine1,BotUnita1*9,BotDecine2*2,BotUnita2*8,Cambio" << true;
    QTest::newRow("rods subtraction, a rod taken away, Cambio")
        << &kRodsSubtraction << "BotDecine1*4,BotUnita1*2,Decina1(0),Cambio" << false;
    QTest::newRow("rods subtraction, typed first, a rod and a unit taken away")
        << &kRodsSubtraction << "BotDecine1*4,BotUnita1*2,Decina1(0),Unita1(1)" << true;
    QTest::newRow("abacus addition, wires and Cambio")
        << &kAbacusAddition << "Bot_da*3,Bot_u*17,BottoneCambio" << false;
    QTest::newRow("abacus addition, typed first")
        << &kAbacusAddition << "Bot_da*3,Bot_u*17,BottoneCambio" << true;
    QTest::newRow("abacus subtraction, four wire buttons")
        << &kAbacusPlainSubtraction << "Bot_da*9,Bot_u*3,Command1*4,Command2*2" << false;
}

// After building the picture the child types the answer and Enter judges it; an answer typed
// before is still in the box with the focus.
void TestKeyboard::pictureButtonsLeaveTheFocus()
{
    QFETCH(const Question*, question);
    QFETCH(QString, clicks);
    QFETCH(bool, typedFirst);
    TestEnvironment env;
    Screen* s = openOn(env, *question);
    QVERIFY(s);
    const QString answer = QString::fromLatin1(question->answer);
    if (typedFirst)
        typeOnKeyboard(s, answer);
    clickAll(s, clicks);
    if (!typedFirst)
        typeOnKeyboard(s, answer);
    QCOMPARE(qobject_cast<ExerciseFrame*>(s)->answerBox()->text(), answer);
    pressEnter(s);
    QCOMPARE(int(appState().WrongCount), 0);
    QCOMPARE(int(appState().CorrectCount), 1);
}

void TestKeyboard::typingFindsTheAnswerBox_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("before"); // clicks first, or a menu entry to choose
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown"); // what the box shows afterwards

    QTest::newRow("rods addition") << "FormGraf" << kRodsAddition.draws << ""
                                   << "47"
                                   << "Risultato"
                                   << "47";
    QTest::newRow("abacus addition, after a wire button")
        << "Form99c" << kAbacusAddition.draws << "Bot_u"
        << "47"
        << "Text1"
        << "47";
    QTest::newRow("letters, in words") << "FormScri2" << Draws{0.0, drawFor(19, 99)} << ""
                                       << "venti"
                                       << "Text1"
                                       << "VENTI";
    QTest::newRow("the column's units box")
        << "FormCol2" << (Draws{0.0, drawFor(63, 79), drawFor(37, 83)}) << "rows"
        << "13"
        << "Eur"
        << "13";
    QTest::newRow("no box open yet")
        << "FormCol2" << (Draws{0.0, drawFor(63, 79), drawFor(37, 83)}) << ""
        << "13"
        << "Eur"
        << "";
    QTest::newRow("not under the largest-number chooser")
        << "Form99b" << Draws{0.0, drawFor(47, 99)} << "mnuMassimo"
        << "5"
        << "TestoNumero"
        << "";
}

// A digit or a letter typed while no text box has the focus goes into the screen's one open
// answer box.
void TestKeyboard::typingFindsTheAnswerBox()
{
    QFETCH(QString, screen);
    QFETCH(Draws, draws);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    TestEnvironment env;
    env.useShippedLanguages();
    Screen* s = openWithDraws(env, screen, draws);
    QVERIFY(s);
    if (before == "rows") {
        fillRows(s);
    } else if (s->get<QAction>(before)) {
        triggerMenu(s, before);
    } else {
        clickAll(s, before);
    }
    clickBackground(s);
    QVERIFY(!qobject_cast<QLineEdit*>(focused()));
    typeOnKeyboard(s, typed);
    QCOMPARE(s->get<TextBoxControl>(box)->text(), shown);
}

void TestKeyboard::wrongAnswerIsReplaced_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("keys"); // "<" is Backspace
    QTest::addColumn<QString>("shown");

    // 38 + 45: the units add up to 13.
    const Draws col2 = {0.0, drawFor(63, 79), drawFor(37, 83)};
    QTest::newRow("the column's units") << "FormCol2" << col2 << "Eur"
                                        << "3"
                                        << "13"
                                        << "13";
    QTest::newRow("Backspace edits it") << "FormCol2" << col2 << "Eur"
                                        << "14"
                                        << "<3"
                                        << "13";
    QTest::newRow("an abacus reading") << "Form99b" << Draws{0.0, drawFor(47, 99)} << "TestoNumero"
                                       << "4"
                                       << "47"
                                       << "47";
    QTest::newRow("a rods addition") << "FormGraf" << kRodsAddition.draws << "Risultato"
                                     << "46"
                                     << "47"
                                     << "47";
    QTest::newRow("words") << "FormScri2" << Draws{0.0, drawFor(19, 99)} << "Text1"
                           << "VENTUNO"
                           << "venti"
                           << "VENTI";
}

// The text of a wrong answer stays selected, so the next keys replace it.
void TestKeyboard::wrongAnswerIsReplaced()
{
    QFETCH(QString, screen);
    QFETCH(Draws, draws);
    QFETCH(QString, box);
    QFETCH(QString, wrong);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    TestEnvironment env;
    env.useShippedLanguages();
    Screen* s = openWithDraws(env, screen, draws);
    QVERIFY(s);
    if (screen.startsWith("FormCol")) {
        fillRows(s);
    }
    auto* answer = s->get<TextBoxControl>(box);
    QCOMPARE(focused(), answer);
    typeOnKeyboard(s, wrong);
    pressEnter(s);
    QCOMPARE(int(appState().WrongCount), 1);
    QCOMPARE(answer->text(), wrong);
    QCOMPARE(answer->selectedText(), wrong);
    for (const QChar key : keys) {
        if (key == '<')
            pressKey(s, Qt::Key_Backspace);
        else
            typeOnKeyboard(s, QString(key));
    }
    QCOMPARE(answer->text(), shown);
    pressEnter(s);
    QCOMPARE(int(appState().WrongCount), 1);
}

void TestKeyboard::enterActsWhereItWasPressed_data()
{
    QTest::addColumn<const Question*>("question");
    QTest::addColumn<QString>("menuButton"); // on the graphic menu
    // These screens judge an empty box (it reads 0): a stray release would count wrong.
    QTest::newRow("rods addition") << &kRodsAddition << "Command23";
    QTest::newRow("rods addition with and without exchange") << &kRodsMixedAddition << "Command14";
    QTest::newRow("rods subtraction") << &kRodsPlainSubtraction << "Command11";
}

// An Enter is an answer only where it was pressed: the Enter that goes on from "avanti", or
// that opens the screen from its menu, ends in the empty answer box of the new question, and
// that release judges nothing.
void TestKeyboard::enterActsWhereItWasPressed()
{
    QFETCH(const Question*, question);
    QFETCH(QString, menuButton);
    TestEnvironment env;
    Screen* s = openOn(env, *question);
    QVERIFY(s);
    TextBoxControl* box = answerBoxOf(s);
    typeOnKeyboard(s, QString::fromLatin1(question->answer));
    pressEnter(s);
    QCOMPARE(int(appState().CorrectCount), 1);
    QCOMPARE(focused(), qobject_cast<ExerciseFrame*>(s)->nextButton());
    pressEnter(s); // pressed on "avanti", released in the box of the next question
    QVERIFY(box->isEnabled());
    QVERIFY(box->text().isEmpty());
    QCOMPARE(focused(), box);
    QCOMPARE(int(appState().CorrectCount), 1);
    QCOMPARE(int(appState().WrongCount), 0);
    QCOMPARE(captionOf(s, u"EtichettaErrati"), QStringLiteral("0"));
    // In the box itself an Enter judges the empty box, as these screens do.
    pressEnter(s);
    QCOMPARE(int(appState().WrongCount), 1);
    closeAllScreens();

    Screen* menu = openTestScreen(QStringLiteral("FormMenuGrafici"));
    QVERIFY(tabTo(menu, menu->get<QWidget>(menuButton)));
    QTest::keyPress(menu->windowHandle(), Qt::Key_Return);
    Screen* opened = shownScreen();
    QVERIFY(opened && opened != menu);
    QCOMPARE(opened->objectName(), QString::fromLatin1(question->screen));
    QCOMPARE(focused(), answerBoxOf(opened));
    QTest::keyRelease(opened->windowHandle(), Qt::Key_Return);
    QCOMPARE(int(appState().WrongCount), 0);
    QCOMPARE(captionOf(opened, u"EtichettaErrati"), QStringLiteral("0"));
}

// An "&" of a language file is shown as it stands and makes no Alt shortcut, whatever the kind
// of control or menu entry.
void TestKeyboard::ampersandShowsAsWritten()
{
    TestEnvironment env;
    env.useShippedLanguages();
    env.writeFile("Italian.lng", "[FormGraf]\r\n"
                                 "BottoneRicomincia.Caption=\"&Ricomincia\"\r\n"
                                 "mnuEsci.Caption=\"&Esci\"\r\n"
                                 "[Form999y]\r\n"
                                 "CorniceNumeroMassimo.Caption=\"Scegli & vai\"\r\n"
                                 "OpzioneNumeroMassimo(3).Caption=\"4&9\"\r\n"
                                 "[Form999x]\r\n"
                                 "MenuNumero.Caption=\"&Numero\"\r\n"
                                 "[FormMenu]\r\n"
                                 "Check1.Caption=\"&Suoni\"\r\n");
    readCommonTexts();
    appState().MaxNumber = 99;
    pushDraws(env, kRodsAddition.draws);
    Screen* graf = openTestScreen(QStringLiteral("FormGraf"));
    QVERIFY(graf);
    QCOMPARE(captionOf(graf, u"BottoneRicomincia"), QStringLiteral("&Ricomincia"));
    QCOMPARE(captionOf(graf, u"mnuEsci"), QStringLiteral("&Esci"));
    int restarts = 0;
    connect(graf->get<QAbstractButton>(u"BottoneRicomincia"), &QAbstractButton::clicked,
            [&] { ++restarts; });
    clickWithMouse(graf->get<QWidget>(u"BotUnita1"));
    pressKey(graf, Qt::Key_R, Qt::AltModifier);
    pressKey(graf, Qt::Key_E, Qt::AltModifier);
    QTest::qWait(250);
    QCOMPARE(restarts, 0);
    QCOMPARE(env.dialogs().boxes.size(), std::size_t(0));
    // What the button draws is its caption, "&" and all.
    QCOMPARE(graf->get<QAbstractButton>(u"BottoneRicomincia")->text(),
             QStringLiteral("&Ricomincia"));
    closeAllScreens();

    Screen* read = openTestScreen(QStringLiteral("Form999y"));
    QCOMPARE(captionOf(read, u"CorniceNumeroMassimo"), QStringLiteral("Scegli & vai"));
    QCOMPARE(captionOf(read, u"OpzioneNumeroMassimo", 3), QStringLiteral("4&9"));
    auto* option = read->get<QRadioButton>(u"OpzioneNumeroMassimo", 3);
    QVERIFY(QKeySequence::mnemonic(option->text()).isEmpty());
    QVERIFY(
        QKeySequence::mnemonic(read->get<QGroupBox>(u"CorniceNumeroMassimo")->title()).isEmpty());
    closeAllScreens();

    Screen* build = openTestScreen(QStringLiteral("Form999x"));
    QCOMPARE(captionOf(build, u"MenuNumero"), QStringLiteral("&Numero"));
    pressKey(build, Qt::Key_N, Qt::AltModifier);
    QVERIFY(!QApplication::activePopupWidget());
    closeAllScreens();

    Screen* menu = openTestScreen(QStringLiteral("FormMenu"));
    auto* sounds = menu->get<QCheckBox>(u"Check1");
    const bool ticked = sounds->isChecked();
    QCOMPARE(captionOf(menu, u"Check1"), QStringLiteral("&Suoni"));
    pressKey(menu, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(250);
    QCOMPARE(sounds->isChecked(), ticked);
}

void TestKeyboard::focusIsMarked_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("display");

    const Draws col2 = {0.0, drawFor(63, 79), drawFor(37, 83)};
    QTest::newRow("a digit of the row") << "FormCol2" << col2 << ""
                                        << "Lda1" << QSize(800, 600);
    QTest::newRow("a box of the column") << "FormCol2" << col2 << ""
                                         << "Eu2" << QSize(1920, 1080);
    QTest::newRow("a unit to take away")
        << "FormGrafMeno" << kRodsSubtraction.draws << "BotUnita1*2"
        << "Unita1(0)" << QSize(800, 600);
    QTest::newRow("a flat red button") << "FormGraf" << kRodsAddition.draws << ""
                                       << "BotDecine2" << QSize(1920, 1080);
    QTest::newRow("a cell of the table") << "Form100a" << Draws{0, 0, 0.5, 0.5} << ""
                                         << "Numero(0)" << QSize(800, 600);
    QTest::newRow("a wire button") << "Form99a" << Draws{0.0, drawFor(36, 99)} << ""
                                   << "Bot_u" << QSize(1024, 768);
    QTest::newRow("a check box") << "FormMenu" << Draws{} << ""
                                 << "Check1" << QSize(800, 600);
}

// Whatever control Tab reaches, answer boxes too, a black and white ring round it shows where
// the focus is.
void TestKeyboard::focusIsMarked()
{
    QFETCH(QString, screen);
    QFETCH(Draws, draws);
    QFETCH(QString, clicks);
    QFETCH(QString, control);
    QFETCH(QSize, display);
    TestEnvironment env;
    env.useShippedLanguages();
    setDisplaySizeTwips(QSizeF(display) * kTwipsPerPixel);
    Screen* s = openWithDraws(env, screen, draws);
    QVERIFY(s);
    clickAll(s, clicks);
    auto* mark = s->canvas()->findChild<FocusMark*>();
    QVERIFY(mark);
    QWidget* target = ::control(s, control);
    QVERIFY(tabTo(s, target));
    QCOMPARE(mark->marked(), target);
    QCOMPARE(ringBeside(s, target), (QStringList{"white", "black"}));
    // An answer box is ringed too, round it: the digits in it stay in view.
    if (auto* box = qobject_cast<ExerciseFrame*>(s) ? answerBoxOf(s) : nullptr;
        box && box->isEnabled()) {
        QVERIFY(tabTo(s, box));
        QCOMPARE(mark->marked(), box);
        QCOMPARE(ringBeside(s, box), (QStringList{"white", "black"}));
        typeOnKeyboard(s, QStringLiteral("47"));
        QCOMPARE(s->canvas()->grab(box->geometry()).toImage().convertToFormat(QImage::Format_RGB32),
                 box->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

void TestKeyboard::escapeAsksTheWayOut_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("question"); // the key of the question's text; "" for no box
    QTest::addColumn<QString>("then");     // the screen shown after a No

    QTest::newRow("an exercise: its exit question") << "FormGraf"
                                                    << "exit"
                                                    << "FormGraf";
    QTest::newRow("the table: its exit question") << "Form100Trova"
                                                  << "exit"
                                                  << "Form100Trova";
    QTest::newRow("the main menu: the quit question") << "FormMenu"
                                                      << "0007"
                                                      << "FormMenu";
    QTest::newRow("a submenu goes back") << "FormMenuNumeri"
                                         << ""
                                         << "FormMenu";
    QTest::newRow("the title screen stays") << "FormAvvio"
                                            << ""
                                            << "FormAvvio";
}

// Escape asks for the way out as the window's close would: the exit question of an exercise,
// the quit question of the main menu; No leaves everything as it was.
void TestKeyboard::escapeAsksTheWayOut()
{
    QFETCH(QString, screen);
    QFETCH(QString, question);
    QFETCH(QString, then);
    TestEnvironment env;
    env.useShippedLanguages();
    Screen* s = openWithDraws(env, screen, kRodsAddition.draws);
    QVERIFY(s);
    QWidget* before = focused();
    env.dialogs().answers.push_back(false);
    pressKey(s, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto& boxes = env.dialogs().boxes;
    if (question.isEmpty()) {
        QCOMPARE(boxes.size(), std::size_t(0));
    } else {
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes.front().kind, QStringLiteral("question"));
        QCOMPARE(boxes.front().text, question == "exit"
                                         ? appState().commonText(CommonText::ExitQuestion)
                                         : GetText(question));
    }
    QCOMPARE(shownScreenName(), then);
    QCOMPARE(env.quits(), 0);
    if (then == screen)
        QCOMPARE(focused(), before);
}

// F10 opens the menu bar for the keys as a lone Alt does, with its first entry highlighted; the
// arrows move the highlight, Enter chooses, F10 again closes it and gives the keys back.
void TestKeyboard::f10OpensTheMenuBar()
{
    TestEnvironment env;
    Screen* s = openOn(env, kRodsAddition);
    QVERIFY(s);
    auto* bar = qobject_cast<QMenuBar*>(s->menuWidget());
    QVERIFY(bar);
    const QList<QAction*> entries = bar->actions();
    QVERIFY(entries.size() >= 3);
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    // How much of an entry's place shows the highlight colour.
    auto highlighted = [&](QAction* entry) {
        const QImage shown = bar->grab().toImage();
        const QRect place = bar->actionGeometry(entry) & shown.rect();
        int count = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x)
                count += QColor(shown.pixel(x, y)) == highlight;
        }
        return count * 3 > place.width() * place.height();
    };
    TextBoxControl* box = answerBoxOf(s);
    QCOMPARE(focused(), box);
    QVERIFY(!highlighted(entries[0]));

    pressKey(s, Qt::Key_F10);
    QCOMPARE(bar->activeAction(), entries[0]);
    QVERIFY(highlighted(entries[0]));
    QVERIFY(!highlighted(entries[1]));
    pressKey(s, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), entries[1]);
    QVERIFY(highlighted(entries[1]));
    QVERIFY(!highlighted(entries[0]));
    pressKey(s, Qt::Key_F10);
    QCOMPARE(bar->activeAction(), nullptr);
    QVERIFY(!highlighted(entries[1]));
    QCOMPARE(focused(), box);
    // Escape leaves the bar too, and asks nothing.
    pressKey(s, Qt::Key_F10);
    pressKey(s, Qt::Key_Escape);
    QCOMPARE(bar->activeAction(), nullptr);
    QCOMPARE(env.dialogs().boxes.size(), std::size_t(0));
    QCOMPARE(focused(), box);

    // Through the bar to "Informazioni": its box, and the keys back in the answer box.
    pressKey(s, Qt::Key_F10);
    for (int presses = 0; presses < entries.size() && bar->activeAction() &&
                          bar->activeAction()->objectName() != "MenuInformazioni";
         ++presses)
        pressKey(s, Qt::Key_Right);
    pressEnter(s);
    QCOMPARE(env.dialogs().boxes.size(), std::size_t(1));
    QCOMPARE(env.dialogs().boxes.front().text, infoBoxText());
    QCOMPARE(focused(), box);
    typeOnKeyboard(s, QStringLiteral("4"));
    QCOMPARE(box->text(), QStringLiteral("4"));
}

// The column screen by the keys: Tab goes along a row, from each tens box to its units box;
// Space chooses a digit, Space again puts it down, Space on its box drops it there.
void TestKeyboard::columnsByKeys()
{
    TestEnvironment env;
    env.useShippedLanguages();
    Screen* s = openWithDraws(env, QStringLiteral("FormCol2"),
                              {0.0, drawFor(63, 79), drawFor(37, 83)}); // 38 + 45
    QVERIFY(s);
    for (const auto& [tens, units] :
         {std::pair{u"Lda1", u"Lu1"}, {u"Eda1", u"Eu1"}, {u"Eda2", u"Eu2"}}) {
        QVERIFY(tabTo(s, s->get<QWidget>(tens)));
        pressKey(s, Qt::Key_Tab);
        QCOMPARE(focused(), s->get<QWidget>(units));
    }
    auto* digit = s->get<LabelControl>(u"Lu1");
    QVERIFY(tabTo(s, digit));
    pressKey(s, Qt::Key_Space);
    QVERIFY(digit->isMarked());
    pressKey(s, Qt::Key_Space);
    QVERIFY(!digit->isMarked());
    QVERIFY(tabTo(s, s->get<QWidget>(u"Eu1")));
    pressKey(s, Qt::Key_Space); // nothing chosen: nothing dropped
    QCOMPARE(captionOf(s, u"Eu1"), QString());
    QVERIFY(tabTo(s, digit));
    pressKey(s, Qt::Key_Space);
    QVERIFY(tabTo(s, s->get<QWidget>(u"Eu1")));
    pressKey(s, Qt::Key_Space);
    QCOMPARE(captionOf(s, u"Eu1"), QStringLiteral(" 8"));
    QVERIFY(!digit->isMarked());
}

void TestKeyboard::tableByArrows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("up a row") << 47 << int(Qt::Key_Up) << 37;
    QTest::newRow("down a row") << 47 << int(Qt::Key_Down) << 57;
    QTest::newRow("left") << 47 << int(Qt::Key_Left) << 46;
    QTest::newRow("right") << 47 << int(Qt::Key_Right) << 48;
    QTest::newRow("up from the top row stays") << 7 << int(Qt::Key_Up) << 7;
    QTest::newRow("down from the bottom row stays") << 97 << int(Qt::Key_Down) << 97;
}

// The table's cells by the arrows: one press, one cell that way, a row up or down.
void TestKeyboard::tableByArrows()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    TestEnvironment env;
    Screen* s = openWithDraws(env, QStringLiteral("Form100Trova"), {0.0, 0.0, 0.475});
    QVERIFY(s);
    QVERIFY(tabTo(s, s->get<QWidget>(u"Numero", 0)));
    s->get<QWidget>(u"Numero", from)->setFocus(Qt::TabFocusReason);
    pressKey(s, Qt::Key(key));
    QCOMPARE(focused(), s->get<QWidget>(u"Numero", to));
}

// The largest-number chooser by keys: it opens with the focus on the number chosen, the
// arrows and Tab move among its numbers without choosing, Space chooses.
void TestKeyboard::chooserByKeys()
{
    TestEnvironment env;
    env.useShippedLanguages();
    Screen* s =
        openWithDraws(env, QStringLiteral("Form999y"), {0.0, drawFor(0, 99), 0.0, drawFor(36, 99)});
    QVERIFY(s);
    triggerMenu(s, u"MenuNumeroMassimo");
    auto* chooser = s->get<QWidget>(u"CorniceNumeroMassimo");
    QVERIFY(chooser->isVisible());
    QCOMPARE(focused(), s->get<QWidget>(u"OpzioneNumeroMassimo", 8));
    pressKey(s, Qt::Key_Up);
    QCOMPARE(focused(), s->get<QWidget>(u"OpzioneNumeroMassimo", 7));
    pressKey(s, Qt::Key_Left);
    QCOMPARE(focused(), s->get<QWidget>(u"OpzioneNumeroMassimo", 4));
    for (int i = 0; i < 12; ++i) {
        pressKey(s, Qt::Key_Tab);
        QVERIFY(chooser->isAncestorOf(focused()));
    }
    QVERIFY(chooser->isVisible());
    QCOMPARE(int(appState().MaxNumber), 99);
    QVERIFY(tabTo(s, s->get<QWidget>(u"OpzioneNumeroMassimo", 2)));
    pressKey(s, Qt::Key_Space);
    QCOMPARE(int(appState().MaxNumber), 39);
    QVERIFY(!chooser->isVisible());
    // Back on the screen, the answer box has the focus.
    QCOMPARE(focused(), answerBoxOf(s));
}

// The sounds of the main menu switched off and on again with the keys, Space or Enter.
void TestKeyboard::checkBoxByKeys()
{
    TestEnvironment env;
    env.useShippedLanguages();
    appState().SoundsOn = kTrue;
    Screen* menu = openTestScreen(QStringLiteral("FormMenu"));
    QVERIFY(tabTo(menu, menu->get<QWidget>(u"Check1")));
    pressKey(menu, Qt::Key_Space);
    QCOMPARE(appState().SoundsOn, kFalse);
    pressEnter(menu);
    QCOMPARE(appState().SoundsOn, kTrue);
}

// The rods of a subtraction taken away with the keys: the focus goes on to the next rod or
// unit, and when none is left it goes nowhere, so another Space presses no button.
void TestKeyboard::takingAwayByKeys()
{
    TestEnvironment env;
    Screen* s = openOn(env, kRodsPlainSubtraction);
    QVERIFY(s);
    clickAll(s, "BotDecine1*2,BotUnita1");
    QVERIFY(tabTo(s, s->get<QWidget>(u"Decina1", 0)));
    pressKey(s, Qt::Key_Right);
    QCOMPARE(focused(), s->get<QWidget>(u"Decina1", 1));
    pressKey(s, Qt::Key_Space);
    QVERIFY(s->get<QWidget>(u"Decina1", 1)->isHidden());
    QCOMPARE(focused(), s->get<QWidget>(u"Unita1", 0));
    pressKey(s, Qt::Key_Space);
    QCOMPARE(focused(), s->get<QWidget>(u"Decina1", 0));
    pressKey(s, Qt::Key_Space);
    QVERIFY(!focused() || focused() == s->canvas());
    pressKey(s, Qt::Key_Space);
    QCOMPARE(captionOf(s, u"EtNumero"), QString::fromUtf8(kRodsPlainSubtraction.caption));
    for (const char16_t* name : {u"Decina1", u"Unita1"}) {
        for (int k = 0; k < 9; ++k)
            QVERIFY(s->get<QWidget>(name, k)->isHidden());
    }
    // The drawing is one stop of Tab: from the answer box to the first shape, then to Decine.
    clickAll(s, "BotDecine1*3");
    QVERIFY(tabTo(s, answerBoxOf(s)));
    pressKey(s, Qt::Key_Tab);
    QCOMPARE(focused(), s->get<QWidget>(u"Decina1", 0));
    pressKey(s, Qt::Key_Tab);
    QCOMPARE(focused(), s->get<QWidget>(u"BotDecine1"));
}

// The on-screen keys take no focus and leave the keyboard as it was: Tab never comes to them,
// and a child may type some of an answer on the keyboard and the rest with the keys, then press
// Enter on either.
void TestKeyboard::onScreenKeysLeaveTheKeyboard()
{
    TestEnvironment env;
    appState().TouchPad = true;
    Screen* s = openOn(env, kRodsAddition);
    QVERIFY(s);
    QCoreApplication::processEvents();
    AnswerPad* pad = AnswerPad::of(s);
    QVERIFY(pad && pad->isVisible());
    for (int presses = 0; presses < 60; ++presses) {
        pressKey(s, Qt::Key_Tab);
        QVERIFY(!qobject_cast<PadKey*>(focused()));
    }
    TextBoxControl* box = answerBoxOf(s);
    QVERIFY(tabTo(s, box));
    typeOnKeyboard(s, QStringLiteral("4"));
    tapWithFinger(pad->characterKey(u'8'));
    tapWithFinger(pad->backspaceKey());
    tapWithFinger(pad->characterKey(u'7'));
    QCOMPARE(focused(), box);
    QCOMPARE(box->text(), QStringLiteral("47"));
    pressEnter(s);
    QCOMPARE(int(appState().CorrectCount), 1);
    // On to the next question with the keyboard: Enter on "avanti", which has the focus.
    QCOMPARE(focused(), qobject_cast<ExerciseFrame*>(s)->nextButton());
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
