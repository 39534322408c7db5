/*
 * Plays the written number drills through their real screens: opens a question from the number
 * menu, types an answer, and reads back captions, counters, focus, sounds and dialogs. The
 * questions are known beforehand because the tests queue the random draws that the drill will use,
 * always before the click that makes it ask. Each test gets a new environment from init(). The
 * screens and the tests meet in appState(): the words language is set there before a drill opens,
 * and the current number and the counts are read from there afterwards.
 */
#include "TestSupport.h"

#include "app/Startup.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "lang/Catalogue.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"

#include <QAction>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

namespace {

// Opens FormScri from the number-only menu in the given mode; values are the draws of the
// first question (its background colour first).
ExerciseFrame* openDrill(TestEnvironment& env, const char16_t* menuButton,
                         std::initializer_list<double> values)
{
    Screen* menu = openTestScreen(QStringLiteral("FormMenuNumeri"));
    // The draws must be waiting before the click, because the first question is made while the
    // drill opens.
    env.random().push(values);
    QTest::mouseClick(menu->get<QPushButton>(menuButton), Qt::LeftButton);
    // Lets pending events run, so that the screen asked for below is the drill and not still the
    // menu. If another kind of screen is shown, the cast gives null.
    QCoreApplication::processEvents();
    return qobject_cast<ExerciseFrame*>(shownScreen());
}

// Opens FormScri2 with the given words language on the given number and types the answer.
ExerciseFrame* answerInWords(TestEnvironment& env, const QString& language, int number,
                             const QString& typed)
{
    // Set before the drill opens, so that its first question is already judged in this language.
    appState().WordsLanguage = language;
    // Aims at the middle of the span of draws that gives the number, so that rounding cannot tip
    // it to a neighbour. For 21 the draw is 20.5 / 99; times 99 that is 20.5, rounded down 20,
    // plus 1 is 21. This works for numbers from 1 to 99.
    ExerciseFrame* drill = openDrill(env, u"Command36", {0.0, (number - 0.5) / 99});
    // Null tells the caller that the wrong question came up. Typing on would judge the answer
    // against another number and blame the spelling.
    if (!drill || appState().CurrentNumber != number)
        return nullptr;
    typeAnswer(drill->answerBox(), typed);
    return drill;
}

} // namespace

class TestWrittenDrill : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Qt Test calls this after each test function and each data row, also when a check has failed,
    // so no environment lives on into the next one.
    void cleanup() { env_.reset(); }
    void rightAnswer();
    void wrongAnswersCountEachEnter();
    void typedReadings_data();
    void typedReadings();
    void nextQuestionKeepsTheIcon();
    void resetThenRight();
    void leavingAsksFirst();
    void wordsMode_data();
    void wordsMode();
    void digitsToWords_data();
    void digitsToWords();
    void largestNumberChooser();
    void otherWordsLanguages_data();
    void otherWordsLanguages();
    void typedWords_data();
    void typedWords();

private:
    std::unique_ptr<TestEnvironment> env_;
};

void TestWrittenDrill::init()
{
    // The assignment below would not do this by itself: make_unique builds the new object before
    // the old one is destroyed, so two environments would overlap.
    env_.reset(); // the old environment restores what it replaced before the new one starts
    env_ = std::make_unique<TestEnvironment>();
    env_->startLikeTheProgram();
}

void TestWrittenDrill::rightAnswer()
{
    // Mode "8" at M = 99: n = floor(r * 88) + 10 = 37, u = floor(10 r) = 5.
    ExerciseFrame* drill = openDrill(*env_, u"Command14", {0.0, 27.5 / 88, 0.55});
    QVERIFY(drill);
    QCOMPARE(drill->objectName(), QStringLiteral("FormScri"));
    // The drawn 5 is the second term and the first is what remains of the answer, 37 - 5 = 32.
    QCOMPARE(captionOf(drill, u"EtichettaNumero"), QStringLiteral(" 32 +  5 = "));
    // QCOMPARE wants the same type on both sides, hence the cast of the literal.
    QCOMPARE(appState().CurrentNumber, std::int16_t(37));
    QCOMPARE(captionOf(drill, u"LabelEST"), appState().commonText(CommonText::RightCaption));
    TextBoxControl* box = drill->answerBox();
    QVERIFY(box->hasFocus());
    typeAnswer(box, "37");
    // The comparison is exact, blanks included: a counter that has counted shows a blank before
    // its figure, one still at its start shows a bare "0".
    QCOMPARE(captionOf(drill, u"EtichettaEsatti"), QStringLiteral(" 1"));
    QCOMPARE(captionOf(drill, u"EtichettaErrati"), QStringLiteral("0"));
    // A right answer closes the question: the box is locked, so it cannot be counted twice, and
    // the focus moves on to the next button.
    QVERIFY(!box->isEnabled());
    QVERIFY(drill->nextButton()->isEnabled());
    QVERIFY(drill->nextButton()->hasFocus());
    // Must come before front(), which needs an entry in the list. The pattern then accepts any of
    // the four sounds for a right answer.
    QCOMPARE(env_->sound().played.size(), 1);
    QVERIFY(env_->sound().played.front().contains(QRegularExpression("suoni/si[1-4]\\.wav$")));
}

void TestWrittenDrill::wrongAnswersCountEachEnter()
{
    ExerciseFrame* drill = openDrill(*env_, u"Command37", {0.0, 0.0}); // mode "7", n = 1
    QCOMPARE(captionOf(drill, u"EtichettaNumero"), QStringLiteral(" 0 + 1 = "));
    TextBoxControl* box = drill->answerBox();
    releaseEnter(box); // empty box: nothing happens
    QCOMPARE(appState().WrongCount, std::int16_t(0));
    // typeAnswer already ends with an Enter, so the one below is the second with the same wrong
    // text, and each counts.
    typeAnswer(box, "2");
    releaseEnter(box);
    QCOMPARE(captionOf(drill, u"EtichettaErrati"), QStringLiteral(" 2"));
    // After a wrong answer the text stays and the box remains open, so that the child can try
    // again.
    QCOMPARE(box->text(), QStringLiteral("2"));
    QVERIFY(box->isEnabled());
    QVERIFY(drill->get<QWidget>(u"ComandoIconaNo")->isVisible());
    QVERIFY(!drill->get<QWidget>(u"ComandoIconaSi")->isVisible());
    // Two copies of one path: a sound for each wrong Enter and none for the Enter in the empty
    // box.
    QCOMPARE(env_->sound().played, QStringList(2, env_->folder() + "/suoni/no.wav"));
}

void TestWrittenDrill::typedReadings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inBox");
    QTest::addColumn<bool>("right");
    // The question expects 7.
    QTest::newRow("leading zero") << "07"
                                  << "07" << true;
    // The comma is kept in the box, but the reading stops there: "7,5" counts as 7.
    QTest::newRow("comma ends the number") << "7,5"
                                           << "7,5" << true;
    QTest::newRow("letters and signs are dropped") << "a-7 ."
                                                   << "7" << true;
    // There is no digit before the comma, so the reading does not give 7. Unlike an empty box,
    // this counts as a wrong answer.
    QTest::newRow("starts with a comma") << ",7"
                                         << ",7" << false;
    // The fifth character does not get in. What remains is "0000", without the 7.
    QTest::newRow("four characters at most") << "00007"
                                             << "0000" << false;
}

void TestWrittenDrill::typedReadings()
{
    QFETCH(QString, typed);
    QFETCH(QString, inBox);
    QFETCH(bool, right);
    ExerciseFrame* drill = openDrill(*env_, u"Command37", {0.0, 6.5 / 99}); // mode "7", n = 7
    // Makes sure of the question first, so that a change in how draws become numbers fails here
    // and not as a puzzling verdict below.
    QCOMPARE(appState().CurrentNumber, std::int16_t(7));
    typeAnswer(drill->answerBox(), typed);
    QCOMPARE(drill->answerBox()->text(), inBox);
    // One Enter moves exactly one of the two counters.
    QCOMPARE(appState().CorrectCount, std::int16_t(right ? 1 : 0));
    QCOMPARE(appState().WrongCount, std::int16_t(right ? 0 : 1));
}

void TestWrittenDrill::nextQuestionKeepsTheIcon()
{
    ExerciseFrame* drill = openDrill(*env_, u"Command38", {0.0, 0.0}); // mode "9", n = 10
    QCOMPARE(captionOf(drill, u"EtichettaNumero"), QStringLiteral(" 0 + 10 = "));
    typeAnswer(drill->answerBox(), "10");
    // Draws for the second question, queued before the click that asks it. The 0.5 raises the
    // answer from 10 to 54, shown as 44 + 10.
    env_->random().push({0.0, 0.5});
    QTest::mouseClick(drill->nextButton(), Qt::LeftButton);
    QCOMPARE(captionOf(drill, u"EtichettaNumero"), QStringLiteral(" 44 + 10 = "));
    QVERIFY(drill->answerBox()->isEnabled());
    QVERIFY(drill->answerBox()->text().isEmpty());
    QVERIFY(drill->answerBox()->hasFocus());
    QVERIFY(!drill->nextButton()->isEnabled());
    // The new question clears and reopens the box, but the icon for the last answer stays in view.
    QVERIFY(drill->get<QWidget>(u"ComandoIconaSi")->isVisible());
}

void TestWrittenDrill::resetThenRight()
{
    ExerciseFrame* drill = openDrill(*env_, u"Command37", {0.0, 0.0}); // n = 1
    typeAnswer(drill->answerBox(), "5");
    releaseEnter(drill->answerBox());
    // The wrong 5 is still in the box and has to go, so that only the 1 is judged.
    drill->answerBox()->clear();
    typeAnswer(drill->answerBox(), "1");
    // One question can feed both counters: two wrong Enters and then the right one.
    QCOMPARE(appState().CorrectCount, std::int16_t(1));
    QCOMPARE(appState().WrongCount, std::int16_t(2));
    triggerMenu(drill, u"MenuAzzera");
    QCOMPARE(captionOf(drill, u"EtichettaEsatti"), QStringLiteral("0"));
    QCOMPARE(captionOf(drill, u"EtichettaErrati"), QStringLiteral("0"));
    QCOMPARE(appState().CorrectCount, std::int16_t(0));
    QCOMPARE(appState().WrongCount, std::int16_t(0));
    // The reset touches the counts only; the question on the screen stays.
    QCOMPARE(captionOf(drill, u"EtichettaNumero"), QStringLiteral(" 0 + 1 = "));
    // The same draws as at the start, so the next question is 0 + 1 again and 2 is wrong.
    env_->random().push({0.0, 0.0});
    QTest::mouseClick(drill->nextButton(), Qt::LeftButton);
    typeAnswer(drill->answerBox(), "2");
    // Counting starts afresh: without the reset this would be the third wrong answer.
    QCOMPARE(captionOf(drill, u"EtichettaErrati"), QStringLiteral(" 1"));
    drill->answerBox()->clear();
    typeAnswer(drill->answerBox(), "1");
    QCOMPARE(captionOf(drill, u"EtichettaEsatti"), QStringLiteral(" 1"));
}

void TestWrittenDrill::leavingAsksFirst()
{
    ExerciseFrame* drill = openDrill(*env_, u"Command37", {0.0, 0.0});
    // Plain key clicks without Enter, so the 4 is typed but not judged.
    QTest::keyClicks(drill->answerBox(), "4");
    triggerMenu(drill, u"mnuEsci");
    QCOMPARE(env_->dialogs().boxes.back().kind, QStringLiteral("question"));
    QCOMPARE(env_->dialogs().boxes.back().text, appState().commonText(CommonText::ExitQuestion));
    // No answer was queued for this dialog, and the drill stays open with the typed text
    // untouched.
    QCOMPARE(shownScreen(), drill);
    QCOMPARE(drill->answerBox()->text(), QStringLiteral("4"));
    // Queued before the menu is used again, so that this time the question is answered with yes.
    env_->dialogs().answers.push_back(true);
    triggerMenu(drill, u"mnuEsci");
    Screen* menu = shownScreen();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("FormMenuNumeri"));
    // Leaving does not count the answer that was never entered.
    QCOMPARE(appState().WrongCount, std::int16_t(0));
}

void TestWrittenDrill::wordsMode_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    // Qt Test stores a plain literal as a QString, so "1" fits its column. The languages are texts
    // here because appState().WordsLanguage holds one.
    QTest::newRow("Italian") << "1" << QStringLiteral("VENTUNO");
    QTest::newRow("English") << "2" << QStringLiteral("TWENTY-ONE");
    QTest::newRow("French") << "3" << QStringLiteral("VINGT-ET-UN");
}

void TestWrittenDrill::wordsMode()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    appState().WordsLanguage = language;
    // Draws 20.5 out of 99, rounded down 20, plus 1 is 21. The number is shown in words and
    // answered in digits.
    ExerciseFrame* drill = openDrill(*env_, u"Command6", {0.0, 20.5 / 99}); // mode "1", n = 21
    QCOMPARE(captionOf(drill, u"EtichettaNumero"), caption);
    typeAnswer(drill->answerBox(), "21");
    QCOMPARE(appState().CorrectCount, std::int16_t(1));
}

void TestWrittenDrill::digitsToWords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("small letters become capitals") << "ventuno" << true;
    QTest::newRow("spaces around are trimmed") << "  VENTUNO " << true;
    QTest::newRow("a space inside is wrong") << "VENT UNO" << false;
    QTest::newRow("another number") << "VENTI" << false;
}

void TestWrittenDrill::digitsToWords()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    // No words language is set here, so the Italian rows rest on the one in force after init().
    ExerciseFrame* drill = openDrill(*env_, u"Command36", {0.0, 20.5 / 99}); // 21
    QCOMPARE(drill->objectName(), QStringLiteral("FormScri2"));
    QCOMPARE(captionOf(drill, u"EtichettaNumero"), QStringLiteral(" 21"));
    typeAnswer(drill->answerBox(), typed);
    QCOMPARE(appState().CorrectCount, std::int16_t(right ? 1 : 0));
    QCOMPARE(appState().WrongCount, std::int16_t(right ? 0 : 1));
    // The box is locked exactly when the answer was right.
    QCOMPARE(drill->answerBox()->isEnabled(), !right);
}

void TestWrittenDrill::largestNumberChooser()
{
    ExerciseFrame* drill = openDrill(*env_, u"Command36", {0.0, 0.0});
    auto* chooser = drill->get<QGroupBox>(u"CorniceNumeroMassimo");
    QVERIFY(!chooser->isVisible());
    triggerMenu(drill, u"mnuNumeroMassimo");
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->pos(), QPoint(0, 0));
    // A new largest number asks a new question at once, so its draws must be ready before the
    // click. With 29 as the limit, 0.999 * 29 is 28.97, rounded down 28, plus 1 is 29, the largest
    // number itself.
    env_->random().push({0.0, 0.999});
    drill->get<QRadioButton>(u"OpzioneNumeroMassimo", 1)->click(); // "29"
    QCOMPARE(appState().MaxNumber, std::int16_t(29));
    QCOMPARE(appState().CurrentNumber, std::int16_t(29));
    QVERIFY(!chooser->isVisible());
    // Choosing the option already selected closes the chooser all the same.
    triggerMenu(drill, u"mnuNumeroMassimo");
    // Clicking a radio button that is already checked sends clicked() but not toggled(). Closing
    // the chooser must therefore not depend on a change of the selection.
    drill->get<QRadioButton>(u"OpzioneNumeroMassimo", 1)->click();
    QVERIFY(!chooser->isVisible());
}

void TestWrittenDrill::otherWordsLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inBox");
    // A sharp s has no capital of its own: it stays as the child types it.
    QTest::newRow("German 30") << "4" << 30 << QStringLiteral("dreißig")
                               << QStringLiteral("DREIßIG");
    // Longer than twenty characters: the box still takes the whole answer.
    QTest::newRow("Albanian 77") << "6" << 77 << QString::fromUtf8("shtatëdhjetë e shtatë")
                                 << QString::fromUtf8("SHTATËDHJETË E SHTATË");
    // With hyphens this answer has 23 characters and the French one below has 21, so both also
    // need a box that takes more than twenty.
    QTest::newRow("Albanian 66 with hyphens")
        << "6" << 66 << QString::fromUtf8("gjashtëdhjetë-e-gjashtë")
        << QString::fromUtf8("GJASHTËDHJETË-E-GJASHTË");
    QTest::newRow("French 97 with hyphens") << "3" << 97 << QStringLiteral("quatre-vingt-dix-sept")
                                            << QStringLiteral("QUATRE-VINGT-DIX-SEPT");
}

void TestWrittenDrill::otherWordsLanguages()
{
    QFETCH(QString, language);
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, inBox);
    ExerciseFrame* drill = answerInWords(*env_, language, number, typed);
    // Stops the test here when answerInWords gives null, before the pointer is used.
    QVERIFY(drill);
    // The typed text is still readable after a right answer: in capitals, with its own hyphens and
    // blanks.
    QCOMPARE(drill->answerBox()->text(), inBox);
    QCOMPARE(appState().CorrectCount, std::int16_t(1));
}

void TestWrittenDrill::typedWords_data()
{
    // The rows send the spelling rules through the whole screen: each text must survive the keys,
    // the change to capitals and the length limit of the box before it is judged.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    auto row = [](const char* name, const char* language, int number, const char* typed,
                  bool right) {
        QTest::newRow(name) << QString::fromLatin1(language) << number << QString::fromUtf8(typed)
                            << right;
    };
    row("Italian with its accent", "1", 23, "ventitré", true);
    row("Italian accent left out", "1", 23, "ventitre", true);
    row("Italian blank where it has none", "1", 23, "venti tre", false);
    row("Italian a wrong letter", "1", 23, "ventitro", false);
    // A doubled blank is forgiven only where the words are apart. VENTITRÉ is one word, so this is
    // wrong, while the same slip in TWENTY ONE below is right.
    row("Italian doubled blank", "1", 23, "venti  tre", false);
    row("Italian grave accent", "1", 23, "ventitrè", true);

    row("English hyphen", "2", 21, "twenty-one", true);
    row("English hyphen left out", "2", 21, "twentyone", true);
    row("English blank", "2", 21, "twenty one", true);
    row("English a wrong letter", "2", 21, "twenty-onr", false);
    row("English doubled blank", "2", 21, "twenty  one", true);
    row("English three blanks", "2", 21, "twenty   one", false);
    row("English hyphen with blanks", "2", 21, "twenty - one", true);
    row("English en dash", "2", 21, "twenty\u2013one", true);

    row("French blanks", "3", 71, "soixante et onze", true);
    row("French hyphens", "3", 71, "soixante-et-onze", true);
    row("French blanks left out", "3", 71, "soixanteetonze", true);
    row("French a wrong letter", "3", 71, "soixante et once", false);
    row("French doubled blank", "3", 71, "soixante  et onze", true);

    row("German with its accents", "4", 35, "fünfunddreißig", true);
    row("German accents left out", "4", 35, "funfunddreissig", true);
    row("German blanks where it has none", "4", 35, "fünf und dreißig", false);
    // A single s is not enough for the ß, which may be written as SS, as the row with the accents
    // left out shows.
    row("German a wrong letter", "4", 35, "fünfunddreisig", false);
    row("German doubled blank", "4", 35, "fünfund  dreißig", false);
    row("German ue for ü", "4", 35, "fuenfunddreissig", true);

    row("Spanish with its accent", "5", 22, "veintidós", true);
    row("Spanish accent left out", "5", 22, "veintidos", true);
    row("Spanish blanks", "5", 31, "treinta y uno", true);
    row("Spanish blanks left out", "5", 31, "treintayuno", true);
    row("Spanish a wrong letter", "5", 31, "treinta y uma", false);
    row("Spanish doubled blank", "5", 31, "treinta  y uno", true);

    row("Albanian with its accents", "6", 21, "njëzet e një", true);
    row("Albanian accents left out", "6", 21, "njezet e nje", true);
    row("Albanian blanks left out", "6", 21, "njëzetenjë", true);
    row("Albanian hyphens", "6", 21, "njëzet-e-një", true);
    row("Albanian a wrong letter", "6", 21, "njezet e nja", false);
    row("Albanian doubled blank", "6", 21, "njezet  e nje", true);
}

void TestWrittenDrill::typedWords()
{
    QFETCH(QString, language);
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    ExerciseFrame* drill = answerInWords(*env_, language, number, typed);
    QVERIFY(drill);
    QCOMPARE(appState().CorrectCount, std::int16_t(right ? 1 : 0));
    QCOMPARE(appState().WrongCount, std::int16_t(right ? 0 : 1));
    // A wrong answer must leave the box open, so all three effects of the verdict are checked
    // together.
    QCOMPARE(drill->answerBox()->isEnabled(), !right);
}

// Creates the application object that widgets, key events and focus need.
QTEST_MAIN(TestWrittenDrill)
#include "test_written_drill.moc"
