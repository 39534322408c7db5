// The on-screen keys of the answer boxes, worked by a finger: on every screen with an answer
// box they come at a touch, a right answer typed with them and answered with their Enter key
// counts right and a wrong one wrong, a locked box takes none of them, and they stand over
// nothing of the screen, on the smallest, a common and a large display, with large text off and
// on, in Italian and in German (the longest texts). Each key goes through the box's own filter
// and length; the main menu's choice shows them without a touch, a mouse never does.

#include "TestSupport.h"

#include "app/FormMenu.h"
#include "app/Startup.h"
#include "frame/AnswerPad.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/PadKey.h"
#include "ui/Controls.h"
#include "ui/Screen.h"
#include "ui/TextSize.h"
#include "ui/Twips.h"

#include <QTest>
#include <QWindow>

namespace {

constexpr double kColour = 0.0;

// A screen with an answer box, a question it draws and two answers. Each answer is a list of
// steps: "12!" types 12 with the keys and presses their Enter key, "Lda1>Eda1" moves a digit
// with a finger. On the screens in words, the number asked is the row's language's.
struct PadPlay {
    const char* screen;
    const char* mode; // ExerciseMode, or nullptr
    Draws draws;      // from the screen's load on
    const char* wrong;
    const char* right;
};

const char* const kRows = "Lda1>Eda1 Lu1>Eu1 Lda2>Eda2 Lu2>Eu2 ";

// clang-format off
const PadPlay kDigitPlays[] = {
    {"Form999y", nullptr, {kColour, drawFor(0, 99), kColour, drawFor(36, 99)}, "36!", "37!"},
    {"FormGraf1", nullptr, {kColour, drawFor(5, 10), drawFor(7, 10), drawFor(2, 5), drawFor(3, 7)},
     "56!", "57!"},
    {"FormGraf", nullptr, {kColour, drawFor(27, 79), drawFor(14, 37)}, "46!", "47!"},
    {"FormGraf2", nullptr, {kColour, drawFor(22, 79), drawFor(12, 32)}, "41!", "42!"},
    {"FormGrafMeno1", nullptr,
     {kColour, drawFor(9, 10), drawFor(3, 10), drawFor(4, 9), drawFor(2, 3)}, "50!", "51!"},
    {"FormGrafMeno", nullptr, {kColour, drawFor(22, 79), drawFor(12, 32)}, "24!", "25!"},
    {"FormGrafMeno2", nullptr, {kColour, drawFor(22, 79), drawFor(12, 32)}, "26!", "25!"},
    {"FormGradi20", nullptr, {0.0, drawFor(1, 21)}, "12!", "11!"},
    {"FormGradi20bis", nullptr, {drawFor(30, 79), drawFor(10, 21), drawFor(4, 21)}, "35!", "34!"},
    {"Form99b", nullptr, {kColour, drawFor(47, 99)}, "4!", "47!"},
    {"Form99c1", nullptr, {kColour, drawFor(5, 10), drawFor(7, 10), drawFor(2, 5), drawFor(3, 7)},
     "75!", "57!"},
    {"Form99c", nullptr, {kColour, drawFor(37, 89), drawFor(14, 37)}, "37!", "47!"},
    {"Form99c2", nullptr, {kColour, drawFor(37, 89), drawFor(14, 37)}, "48!", "47!"},
    {"Form99d1", nullptr, {kColour, drawFor(9, 10), drawFor(3, 10), drawFor(5, 9), drawFor(1, 3)},
     "52!", "51!"},
    {"Form99d3", nullptr, {kColour, drawFor(32, 89), drawFor(20, 32)}, "35!", "25!"},
    {"Form99d", nullptr, {kColour, drawFor(32, 89), drawFor(20, 32)}, "15!", "25!"},
    {"Form100Ricon", nullptr, {kColour, kColour, 0.475}, "74!", "47!"},
    {"FormScri", "8", {kColour, 27.5 / 88, 0.55}, "36!", "37!"},
    // Columns: 23 + 34; 38 + 45 (the carried 1 moved up); 57 - 23; 52 - 27 (a ten exchanged).
    {"FormCol1", nullptr, {kColour, drawFor(7, 10), drawFor(3, 7), drawFor(5, 10), drawFor(2, 5)},
     "8!", "7! 5!"},
    {"FormCol3", nullptr, {kColour, drawFor(63, 79), drawFor(37, 83)}, "3!",
     "13! CambioUp>CambioUa 8!"},
    {"FormCol2", nullptr, {kColour, drawFor(63, 79), drawFor(37, 83)}, "12!",
     "13! CambioUp>CambioUa 8!"},
    {"Form23", nullptr, {drawFor(7, 10), drawFor(3, 7), drawFor(5, 10), drawFor(2, 5)}, "3!",
     "4! 3!"},
    {"Form24a", nullptr, {drawFor(32, 79), drawFor(26, 52)}, "CambioUp>CambioUa 6!", "5! 2!"},
    {"Form24", nullptr, {drawFor(32, 79), drawFor(26, 52)}, "CambioUp>CambioUa 5! 3!", "2!"},
};
// clang-format on

// The screens in words: the draws of a question of the number n, and where the number is.
struct WordsPlay {
    const char* screen;
    Draws (*draws)(int number);
};

const WordsPlay kWordsPlays[] = {
    {"Form999z",
     [](int n) {
         return Draws{kColour, drawFor(0, 99), kColour, drawFor(n - 1, 99)};
     }},
    {"Form99b1",
     [](int n) {
         return Draws{kColour, drawFor(n, 99)};
     }},
    {"FormScri2",
     [](int n) {
         return Draws{kColour, drawFor(n - 1, 99)};
     }},
};

// The number each language is asked in words, its words and a wrong answer: both need a letter
// with an accent or an umlaut.
struct WordsAnswers {
    const char* language;
    int number;
    const char* right;
    const char* wrong;
};

const WordsAnswers kWordsAnswers[] = {
    {"Italian", 23, "VENTITRÉ", "VENTIDUE"},
    {"German", 12, "ZWÖLF", "ZWÖLFZEHN"},
};

const QSize kDisplays[] = {{800, 600}, {1366, 768}, {1920, 1080}};

// A finger on a key, once the keys have followed what came before.
void tap(QWidget* widget)
{
    QCoreApplication::processEvents();
    tapWithFinger(widget);
}

// Types the text with the keys of the pad; false when a key is missing.
bool typeWithKeys(AnswerPad* pad, const QString& text)
{
    for (const QChar c : text) {
        PadKey* key = pad->characterKey(c);
        if (!key)
            return false;
        tap(key);
    }
    return true;
}

// Plays the steps of an answer; the step that cannot be played, or "".
QString play(Screen* s, const QString& steps)
{
    AnswerPad* pad = AnswerPad::of(s);
    for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (step.endsWith(u'!')) {
            if (!typeWithKeys(pad, step.chopped(1)))
                return step;
            tap(pad->enterKey());
        } else {
            QWidget* from = s->get<QWidget>(step.section(u'>', 0, 0));
            QWidget* to = s->get<QWidget>(step.section(u'>', 1));
            if (!from || !to)
                return step;
            slideWithFinger(from, to);
        }
    }
    return {};
}

// The shown controls of the screen that the pad's rectangle meets; "outside" when it is not on
// the screen's area.
QStringList metByThePad(Screen* s)
{
    const QRect pad = AnswerPad::of(s)->placeOnScreen();
    QStringList met;
    if (!s->canvas()->rect().contains(pad))
        met << QStringLiteral("outside");
    for (QObject* control : s->controls()) {
        const auto* widget = qobject_cast<QWidget*>(control);
        if (!widget || !widget->isVisible())
            continue;
        if (QRect(widget->mapTo(s->canvas(), QPoint(0, 0)), widget->size()).intersects(pad))
            met << widget->objectName();
    }
    return met;
}

// The first open answer box of the screen.
TextBoxControl* openBox(Screen* s)
{
    for (TextBoxControl* box : s->canvas()->findChildren<TextBoxControl*>()) {
        if (box->isVisible() && box->isEnabled())
            return box;
    }
    return nullptr;
}

void useLanguage(TestEnvironment& env, const QString& language)
{
    env.useShippedLanguages(language);
    readCommonTexts();
    SelectWordsLanguage();
    appState().MaxNumber = 99;
}

} // namespace

class TestAnswerPad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyAnswerBox_data();
    void everyAnswerBox();
    void keysGoThroughTheBox();
    void choiceOrFinger_data();
    void choiceOrFinger();
    void openedByAFinger_data();
    void openedByAFinger();
    void lettersOfTheLanguage_data();
    void lettersOfTheLanguage();
    void growsWithLargeText();
    void staysWhereItStands();
};

void TestAnswerPad::everyAnswerBox_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<bool>("large");
    for (const QSize display : kDisplays) {
        for (const bool large : {false, true}) {
            for (const WordsAnswers& words : kWordsAnswers) {
                const auto row = [&](const char* screen) -> QTestData& {
                    return QTest::addRow("%s %dx%d%s %s", screen, display.width(), display.height(),
                                         large ? " large" : "", words.language);
                };
                for (const PadPlay& p : kDigitPlays) {
                    const QString rows = QString::fromLatin1(p.screen).startsWith("FormCol") ||
                                                 QString::fromLatin1(p.screen).startsWith("Form2")
                                             ? QString::fromLatin1(kRows)
                                             : QString();
                    row(p.screen) << p.screen << p.mode << p.draws << rows + p.wrong << p.right
                                  << words.language << display << large;
                }
                for (const WordsPlay& p : kWordsPlays) {
                    row(p.screen) << p.screen << QString() << p.draws(words.number)
                                  << QString::fromUtf8(words.wrong) + u'!'
                                  << QString::fromUtf8(words.right) + u'!' << words.language
                                  << display << large;
                }
            }
        }
    }
}

void TestAnswerPad::everyAnswerBox()
{
    QFETCH(QString, screen);
    QFETCH(QString, mode);
    QFETCH(Draws, draws);
    QFETCH(QString, wrong);
    QFETCH(QString, right);
    QFETCH(QString, language);
    QFETCH(QSize, display);
    QFETCH(bool, large);
    TestEnvironment env;
    useLanguage(env, language);
    setDisplaySizeTwips(QSizeF(display) * kTwipsPerPixel);
    appState().LargeText = large;
    setLargeText(large);
    appState().ExerciseMode = mode;
    pushDraws(env.random(), draws);
    Screen* s = openTestScreen(screen);
    QVERIFY(s);
    AnswerPad* pad = AnswerPad::of(s);
    QVERIFY(pad);
    QVERIFY(!pad->isVisible());

    // A finger on the answer box (on the column screens, on one of the two).
    auto* box = s->canvas()->findChild<TextBoxControl*>();
    QVERIFY(box);
    tap(box);
    QVERIFY(pad->isVisible());
    QCOMPARE(metByThePad(s), QStringList());

    const AppState& state = appState();
    QCOMPARE(play(s, wrong), QString());
    QCOMPARE(state.WrongCount, std::int16_t(1));
    QCOMPARE(state.CorrectCount, std::int16_t(0));
    QCOMPARE(play(s, right), QString());
    QCOMPARE(state.CorrectCount, std::int16_t(1));
    QCOMPARE(state.WrongCount, std::int16_t(1));
    QVERIFY(pad->isVisible());
    QCOMPARE(metByThePad(s), QStringList());

    // A box locked with its right answer takes none of the keys, which are drawn faded; one
    // still open (a number line asks five ticks) takes them as it takes the keyboard's.
    const QString before = box->text();
    tap(pad->characterKey(pad->keys().front()->character()));
    if (TextBoxControl* open = openBox(s)) {
        QCOMPARE(pad->servedBox(), open);
        QCOMPARE(open->text(), before + pad->keys().front()->character());
    } else {
        QVERIFY(!pad->servedBox());
        QVERIFY(!pad->keys().front()->isEnabled());
        tap(pad->enterKey());
        QCOMPARE(box->text(), before);
        QCOMPARE(state.CorrectCount, std::int16_t(1));
        QCOMPARE(state.WrongCount, std::int16_t(1));
    }
}

void TestAnswerPad::keysGoThroughTheBox()
{
    TestEnvironment env;
    env.startLikeTheProgram();
    appState().TouchPad = true;
    // A box of three characters that refuses 5 and 9, on a screen of its own.
    Screen s(QStringLiteral("FormPad"), 6000, 4500);
    auto* box = qobject_cast<TextBoxControl*>(
        s.build({.kind = ControlKind::TextBox, .name = "Text1", .place = {600, 600, 1500, 500}}));
    box->setMaxLength(3);
    box->setKeyFilter([](int code) { return code == '5' || code == '9' ? 0 : code; });
    int enters = 0;
    connect(box, &TextBoxControl::enterReleased, &s, [&enters] { ++enters; });
    AnswerPad::serve(&s, box);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    AnswerPad* pad = AnswerPad::of(&s);
    QTRY_VERIFY(pad->isVisible());
    QCOMPARE(pad->servedBox(), box);

    QVERIFY(typeWithKeys(pad, QStringLiteral("15293")));
    QCOMPARE(box->text(), QStringLiteral("123"));
    QVERIFY(typeWithKeys(pad, QStringLiteral("4")));
    QCOMPARE(box->text(), QStringLiteral("123")); // full
    tap(pad->backspaceKey());
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(enters, 0);
    tap(pad->enterKey());
    QCOMPARE(enters, 1);
    // The box keeps the keyboard: what the keyboard types goes on where the keys left off.
    QVERIFY(box->hasFocus());
    QTest::keyClick(s.windowHandle(), Qt::Key_8);
    QCOMPARE(box->text(), QStringLiteral("128"));
}

void TestAnswerPad::choiceOrFinger_data()
{
    QTest::addColumn<bool>("choice");
    QTest::addColumn<QString>("press"); // "mouse" or "finger", on the answer box
    QTest::addColumn<bool>("shown");
    QTest::newRow("a mouse") << false << "mouse" << false;
    QTest::newRow("a finger") << false << "finger" << true;
    QTest::newRow("the choice") << true << "" << true;
}

void TestAnswerPad::choiceOrFinger()
{
    QFETCH(bool, choice);
    QFETCH(QString, press);
    QFETCH(bool, shown);
    TestEnvironment env;
    env.startLikeTheProgram();
    // The choice as the main menu keeps it, read at the next start.
    env.writeFile(QStringLiteral("LangSetting.ini"),
                  languageSettingNaming("Italian") +
                      (choice ? QByteArray("[Choices]\r\nTouchPad=1\r\n") : QByteArray()));
    readMenuChoices();
    QCOMPARE(appState().TouchPad, choice);
    pushDraws(env.random(), {kColour, drawFor(27, 79), drawFor(14, 37)});
    Screen* s = openTestScreen(QStringLiteral("FormGraf"));
    QVERIFY(s);
    auto* box = s->get<TextBoxControl>(u"Risultato");
    if (press == "mouse")
        clickWithMouse(box);
    else if (press == "finger")
        tap(box);
    QCoreApplication::processEvents();
    QCOMPARE(AnswerPad::of(s)->isVisible(), shown);
    // The keyboard works either way.
    typeAnswer(box, QStringLiteral("47"));
    QCOMPARE(appState().CorrectCount, std::int16_t(1));
}

void TestAnswerPad::openedByAFinger_data()
{
    QTest::addColumn<bool>("finger");
    QTest::newRow("a finger") << true;
    QTest::newRow("a mouse") << false;
}

// A screen chosen with a finger on its menu entry has its keys at once.
void TestAnswerPad::openedByAFinger()
{
    QFETCH(bool, finger);
    TestEnvironment env;
    env.startLikeTheProgram();
    Screen* menu = openTestScreen(QStringLiteral("FormMenuGrafici"));
    QVERIFY(menu);
    pushDraws(env.random(), {kColour, drawFor(27, 79), drawFor(14, 37)});
    auto* entry = menu->get<QWidget>(u"Command23");
    if (finger)
        tapWithFinger(entry);
    else
        clickWithMouse(entry);
    QCOMPARE(shownScreenName(), QStringLiteral("FormGraf"));
    QCoreApplication::processEvents();
    QCOMPARE(AnswerPad::of(shownScreen())->isVisible(), finger);
}

void TestAnswerPad::lettersOfTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("accented"); // after A to Z, in their places
    QTest::addColumn<QString>("order");    // a stretch of the keys as they stand
    QTest::newRow("Italian") << 1 << "É"
                             << "DEÉFG";
    QTest::newRow("English") << 2 << ""
                             << "XYZ";
    // The words are shown with SS for ß ("DREISSIG"), so the pad has no ß.
    QTest::newRow("German") << 4 << "ÖÜ"
                            << "NOÖPQRSTUÜV";
    QTest::newRow("Spanish") << 5 << "ÉÓ"
                             << "NOÓP";
    QTest::newRow("Albanian") << 6 << "Ë"
                              << "DEËF";
}

void TestAnswerPad::lettersOfTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, accented);
    QFETCH(QString, order);
    const QString letters = padLetters(language);
    QCOMPARE(letters.size(), 26 + accented.size());
    for (char c = 'A'; c <= 'Z'; ++c)
        QVERIFY(letters.contains(QLatin1Char(c)));
    for (const QChar c : accented)
        QVERIFY2(letters.contains(c), qPrintable(QString(c)));
    QVERIFY2(letters.contains(order), qPrintable(letters));
}

void TestAnswerPad::growsWithLargeText()
{
    // Where the room allows (the written drill has much), larger type brings larger keys.
    int keys[2] = {};
    for (const bool large : {false, true}) {
        TestEnvironment env;
        env.startLikeTheProgram();
        setDisplaySizeTwips(QSizeF(1920, 1080) * kTwipsPerPixel);
        appState().TouchPad = true;
        appState().LargeText = large;
        setLargeText(large);
        appState().ExerciseMode = QStringLiteral("8");
        pushDraws(env.random(), {kColour, 27.5 / 88, 0.55});
        Screen* s = openTestScreen(QStringLiteral("FormScri"));
        QVERIFY(s);
        QCoreApplication::processEvents();
        AnswerPad* pad = AnswerPad::of(s);
        QVERIFY(pad->isVisible());
        QCOMPARE(metByThePad(s), QStringList());
        keys[large] = pad->characterKey(u'1')->height();
    }
    QVERIFY2(keys[1] > keys[0] * 5 / 4,
             qPrintable(QStringLiteral("%1 %2").arg(keys[0]).arg(keys[1])));
    // A finger's 9 mm at least, on this display.
    QVERIFY(keys[0] >= 36);
}

// From one step to the next the keys stay where the child found them: on a column addition, from
// the units box to the tens box; on a rods addition, from one question to the next.
void TestAnswerPad::staysWhereItStands()
{
    TestEnvironment env;
    env.startLikeTheProgram();
    setDisplaySizeTwips(QSizeF(1920, 1080) * kTwipsPerPixel);
    appState().TouchPad = true;
    pushDraws(env.random(), {kColour, drawFor(63, 79), drawFor(37, 83)});
    Screen* s = openTestScreen(QStringLiteral("FormCol3"));
    QVERIFY(s);
    QCoreApplication::processEvents();
    AnswerPad* pad = AnswerPad::of(s);
    QVERIFY(pad->isVisible());
    const QRect first = pad->placeOnScreen();
    QCOMPARE(play(s, QString::fromLatin1(kRows) + "13!"), QString());
    QCOMPARE(pad->placeOnScreen(), first);
    QCOMPARE(play(s, QStringLiteral("CambioUp>CambioUa")), QString());
    QCOMPARE(pad->servedBox(), s->get<TextBoxControl>(u"Edar"));
    QCOMPARE(pad->placeOnScreen(), first);
    QCOMPARE(play(s, QStringLiteral("8!")), QString());
    QCOMPARE(appState().CorrectCount, std::int16_t(1));

    pushDraws(env.random(),
              {kColour, drawFor(27, 79), drawFor(14, 37), kColour, drawFor(60, 79), drawFor(5, 9)});
    Screen* rods = openTestScreen(QStringLiteral("FormGraf"));
    QVERIFY(rods);
    QCoreApplication::processEvents();
    const QRect atFirst = AnswerPad::of(rods)->placeOnScreen();
    const QString question = captionOf(rods, u"EtNumero");
    QCOMPARE(play(rods, QStringLiteral("47!")), QString());
    tap(qobject_cast<ExerciseFrame*>(rods)->nextButton());
    QVERIFY(captionOf(rods, u"EtNumero") != question);
    QCOMPARE(AnswerPad::of(rods)->placeOnScreen(), atFirst);
    QCOMPARE(metByThePad(rods), QStringList());
}

QTEST_MAIN(TestAnswerPad)
#include "test_answer_pad.moc"
