// Reading aloud, under the recording speaker: what every family says as it opens, at each of its
// steps, on a click on its question or instruction and after a change of language; what the
// boxes say; and that with the choice off nothing of speech is ever asked for.

#include "TestSupport.h"

#include "app/FormMenu.h"
#include "app/LanguageMenu.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/SpokenText.h"
#include "lang/Catalogue.h"
#include "lang/LanguageLocale.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Screen.h"
#include "ui/TextSize.h"
#include "ui/Twips.h"
#include "words/NumberToWords.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QHoverEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Fixed words for the tests that run without a language loaded, spokenForm and
// numberWordsAsWritten. The entries are positional, so their order has to follow the fields of
// SignWords.
const SignWords kItalianSigns = {QStringLiteral("più"),          QStringLiteral("meno"),
                                 QStringLiteral("uguale"),       QStringLiteral("maggiore di"),
                                 QStringLiteral("minore di"),    QStringLiteral("per"),
                                 QStringLiteral("quale numero"), QStringLiteral("x")};

// A text as the current language reads it aloud.
QString spoken(const QString& shown)
{
    // Expected texts pass through the same conversion as the program's own. A test that uses this
    // helper therefore checks which text is asked for and when, while the conversion itself is
    // held to literal strings in spokenForm.
    return spokenText(shown, currentSignWords());
}

QString text(const QString& key)
{
    return GetText(key);
}

// What a row of the tables names: "key:0009" a catalogue text, "Label3" the caption of that
// control as the screen shows it.
QString shownText(Screen* screen, const QString& what)
{
    // The prefix is four characters long, so "key:0009" looks up "0009" in the catalogue of the
    // language current at the time of the call.
    if (what.startsWith(QLatin1String("key:")))
        return text(what.mid(4));
    // The caption is read when this is called, so a test that changes the screen has to call it
    // after the change.
    return captionOf(screen, what);
}

// The shipped languages, reading aloud on, then the screen opened on the draws given.
Screen* openReading(TestEnvironment& env, const QString& screen, const Draws& draws = {},
                    const QString& mode = QStringLiteral("1"),
                    const QString& language = QStringLiteral("Italian"))
{
    // The language files have to be in place and CurrentLanguage set before followCurrentLanguage
    // applies the choice. Texts looked up through GetText before that would not be in the wanted
    // language.
    env.useShippedLanguages(language);
    languageState().CurrentLanguage = language;
    followCurrentLanguage();
    AppState& state = appState();
    // Has to be on before the screen opens, because the task is said as the screen appears.
    state.ReadAloud = true;
    // The draws in the tables are worked out for this maximum: drawFor(33, 99), for example, gives
    // 34 in the range from 1 to 99.
    state.MaxNumber = 99;
    state.ExerciseMode = mode;
    // Queued before opening, since a screen draws its first question while it opens. The order
    // matters: each draw answers the next random request.
    for (const double r : draws)
        env.random().push(r);
    return openTestScreen(screen);
}

// What each screen's task is in the language files; the screens with modes have one for each
// mode, in the keys that follow.
QString taskOf(const QString& screen, int mode = 1)
{
    // Holds the key number for mode 1. A screen with several modes takes up consecutive numbers:
    // FormScri starts at 130 and has 18 modes, up to 147, so FormScri2 begins at 148. In the same
    // way Form100c uses 125 to 128 and Form100d follows at 129.
    static const QHash<QString, int> keys = {
        {"Form999x", 100},      {"Form999y", 101},       {"Form999z", 102},
        {"FormGraf1", 103},     {"FormGraf", 104},       {"FormGraf2", 105},
        {"FormGrafMeno1", 106}, {"FormGrafMeno", 107},   {"FormGrafMeno2", 108},
        {"FormGradi20", 109},   {"FormGradi20bis", 110}, {"Form99a", 111},
        {"Form99b", 112},       {"Form99b1", 113},       {"Form99c1", 114},
        {"Form99c", 115},       {"Form99c2", 116},       {"Form99d1", 117},
        {"Form99d", 118},       {"Form99d3", 119},       {"Form100Trova", 120},
        {"Form100Ricon", 121},  {"Form100", 122},        {"Form100a", 123},
        {"Form100b", 124},      {"Form100c", 125},       {"Form100d", 129},
        {"FormScri", 130},      {"FormScri2", 148},      {"FormMM", 149},
        {"FormOrd", 150},       {"FormCol1", 151},       {"FormCol2", 152},
        {"FormCol3", 153},      {"Form23", 154},         {"Form24a", 155},
        {"Form24", 156},
    };
    // Mode 1 adds nothing: Form100c in mode 3 gives 125 + 3 - 1 = 127. An unknown screen counts
    // from 0 here, which does no harm because the next statement asks whether the screen is in the
    // table.
    const int key = keys.value(screen) + mode - 1;
    // Keys are four digits padded with zeros, so 127 becomes "0127". An unlisted screen gives an
    // empty string, which callers test for.
    return keys.contains(screen) ? text(QStringLiteral("%1").arg(key, 4, 10, QLatin1Char('0')))
                                 : QString();
}

// Gives null when the screen has no such button, which is what nothingWhenOff expects while
// reading aloud is off.
QPushButton* listenButton(Screen* screen)
{
    return screen->findChild<QPushButton*>(QStringLiteral("BottoneAscolta"));
}

QLocale::Language lastLanguage(const RecordingSpeaker& speech)
{
    // With nothing said there is no last entry to read. AnyLanguage then makes a comparison with a
    // real language fail instead of reading the end of an empty list.
    return speech.said.empty() ? QLocale::AnyLanguage : speech.said.back().language;
}

void pressOn(QWidget* control)
{
    QTest::mousePress(control, Qt::LeftButton);
    QTest::mouseRelease(control, Qt::LeftButton);
}

// "Name" or "Name(3)".
QString controlName(const QString& control)
{
    // The part before the first parenthesis, or the whole name when there is none: "Label3(10)"
    // gives "Label3".
    return control.section(u'(', 0, 0);
}
int controlIndexIn(const QString& control)
{
    // For "Label3(10)" the section after the parenthesis is "10)", and dropping its last character
    // leaves 10. A name without parentheses gives -1, the index used for a control that is not
    // part of an array.
    return control.contains(u'(') ? control.section(u'(', 1).chopped(1).toInt() : -1;
}

void pressF1(Screen* screen)
{
    QTest::keyClick(screen, Qt::Key_F1);
}

// One step of a column exercise, as a hand does it: "row1" and "row2" drag the digits of a row
// of the written row to their boxes, "tile" the tile to its place, "units:N" and "tens:N" type
// an answer and Enter.
void columnStep(Screen* s, const QString& step)
{
    auto label = [s](const char* name) { return s->get<LabelControl>(QString::fromLatin1(name)); };
    // Tested by prefix, so both rows share this branch, and whatever is not "row1" is taken as the
    // second row.
    if (step.startsWith(QLatin1String("row"))) {
        const char* row = step == QLatin1String("row1") ? "1" : "2";
        // Tens first, then units. The names are put together from a letter, the place and the row:
        // the tens digit of row 1 goes from "Lda1" to "Eda1".
        for (const char* place : {"da", "u"}) {
            // The joined bytes are a temporary that lives until the end of the full expression.
            // The pointer is therefore still valid while label copies the name into a QString.
            LabelControl* digit = label(("L" + QByteArray(place) + row).constData());
            // An empty label has no digit to drag, as with the tens of a one-digit number.
            if (!digit->text().isEmpty())
                dragWithMouse(digit, label(("E" + QByteArray(place) + row).constData()));
        }
    } else if (step == QLatin1String("tile")) {
        dragWithMouse(label("CambioUp"), label("CambioUa"));
    } else {
        // "units:13" splits into the box to use and the answer to type. Any first part other than
        // "units" selects the tens box.
        const QStringList parts = step.split(u':');
        auto* box = s->get<TextBoxControl>(parts[0] == QLatin1String("units") ? u"Eur" : u"Edar");
        // A wrong answer stays in the box until the child takes it away.
        box->clear();
        // The answer goes in as text, so a two-digit "13" can be typed for the units of an
        // addition with a carry.
        typeAnswer(box, parts[1]);
    }
}

// The draws of a column question from a whole of 20 to 98 split with a first part, after the
// background colour of the additions.
Draws columnDraws(const QString& screen, int whole, int first)
{
    // Both draws count from zero. The whole is one of the 79 numbers from 20 to 98, and the first
    // part one of those from 1 to the whole. For 83 and 38 these are drawFor(63, 79) and
    // drawFor(37, 83), and the second part is left as 83 - 38 = 45.
    Draws draws = {drawFor(whole - 20, 79), drawFor(first - 1, whole)};
    // Without this extra draw in front, the colour would use up the draw meant for the whole and
    // both numbers would come out wrong. The subtraction screens get just the two draws.
    if (screen.startsWith(QLatin1String("FormCol")))
        draws.prepend(0.0);
    return draws;
}

// Every exercise screen the menus open.
QStringList exerciseScreens()
{
    // Starts from the full list and takes the menus away, so a newly added exercise screen is
    // covered by the tests that loop over this list without being named here.
    QStringList names = everyScreenName();
    for (const char* menu : {"FormAvvio", "FormMenu", "FormMenuGrafici", "FormMenuNumeri"})
        names.removeAll(QString::fromLatin1(menu));
    return names;
}

// Everything a child can do to make a screen speak: F1, a press on every control that has a
// text to say, the information box, the exit question answered No.
void tryEveryWayToHear(Screen* s)
{
    pressF1(s);
    // spokenRole is the program's own answer to whether a control has something to say, so this
    // needs no list of names. Hidden controls are passed over, since a child could not press them.
    for (QObject* control : s->controls()) {
        auto* widget = qobject_cast<QWidget*>(control);
        if (widget && spokenRole(control) != SpokenRole::None && widget->isVisible())
            QTest::mousePress(widget, Qt::LeftButton);
    }
    triggerMenu(s, u"MenuInformazioni");
    // Some screens lack this button, in which case the lookup gives null and the step is left out.
    if (s->get<QAbstractButton>(u"Command3D1"))
        clickButton(s, u"Command3D1");
    // Being answered No, the exit question leaves the screen open, so the caller can go on using
    // it and has to close it.
    triggerMenu(s, u"mnuEsci");
}

// Looks for speech libraries among the files mapped into this process, as Linux lists them in
// /proc/self/maps. On a system without that file the answer is false, so there the check that uses
// it proves nothing.
bool speechLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    // Files under /proc report a size of zero, so the content has to be read to its end rather
    // than by its size.
    const QByteArray mapped = maps.readAll();
    // The match is case sensitive and wants the underscore. It therefore finds the engine plugins
    // of Qt TextToSpeech, whose names contain "texttospeech_", and not the Qt library itself,
    // which a program may be linked to without having started an engine. libspeechd is the client
    // library of Speech Dispatcher.
    return mapped.contains("texttospeech_") || mapped.contains("libspeechd");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for the slot of the same name, which then runs once for each row. Tests that open screens make
// their own TestEnvironment, so language, draws, dialogs and speech log do not carry over from one
// row to the next.
class TestReadAloud : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void spokenForm_data();
    void spokenForm();
    void saidAtOpen_data();
    void saidAtOpen();
    void taskOfEveryMode_data();
    void taskOfEveryMode();
    void wrongAnswerRepeats_data();
    void wrongAnswerRepeats();
    void listenButtonCoversNothing_data();
    void listenButtonCoversNothing();
    void buttonCaptions_data();
    void buttonCaptions();
    void numberWordsAsWritten_data();
    void numberWordsAsWritten();
    void columnSteps_data();
    void columnSteps();
    void otherSteps_data();
    void otherSteps();
    void clickOrF1_data();
    void clickOrF1();
    void boxes_data();
    void boxes();
    void afterLanguageChange_data();
    void afterLanguageChange();
    void noVoice_data();
    void noVoice();
    void engineReadyWhenTicked();
    void nothingWhenOff();
    void speechUntouchedWhenOff();
};

// Each row gives a text as shown and the exact string expected from spokenText with the Italian
// sign words. Rows come in pairs where a rule has a limit: a sign that is read as a word, and the
// same character left alone elsewhere.
void TestReadAloud::spokenForm_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("said");
    // The blanks at both ends go, and each sign becomes a word.
    QTest::newRow("an addition") << " 32 + 10 = "
                                 << "32 più 10 uguale";
    // The number is padded to two places on the screen. The two blanks before the 5 must come out
    // as one.
    QTest::newRow("a subtraction") << " 47 -  5 = "
                                   << "47 meno 5 uguale";
    QTest::newRow("greater") << "34 > 12"
                             << "34 maggiore di 12";
    QTest::newRow("less") << " 3 < 9"
                          << "3 minore di 9";
    // Words in capitals are made small, since a voice may spell out a run of capitals letter by
    // letter.
    QTest::newRow("number words in capitals") << "VENTITRE"
                                              << "ventitre";
    QTest::newRow("capitals with accents") << "NJËZET E TRE"
                                           << "njëzet e tre";
    // One capital by itself is no run, so the start of an ordinary sentence keeps its form.
    QTest::newRow("one capital stays") << "E' già"
                                       << "E' già";
    // No blank stands after this sign, unlike in a subtraction. What makes it a minus is the digit
    // right behind it.
    QTest::newRow("minus before a number") << "ricorda il -1)"
                                           << "ricorda il meno 1)";
    QTest::newRow("hyphen in a word") << "e-mail"
                                      << "e-mail";
    // Both kinds of line end, "\r\n" and "\n", become a full stop and a blank, so that the voice
    // pauses between lines.
    QTest::newRow("lines as sentences") << "Bravo\r\nOra trascina\nle cifre"
                                        << "Bravo. Ora trascina. le cifre";
    // A line that already ends in a punctuation mark gets no second one.
    QTest::newRow("punctuation kept") << "Bravo!\r\nOra"
                                      << "Bravo! Ora";
    // Ruled lines, the web address and the mail address are left out whole, and the line end after
    // the last word adds no full stop.
    QTest::newRow("information box")
        << "Quorbella\r\n-----------------------\r\nhttps://quorbella.example.org\r\n"
           "info@quorbella.example.org\r\n-----------------------\r\nEsercizi\r\n"
        << "Quorbella. Esercizi";
    // A text with nothing to say becomes an empty string, not a blank one.
    QTest::newRow("blanks only") << "   "
                                 << "";
    // The hyphen stands between letters and stays a hyphen even though the words are in capitals.
    // It must not turn into the minus word.
    QTest::newRow("number words with blanks and hyphens") << "TWENTY-ONE, VINGT ET UN"
                                                          << "twenty-one, vingt et un";
    // The sharp s is a small letter, so this word is not made of capitals alone. A rule that asked
    // for capitals throughout would leave it unchanged.
    QTest::newRow("a German sharp s among capitals") << "DREIßIG"
                                                     << "dreißig";
    // A run of underscores, whatever its length, is read as a question. The next row has three of
    // them where this one has seven.
    QTest::newRow("the gap of the middle number") << " 84 _______ 86"
                                                  << "84 quale numero 86";
    QTest::newRow("the gap of the next number") << " 41 ___"
                                                << "41 quale numero";
    QTest::newRow("a times sign") << "(10 × 3) + 4 = "
                                  << "(10 per 3) più 4 uguale";
    // A letter x counts as the times sign when it stands between numbers, with the same result as
    // the real sign in the row before.
    QTest::newRow("the letter x between numbers") << "(10 x 3) + 4 = "
                                                  << "(10 per 3) più 4 uguale";
    QTest::newRow("the letter x in a word stays") << "extra x-ray"
                                                  << "extra x-ray";
}

void TestReadAloud::spokenForm()
{
    QFETCH(QString, shown);
    QFETCH(QString, said);
    QCOMPARE(spokenText(shown, kItalianSigns), said);
}

// An empty list means that the task is all that is heard on opening. Otherwise the entries are
// resolved by shownText and said after the task, as part of the same utterance.
void TestReadAloud::saidAtOpen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("said"); // after the task, what the screen shows to do
    const QStringList nothing;
    const QStringList label3 = {"Label3"};
    const QStringList dragDigits = {"key:0009"};
    // The screen's name serves both as the tag of the row and as its first column, so a failure
    // names the screen directly.
    const auto row = [](const char* screen, const QStringList& said) {
        QTest::newRow(screen) << screen << said;
    };
    row("Form999x", nothing);
    row("Form999y", label3);
    row("Form999z", label3);
    row("FormGraf1", nothing);
    row("FormGraf", nothing);
    row("FormGraf2", nothing);
    row("FormGrafMeno1", nothing);
    row("FormGrafMeno", nothing);
    row("FormGrafMeno2", nothing);
    row("FormGradi20", nothing);
    row("FormGradi20bis", nothing);
    row("Form99a", label3);
    row("Form99b", label3);
    row("Form99b1", label3);
    row("Form99c1", nothing);
    row("Form99c", nothing);
    row("Form99c2", nothing);
    row("Form99d1", nothing);
    row("Form99d", nothing);
    row("Form99d3", nothing);
    row("Form100Trova", label3);
    row("Form100Ricon", label3);
    row("Form100", label3);
    row("Form100a", label3);
    row("Form100b", label3);
    row("Form100c", label3);
    row("Form100d", label3);
    row("FormScri", label3);
    row("FormScri2", label3);
    row("FormMM", nothing);
    row("FormOrd", {"EtOrdine"});
    // The column exercises open on their first step, so its text is heard together with the task.
    row("FormCol1", dragDigits);
    row("FormCol2", dragDigits);
    row("FormCol3", dragDigits);
    row("Form23", {"key:0047"});
    row("Form24a", {"key:0052"});
    row("Form24", {"key:0058"});
}

void TestReadAloud::saidAtOpen()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, said);
    registerTestScreens();
    // Guards the table itself: a row has to name a screen that is still among the exercises.
    QVERIFY(exerciseScreens().contains(screen));
    for (const QString& language : shippedLanguageNames()) {
        // A new environment for each language gives an empty speech log, so the comparison below
        // sees just what this opening said.
        TestEnvironment env;
        Screen* s = openReading(env, screen, {}, QStringLiteral("1"), language);
        QVERIFY(s);
        // Looked up after opening, because the texts come from the language that openReading has
        // just made current.
        const QString task = taskOf(screen);
        QVERIFY2(!task.isEmpty(), qPrintable(language));
        // The parts are joined by line ends before the conversion, which turns them into sentences
        // of one utterance. Saying them as separate requests would fail the comparison, as would
        // saying them twice.
        QStringList shown = {task};
        for (const QString& what : said) {
            // An empty caption would drop out of the joined text, and the row could pass without
            // its control having been read.
            QVERIFY2(!shownText(s, what).isEmpty(), qPrintable(what));
            shown << shownText(s, what);
        }
        QCOMPARE(env.speech().log(), QStringList{spoken(shown.join(u'\n'))});
        // Said as the screen appears, not before, in the language's voice.
        for (const RecordingSpeaker::Said& one : env.speech().said) {
            QCOMPARE(one.language, currentLanguageLocale().language());
            QCOMPARE(one.shownScreens, QStringList{screen});
        }
        // The screen is closed while its environment still exists, which is torn down at the end
        // of each round of the loop.
        closeAllScreens();
    }
}

// The counts match the key numbers in taskOf: 130 to 147 for FormScri and 125 to 128 for Form100c.
void TestReadAloud::taskOfEveryMode_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("modes");
    QTest::newRow("written drill") << "FormScri" << 18;
    QTest::newRow("taking away on the table") << "Form100c" << 4;
}

void TestReadAloud::taskOfEveryMode()
{
    QFETCH(QString, screen);
    QFETCH(int, modes);
    QStringList tasks;
    for (int mode = 1; mode <= modes; ++mode) {
        TestEnvironment env;
        Screen* s = openReading(env, screen, {}, QString::number(mode));
        QVERIFY(s);
        const QString task = taskOf(screen, mode);
        QVERIFY(!task.isEmpty());
        // No two modes may share a task. This also catches a table in taskOf whose numbers have
        // slipped onto another text.
        QVERIFY2(!tasks.contains(task), qPrintable(task));
        tasks << task;
        // Tested by its beginning, because a screen may say an instruction after the task.
        // value(0) gives an empty string when nothing was said, so the test fails there instead of
        // reading outside the list.
        QVERIFY(env.speech().log().value(0).startsWith(spoken(task)));
        // F1 and the "listen" button: the task, then the question.
        const QString question = qobject_cast<ExerciseFrame*>(s)->questionText();
        QVERIFY(!question.isEmpty());
        // Both ways of asking have to give exactly this, the task and question as one utterance.
        const QString expected = spoken(task + u'\n' + question);
        pressF1(s);
        QTest::mouseClick(listenButton(s), Qt::LeftButton);
        // The first entry is what the opening said. After it come two equal entries, one for the
        // key and one for the button.
        QCOMPARE(env.speech().log().mid(1), (QStringList{expected, expected}));
        closeAllScreens();
    }
}

// Steps and keys run in parallel: the key at a position is the text heard after the step at that
// position, so both lists need the same length.
void TestReadAloud::columnSteps_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("first");
    QTest::addColumn<QStringList>("steps");
    // The step texts said after each step ("" when the step shows none).
    QTest::addColumn<QStringList>("keys");
    // 83 is split into 38 and 45. The units make 8 + 5 = 13, so a ten is carried with the tile,
    // and the tens make 3 + 4 + 1 = 8.
    QTest::newRow("addition, carry")
        << "FormCol2" << 83 << 38 << QStringList{"row1", "row2", "units:13", "tile", "tens:8"}
        << QStringList{"0010", "0011", "0013", "0008", "0074"};
    // 57 is split into 32 and 25: 2 + 5 = 7 and 3 + 2 = 5. Nothing is carried, so there is no tile
    // step and its text 0013 is not heard.
    QTest::newRow("addition, no carry")
        << "FormCol2" << 57 << 32 << QStringList{"row1", "row2", "units:7", "tens:5"}
        << QStringList{"0010", "0011", "0008", "0074"};
    // The units are 7, so 9 is wrong and brings back 0011, the text of the step still to be done.
    // The right answer then moves on to 0008.
    QTest::newRow("wrong units say the step again")
        << "FormCol2" << 57 << 32 << QStringList{"row1", "row2", "units:9", "units:7"}
        << QStringList{"0010", "0011", "0011", "0008"};
    // In 52 - 27 the 2 is smaller than the 7, so a ten is exchanged before the units are typed: 12
    // - 7 = 5, then 4 - 2 = 2.
    QTest::newRow("subtraction, exchange")
        << "Form24a" << 52 << 27 << QStringList{"row1", "row2", "tile", "units:5", "tens:2"}
        << QStringList{"0053", "0054", "0049", "0051", "0074"};
    // 45 - 15 needs no exchange: 5 - 5 = 0 and 4 - 1 = 3. It also covers a zero typed as an
    // answer.
    QTest::newRow("subtraction, no exchange")
        << "Form24" << 45 << 15 << QStringList{"row1", "row2", "units:0", "tens:3"}
        << QStringList{"0059", "0061", "0057", "0074"};
    // The zeros mean that no draws are prepared. Only the two dragging steps are tried, as the
    // answers would depend on the numbers drawn.
    QTest::newRow("subtraction without exchanges")
        << "Form23" << 0 << 0 << QStringList{"row1", "row2"} << QStringList{"0048", "0049"};
}

void TestReadAloud::columnSteps()
{
    QFETCH(QString, screen);
    QFETCH(int, whole);
    QFETCH(int, first);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, keys);
    TestEnvironment env;
    // Form23 draws digit by digit: whatever it draws, its steps are the same.
    Screen* s = openReading(env, screen, whole ? columnDraws(screen, whole, first) : Draws{});
    QVERIFY(s);
    // Opening makes one utterance, which is the starting point for the counts below.
    QCOMPARE(env.speech().said.size(), std::size_t(1));
    for (qsizetype i = 0; i < steps.size(); ++i) {
        // Taken anew before each step, so exactly one entry may be added by a step with a text and
        // none by a step without. A failure then points to the step that caused it.
        QStringList expected = env.speech().log();
        columnStep(s, steps[i]);
        if (!keys[i].isEmpty()) {
            expected << spoken(text(keys[i]));
            // What is heard must also be what the instruction label shows.
            QCOMPARE(captionOf(s, u"Label3"), text(keys[i]));
        }
        QCOMPARE(env.speech().log(), expected);
    }
    QCOMPARE(lastLanguage(env.speech()), QLocale::Italian);
}

void TestReadAloud::otherSteps_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("menu"); // a menu entry chosen, or "avanti"
    QTest::addColumn<QString>("said"); // what that is heard as: see shownText, "" nothing
    QTest::newRow("order changed") << "FormOrd"
                                   << "MenuGiu"
                                   << "key:0032";
    QTest::newRow("how many numbers") << "FormOrd"
                                      << "MenuQuantiNumeri"
                                      << "EtNumeri";
    QTest::newRow("largest number, rods") << "Form999y"
                                          << "MenuNumeroMassimo"
                                          << "CorniceNumeroMassimo";
    QTest::newRow("largest number, abacus") << "Form99b"
                                            << "mnuMassimo"
                                            << "CorniceNumeroMassimo";
    // A new question of the same kind brings neither a new task nor the question itself, which is
    // heard only on request. The right answer typed before it is silent as well.
    QTest::newRow("next question says nothing") << "FormScri"
                                                << "avanti"
                                                << "";
    QTest::newRow("reset says nothing") << "FormCol2"
                                        << "MenuAzzera"
                                        << "";
}

void TestReadAloud::otherSteps()
{
    QFETCH(QString, screen);
    QFETCH(QString, menu);
    QFETCH(QString, said);
    TestEnvironment env;
    Screen* s = openReading(env, screen);
    QVERIFY(s);
    const QStringList before = env.speech().log();
    if (menu == QLatin1String("avanti")) {
        auto* frame = qobject_cast<ExerciseFrame*>(s);
        // The current number is the answer that this screen expects in mode 1, so the way to the
        // next question opens whatever was drawn.
        typeAnswer(frame->answerBox(), QString::number(appState().CurrentNumber));
        // A click on a disabled button would do nothing, and the silence afterwards would then
        // prove nothing.
        QVERIFY(frame->nextButton()->isEnabled());
        clickButton(s, u"BottoneAvanti");
    } else {
        triggerMenu(s, menu);
    }
    QStringList expected = before;
    // Resolved after the menu entry has been chosen, because the caption may be new or changed by
    // it.
    if (!said.isEmpty())
        expected << spoken(shownText(s, said));
    QCOMPARE(env.speech().log(), expected);
}

void TestReadAloud::clickOrF1_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<Draws>("draws");
    // Pressed with the mouse; "F1" the key, "listen" the button.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("said");
    // The second draw stands for 42, counted from 10 among 89 numbers. In mode 9 the screen asks
    // for it as 32 + 10, which is what the rows using these draws expect.
    const Draws fortyTwo = {0.0, drawFor(42 - 10, 89)};
    QTest::newRow("written question") << "FormScri"
                                      << "9" << fortyTwo << "EtichettaNumero"
                                      << "32 più 10 uguale";
    QTest::newRow("written question, F1") << "FormScri"
                                          << "9" << fortyTwo << "F1"
                                          << "32 più 10 uguale";
    QTest::newRow("written question, listen") << "FormScri"
                                              << "9" << fortyTwo << "listen"
                                              << "32 più 10 uguale";
    QTest::newRow("the instruction again") << "FormScri"
                                           << "9" << fortyTwo << "Label3"
                                           << "Scrivi il numero in cifre";
    // The last draw decides the number shown: position 22, counted from 1, is 23.
    QTest::newRow("number in words")
        << "Form999x"
        << "1" << Draws{0.0, drawFor(0, 99), 0.0, drawFor(22, 99)} << "EtichettaNumero"
        << "ventitré";
    // The whole 83 and the first part 38 leave 45 for the second row of the addition.
    QTest::newRow("column row") << "FormCol2"
                                << "1" << columnDraws("FormCol2", 83, 38) << "Label6"
                                << "38 più 45 uguale";
    QTest::newRow("column row, F1") << "Form24"
                                    << "1" << columnDraws("Form24", 52, 27) << "F1"
                                    << "52 meno 27 uguale";
    QTest::newRow("column step again") << "Form24"
                                       << "1" << columnDraws("Form24", 52, 27) << "Label3"
                                       << "Trascina le cifre del primo numero nelle caselle: le "
                                          "decine sotto da, le unità sotto u";
    // The numbers are 33 + 1 = 34 and 56 + 1 = 57. The index counts from zero, so EtNumero(1) is
    // the right-hand one.
    const Draws compare = {drawFor(33, 99), drawFor(56, 99), 0.0};
    QTest::newRow("one number of two") << "FormMM"
                                       << "1" << compare << "EtNumero(1)"
                                       << "57";
    // With F1 both numbers are heard, separated by a comma for a pause, where a press on one of
    // them says that number alone.
    QTest::newRow("two numbers, F1") << "FormMM"
                                     << "1" << compare << "F1"
                                     << "34, 57";
    // "=Name": what that control shows, as it is read aloud.
    QTest::newRow("ordering, one number") << "FormOrd"
                                          << "1" << Draws{} << "ComandoNumero(2)"
                                          << "=ComandoNumero(2)";
    QTest::newRow("number line, a tick") << "FormGradi20"
                                         << "1" << Draws{} << "Label3(10)"
                                         << "=Label3(10)";
    QTest::newRow("rods addition, F1") << "FormGraf"
                                       << "1" << Draws{} << "F1"
                                       << "=EtNumero";
    QTest::newRow("rods addition, listen") << "FormGraf"
                                           << "1" << Draws{} << "listen"
                                           << "=EtNumero";
    QTest::newRow("rods subtraction") << "FormGrafMeno"
                                      << "1" << Draws{} << "EtNumero"
                                      << "=EtNumero";
    QTest::newRow("abacus addition, F1") << "Form99c"
                                         << "1" << Draws{} << "F1"
                                         << "=EtichettaNumero";
    QTest::newRow("abacus, number to build") << "Form99a"
                                             << "1" << Draws{} << "EtichettaNumero"
                                             << "=EtichettaNumero";
    QTest::newRow("table, number to find") << "Form100Trova"
                                           << "1" << Draws{} << "F1"
                                           << "=EtichettaNumero";
    QTest::newRow("table, a move") << "Form100"
                                   << "1" << Draws{} << "EtichettaNumero"
                                   << "=EtichettaNumero";
}

void TestReadAloud::clickOrF1()
{
    QFETCH(QString, screen);
    QFETCH(QString, mode);
    QFETCH(Draws, draws);
    QFETCH(QString, control);
    QFETCH(QString, said);
    TestEnvironment env;
    Screen* s = openReading(env, screen, draws, mode);
    QVERIFY(s);
    // These rows leave the question to chance, so the expected text can be taken from the control
    // only now that the screen is open.
    if (said.startsWith(u'=')) {
        said = spoken(captionOf(s, controlName(said.mid(1)), controlIndexIn(said.mid(1))));
        QVERIFY(!said.isEmpty());
    }
    // A question is never said by itself.
    const QStringList atOpen = env.speech().log();
    if (control == QLatin1String("F1") || control == QLatin1String("listen")) {
        // The task first, then the question.
        said = spoken(taskOf(screen, mode.toInt()) + u'\n' + said);
        if (control == QLatin1String("F1"))
            pressF1(s);
        else
            QTest::mouseClick(listenButton(s), Qt::LeftButton);
    } else {
        // An index of -1 finds a control that stands alone, any other the member of an array.
        QWidget* widget = s->get<QWidget>(controlName(control), controlIndexIn(control));
        QVERIFY(widget);
        pressOn(widget);
    }
    // Exactly one entry may follow what was said on opening, so a control that speaks twice fails
    // as well.
    QCOMPARE(env.speech().log(), atOpen + QStringList{said});
    QCOMPARE(lastLanguage(env.speech()), QLocale::Italian);
}

void TestReadAloud::boxes_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("action"); // a menu entry or a button clicked
    QTest::addColumn<QString>("key");    // the text the box shows and says
    // The empty key means that the text is not compared with the catalogue. What the box shows
    // still has to be what is said.
    QTest::newRow("information box") << "FormScri"
                                     << "MenuInformazioni"
                                     << "";
    QTest::newRow("exit question") << "FormCol2"
                                   << "mnuEsci"
                                   << "0001";
    QTest::newRow("rods hint") << "FormGraf"
                               << "Command3D1"
                               << "0018";
    QTest::newRow("program's exit question") << "FormMenu"
                                             << "Command1"
                                             << "0007";
    // Two boxes open one after the other here. The key belongs to the first, the prompt, and the
    // loop in the test checks how both are said.
    QTest::newRow("largest number's prompt, then its error") << "FormMenu"
                                                             << "Command4"
                                                             << "0029";
}

void TestReadAloud::boxes()
{
    QFETCH(QString, screen);
    QFETCH(QString, action);
    QFETCH(QString, key);
    TestEnvironment env;
    Screen* s = openReading(env, screen);
    QVERIFY(s);
    // Drops what the opening said, leaving the log to the boxes alone.
    env.speech().clear();
    // A menu entry is a QAction and a button is not, so the lookup tells which way to start the
    // action.
    if (s->get<QAction>(action))
        triggerMenu(s, action);
    else
        clickButton(s, action);
    QVERIFY(!env.dialogs().boxes.empty());
    const RecordingDialogs::Box& first = env.dialogs().boxes.front();
    if (!key.isEmpty())
        QCOMPARE(first.text, text(key));
    QStringList expected;
    // Each box is said as it opens, its buttons after its text, and silenced as it closes.
    for (const RecordingDialogs::Box& box : env.dialogs().boxes) {
        // Without buttons the expected text would end in an empty line and the second half of the
        // rule would go untested.
        QVERIFY(!box.buttons.isEmpty());
        // The buttons are read as a list with commas. Each box adds its text and then a "stop" to
        // the log, so the first of two boxes has to be silenced before the second one speaks.
        expected << spoken(box.text + u'\n' + box.buttons.join(QStringLiteral(", ")))
                 << QStringLiteral("stop");
    }
    QCOMPARE(env.speech().log(), expected);
    // If a box had no text, expected and actual could agree on saying nothing, so the first text
    // is checked to hold something.
    QVERIFY(!env.speech().said.front().text.isEmpty());
}

void TestReadAloud::afterLanguageChange_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("mode");
    // What is heard after opening: the text named (see shownText), or with "F1:" first the
    // question, which must hold the words given.
    QTest::addColumn<QString>("heard");
    // The words after "F1:" are German and have to occur in the question, which shows that the
    // signs are read in the new language too.
    QTest::newRow("written") << "FormScri"
                             << "9"
                             << "F1:plus,gleich";
    QTest::newRow("written in words") << "FormScri2"
                                      << "1"
                                      << "Label3";
    // No words follow "F1:", since this question holds numbers without signs. What is checked is
    // that F1 says one thing more, in German.
    QTest::newRow("comparison") << "FormMM"
                                << "1"
                                << "F1:";
    QTest::newRow("ordering") << "FormOrd"
                              << "1"
                              << "key:0031";
    QTest::newRow("column addition") << "FormCol2"
                                     << "1"
                                     << "key:0009";
    QTest::newRow("column subtraction") << "Form23"
                                        << "1"
                                        << "key:0047";
    QTest::newRow("column subtraction, question") << "Form24"
                                                  << "1"
                                                  << "F1:minus,gleich";
    QTest::newRow("number line") << "FormGradi20bis"
                                 << "1"
                                 << "F1:";
    QTest::newRow("rods") << "Form999y"
                          << "1"
                          << "Label3";
    QTest::newRow("rods addition") << "FormGraf2"
                                   << "1"
                                   << "F1:plus,gleich";
    QTest::newRow("abacus") << "Form99b1"
                            << "1"
                            << "Label3";
    QTest::newRow("abacus subtraction") << "Form99d3"
                                        << "1"
                                        << "F1:minus,gleich";
    QTest::newRow("table") << "Form100Ricon"
                           << "1"
                           << "Label3";
}

void TestReadAloud::afterLanguageChange()
{
    QFETCH(QString, screen);
    QFETCH(QString, mode);
    QFETCH(QString, heard);
    TestEnvironment env;
    // The German file has to be there before the menu opens, so that the language menu can offer
    // it.
    env.copyShipped(QStringLiteral("German.lng"));
    Screen* s = openReading(env, QStringLiteral("FormMenu"));
    auto* menu = qobject_cast<FormMenu*>(s);
    QVERIFY(menu);
    // Set before the change of language, so that the check box has a reason to explain itself once
    // German is chosen.
    env.speech().withoutVoice = {QLocale::German};
    const QList<QAction*> items = menu->languageMenu()->items();
    // Found by its text, so the place of the entry in the menu does not matter.
    const auto german = std::find_if(items.begin(), items.end(), [](QAction* item) {
        return item->text() == QLatin1String("German");
    });
    QVERIFY(german != items.end());
    (*german)->trigger();
    QCOMPARE(languageState().CurrentLanguage, QStringLiteral("German"));
    // The check box says why nothing is heard, in the new language.
    QCOMPARE(toolTip(s->control(u"Check3")), text(QStringLiteral("0085")));
    // The comparison before this one would also hold if both sides were still Italian. The German
    // word shows that the text has really changed.
    QVERIFY(toolTip(s->control(u"Check3")).contains(QStringLiteral("Stimme")));
    // Gives the voice back, since the exercise opened next has to speak. The menu's own entries
    // are then cleared from the log.
    env.speech().withoutVoice.clear();
    closeAllScreens();
    env.speech().clear();
    // Set directly here, because another call of openReading would turn the language back to
    // Italian.
    appState().ExerciseMode = mode;
    Screen* exercise = openTestScreen(screen);
    QVERIFY(exercise);
    if (heard.startsWith(QLatin1String("F1:"))) {
        // Counts what opening said, so that the question can be told apart from it.
        const qsizetype atOpen = env.speech().log().size();
        pressF1(exercise);
        QCOMPARE(env.speech().log().size(), atOpen + 1);
        const QString question = env.speech().log().constLast();
        // The blank in front asks for the start of a word, as a sign word follows a number. Empty
        // parts are skipped, so a bare "F1:" checks no words.
        for (const QString& word : heard.mid(3).split(u',', Qt::SkipEmptyParts))
            QVERIFY2(question.contains(u' ' + word), qPrintable(question));
    } else {
        QVERIFY(!shownText(exercise, heard).isEmpty());
        QCOMPARE(env.speech().log(), QStringList{spoken(taskOf(screen, mode.toInt()) + u'\n' +
                                                        shownText(exercise, heard))});
    }
    // Covers the opening as well as F1: after the change no text may go to the voice of the old
    // language.
    for (const RecordingSpeaker::Said& one : env.speech().said)
        QCOMPARE(one.language, QLocale::German);
}

// The two conditions have their own explanations, 0085 for a missing voice and 0086 for a missing
// service. An empty key means that there is nothing to explain.
void TestReadAloud::noVoice_data()
{
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("italianVoice");
    QTest::addColumn<QString>("tooltipKey");
    QTest::newRow("a voice") << true << true << "";
    QTest::newRow("no Italian voice") << true << false << "0085";
    QTest::newRow("no speech service") << false << true << "0086";
}

void TestReadAloud::noVoice()
{
    QFETCH(bool, service);
    QFETCH(bool, italianVoice);
    QFETCH(QString, tooltipKey);
    TestEnvironment env;
    // Set before the menu opens, because the menu asks about the voice in order to fill the
    // tooltip and the label.
    env.speech().service = service;
    if (!italianVoice)
        env.speech().withoutVoice = {QLocale::Italian};
    Screen* menu = openReading(env, QStringLiteral("FormMenu"));
    const QString why = tooltipKey.isEmpty() ? QString() : text(tooltipKey);
    QCOMPARE(toolTip(menu->control(u"Check3")), why);
    // Said beside the box as well, where a finger that cannot hover sees it.
    QCOMPARE(menu->get<QWidget>(u"LabelVoce")->isVisible(), !why.isEmpty());
    QCOMPARE(captionOf(menu, u"LabelVoce"), why);
    closeAllScreens();
    // Reading aloud is still on from openReading, so this screen opens as a child would meet it.
    Screen* s = openTestScreen(QStringLiteral("FormCol2"));
    pressF1(s);
    // Without a service the texts still go to the speaker, which tries the service again for
    // each: one that came back says them. Without a voice nothing is asked.
    const bool asked = italianVoice;
    // Two requests are the text on opening and the one for F1. The count also shows that the main
    // menu, opened before, asked for nothing itself.
    QCOMPARE(env.speech().said.size(), asked ? std::size_t(2) : std::size_t(0));
    // Off, the box says nothing.
    appState().ReadAloud = false;
    // The menu is opened anew, so its tooltip is worked out with the choice off, even where the
    // voice or the service is missing.
    closeAllScreens();
    QCOMPARE(toolTip(openTestScreen(QStringLiteral("FormMenu"))->control(u"Check3")), QString());
}

// The engine is made ready for the language's voice as the box is ticked, before any text.
void TestReadAloud::engineReadyWhenTicked()
{
    TestEnvironment env;
    env.useShippedLanguages(QStringLiteral("English"));
    languageState().CurrentLanguage = QStringLiteral("English");
    followCurrentLanguage();
    Screen* menu = openTestScreen(QStringLiteral("FormMenu"));
    QVERIFY(menu);
    // While the box is not ticked, opening the menu must not make an engine ready.
    QVERIFY(env.speech().prepared.isEmpty());
    auto* box = menu->get<QCheckBox>(u"Check3");
    // The click goes near the left edge, on the box itself. A QCheckBox reacts over its indicator
    // and text, so the middle of a wide control could miss both.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QVERIFY(appState().ReadAloud);
    // The language name English leads to the locale en_GB, and the engine is prepared once.
    QCOMPARE(env.speech().prepared, QList<QLocale>{QLocale(QStringLiteral("en_GB"))});
    QVERIFY(env.speech().said.empty());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QVERIFY(!appState().ReadAloud);
    // Taking the tick away prepares nothing further, so the count stays at one.
    QCOMPARE(env.speech().prepared.size(), 1);
}

// Goes through the exercises and the main menu's boxes with the choice off and expects the
// recorder to have received no request of any kind.
void TestReadAloud::nothingWhenOff()
{
    TestEnvironment env;
    env.useShippedLanguages();
    followCurrentLanguage();
    appState().MaxNumber = 99;
    appState().ExerciseMode = QStringLiteral("9");
    for (const QString& name : exerciseScreens()) {
        Screen* s = openTestScreen(name);
        QVERIFY2(s, qPrintable(name));
        // The button is not made at all while the choice is off, rather than being hidden.
        QVERIFY2(!listenButton(s), qPrintable(name));
        tryEveryWayToHear(s);
        // The exit question in tryEveryWayToHear was answered No. This queued answer makes the
        // second one a Yes, so leaving the screen is covered as well.
        env.dialogs().answers.push_back(true);
        triggerMenu(s, u"mnuEsci");
        closeAllScreens();
    }
    Screen* menu = openTestScreen(QStringLiteral("FormMenu"));
    clickButton(menu, u"Command4");
    clickButton(menu, u"Command1");
    // Boxes must really have opened, or the silence checked next would say nothing about them.
    QVERIFY(!env.dialogs().boxes.empty());
    QCOMPARE(env.speech().requests(), 0);
}

// nothingWhenOff counts requests on the recorder. Here the program's own speaker is in place, to
// show that it is not even created and that no engine is loaded.
void TestReadAloud::speechUntouchedWhenOff()
{
    TestEnvironment env;
    env.useShippedLanguages();
    followCurrentLanguage();
    appState().MaxNumber = 99;
    // The program's own speaker, not the recorder.
    std::unique_ptr<Speaker> recorder = setSpeaker(nullptr);
    for (const QString& name : exerciseScreens()) {
        Screen* s = openTestScreen(name);
        tryEveryWayToHear(s);
        closeAllScreens();
    }
    openTestScreen(QStringLiteral("FormMenu"));
    // Read before the recorder is put back, which would change the answer. The recorder goes back
    // before the checks, because a failing QVERIFY returns at once and would leave later tests
    // without it.
    const bool made = speakerMade();
    setSpeaker(std::move(recorder));
    QVERIFY(!made);
    // Looks at the whole process, so an engine loaded by a test that ran earlier would be noticed
    // here too.
    QVERIFY(!speechLibraryLoaded());
}

void TestReadAloud::wrongAnswerRepeats_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("wrong");    // "type:TEXT" in the answer box, or a button pressed
    QTest::addColumn<QString>("repeated"); // "task", or what shownText names
    // 100 lies above the maximum of 99, so it is wrong whatever number was drawn.
    QTest::newRow("written drill") << "FormScri"
                                   << "9"
                                   << "type:100"
                                   << "task";
    QTest::newRow("comparison") << "FormMM"
                                << "1"
                                << "wrongSign"
                                << "task";
    QTest::newRow("rods read in digits") << "Form999y"
                                         << "1"
                                         << "type:100"
                                         << "task";
    // In a column it is the current step that is heard again, not the task of the whole exercise.
    QTest::newRow("column step") << "FormCol2"
                                 << "1"
                                 << "units"
                                 << "key:0011";
}

void TestReadAloud::wrongAnswerRepeats()
{
    QFETCH(QString, screen);
    QFETCH(QString, mode);
    QFETCH(QString, wrong);
    QFETCH(QString, repeated);
    TestEnvironment env;
    const bool column = wrong == QLatin1String("units");
    // The column needs fixed numbers: 57 as 32 and 25 has 7 for its units, so the 9 typed below is
    // sure to be wrong. The other rows are wrong for any question.
    Screen* s = openReading(env, screen, column ? columnDraws(screen, 57, 32) : Draws{}, mode);
    QVERIFY(s);
    auto* frame = qobject_cast<ExerciseFrame*>(s);
    const int wrongBefore = appState().WrongCount;
    if (wrong.startsWith(QLatin1String("type:"))) {
        typeAnswer(frame->answerBox(), wrong.mid(5));
    } else if (wrong == QLatin1String("wrongSign")) {
        // The sign that does not hold between the two numbers.
        const int left = captionOf(s, u"EtNumero", 0).trimmed().toInt();
        const int right = captionOf(s, u"EtNumero", 1).trimmed().toInt();
        // For 34 and 57 "=" is wrong. For two equal numbers "=" would be right, so ">" is pressed
        // instead.
        const QString sign = left == right ? QStringLiteral(">") : QStringLiteral("=");
        for (QAbstractButton* button : s->findChildren<QAbstractButton*>()) {
            if (caption(button).trimmed() == sign)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    } else {
        // Both rows have to be in place first, as the units are asked for after them.
        for (const char* step : {"row1", "row2", "units:9"})
            columnStep(s, QString::fromLatin1(step));
    }
    // Shows that the answer was taken, and taken as wrong just once, before looking at what was
    // said.
    QCOMPARE(appState().WrongCount, wrongBefore + 1);
    const QString expected = spoken(repeated == QLatin1String("task") ? taskOf(screen, mode.toInt())
                                                                      : shownText(s, repeated));
    QCOMPARE(env.speech().log().constLast(), expected);
}

// Three displays with normal and large text make six rows, each of which opens all the exercise
// screens.
void TestReadAloud::listenButtonCoversNothing_data()
{
    QTest::addColumn<QSize>("display");
    QTest::addColumn<bool>("largeText");
    for (const QSize display : {QSize(800, 600), QSize(1366, 768), QSize(1920, 1080)}) {
        for (const bool large : {false, true}) {
            QTest::addRow("%dx%d%s", display.width(), display.height(), large ? ", large text" : "")
                << display << large;
        }
    }
}

// On every exercise screen, as large as "avanti" is drawn, beside nothing a child could need.
void TestReadAloud::listenButtonCoversNothing()
{
    QFETCH(QSize, display);
    QFETCH(bool, largeText);
    QStringList covered;
    for (const QString& name : exerciseScreens()) {
        TestEnvironment env;
        setLargeText(largeText);
        // Sizes are in twips, 15 to a pixel at 96 dots per inch, so 800 by 600 becomes 12000 by
        // 9000. Text size and display are set before the screen opens, so that it is laid out for
        // them.
        setDisplaySizeTwips(QSizeF(display) * 15);
        Screen* s = openReading(env, name);
        QVERIFY(s);
        // Lets pending layout and resize events run, since the places are measured right after
        // this.
        QCoreApplication::processEvents();
        QPushButton* listen = listenButton(s);
        QVERIFY2(listen && listen->isVisible(), qPrintable(name));
        // Measured in the coordinates of the screen, so that it can be compared with controls that
        // have other parents.
        const QRect place(listen->mapTo(s, QPoint(0, 0)), listen->size());
        QVERIFY2(s->rect().contains(place), qPrintable(QStringLiteral("%1: %2,%3 %4x%5 in %6x%7")
                                                           .arg(name)
                                                           .arg(place.x())
                                                           .arg(place.y())
                                                           .arg(place.width())
                                                           .arg(place.height())
                                                           .arg(s->width())
                                                           .arg(s->height())));
        const int nextHeight = qobject_cast<ExerciseFrame*>(s)->nextButton()->height();
        // Allows a quarter of the height and two pixels more: beside a button 40 high, 28 to 52
        // pass.
        QVERIFY2(std::abs(listen->height() - nextHeight) <= nextHeight / 4 + 2,
                 qPrintable(QStringLiteral("%1: %2 beside %3")
                                .arg(name)
                                .arg(listen->height())
                                .arg(nextHeight)));
        // The canvas and the parents of the button surround it and would always overlap, so they
        // are skipped with the hidden controls and separate windows.
        for (QWidget* other : s->findChildren<QWidget*>()) {
            // The ring around the focused control is drawn over the whole screen.
            if (other == listen || !other->isVisible() || other->isAncestorOf(listen) ||
                other->objectName() == QLatin1String("focusMark") || other == s->canvas() ||
                other->isWindow() || !qobject_cast<Screen*>(other->window()))
                continue;
            const QRect otherPlace(other->mapTo(s, QPoint(0, 0)), other->size());
            // Collected rather than failed at once, so that one run names the overlaps on all
            // screens.
            if (otherPlace.intersects(place))
                covered << name + ": " + other->objectName();
        }
        closeAllScreens();
        // Display and text size are put back for the next screen and for the tests that follow.
        setDisplaySizeTwips({});
        setLargeText(false);
    }
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(u'\n')));
}

void TestReadAloud::buttonCaptions_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("how"); // "tab", "rest", "hold" or "click"
    QTest::addColumn<bool>("said");
    QTest::newRow("main menu, by the keyboard") << "FormMenu"
                                                << "Command3"
                                                << "tab" << true;
    QTest::newRow("main menu, pointer resting") << "FormMenu"
                                                << "Command2"
                                                << "rest" << true;
    QTest::newRow("graphic menu, finger resting") << "FormMenuGrafici"
                                                  << "Command34"
                                                  << "hold" << true;
    QTest::newRow("a click says nothing") << "FormMenu"
                                          << "Command4"
                                          << "click" << false;
    QTest::newRow("rods, the tens button") << "Form999x"
                                           << "BottoneDecine"
                                           << "rest" << true;
    QTest::newRow("a sign button") << "FormMM"
                                   << "Comando"
                                   << "tab" << true;
    // Reading these captions would give away or clutter the exercise's numbers, so resting on them
    // must stay silent. The table's cells follow the same rule.
    QTest::newRow("a number to order is no caption to read") << "FormOrd"
                                                             << "ComandoNumero"
                                                             << "rest" << false;
    QTest::newRow("a cell of the table neither") << "Form100Trova"
                                                 << "Numero"
                                                 << "rest" << false;
}

void TestReadAloud::buttonCaptions()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, how);
    QFETCH(bool, said);
    TestEnvironment env;
    Screen* s = openReading(env, screen);
    QVERIFY(s);
    // The second of an array.
    auto* target = s->get<QAbstractButton>(button, s->get<QAbstractButton>(button) ? -1 : 1);
    QVERIFY2(target, qPrintable(button));
    // The task said on opening would otherwise be the first entry, where the caption is expected.
    env.speech().clear();
    if (how == QLatin1String("tab")) {
        // The reason matters: it tells the control that the focus came from the Tab key and not
        // from a click.
        target->setFocus(Qt::TabFocusReason);
    } else if (how == QLatin1String("rest")) {
        // The old position differs from the new one, so this is a real movement of the pointer
        // over the button. The caption is due once the pointer then stays still.
        QHoverEvent move(QEvent::HoverMove, QPointF(3, 3), QPointF(3, 3), QPointF(2, 2));
        QCoreApplication::sendEvent(target, &move);
        // Runs the event loop long enough for the delay of a resting pointer to pass.
        QTest::qWait(1300);
    } else if (how == QLatin1String("hold")) {
        QTest::mousePress(target, Qt::LeftButton);
        QTest::qWait(1300);
        // The screen may no longer be shown after the wait, and the release is sent only while it
        // is.
        if (s->isVisible())
            QTest::mouseRelease(target, Qt::LeftButton);
    } else {
        // Starts the same way as a resting pointer, and the click then has to cancel the caption.
        // The wait is as long as in the other cases, so a caption that was merely late would be
        // caught.
        QHoverEvent move(QEvent::HoverMove, QPointF(3, 3), QPointF(3, 3), QPointF(2, 2));
        QCoreApplication::sendEvent(target, &move);
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::qWait(1300);
    }
    // The leading colons are needed: the new variable already hides the function of the same name
    // within its own initialiser.
    const QString caption = spoken(::caption(target));
    // An empty caption would make both checks below meaningless.
    QVERIFY(!caption.isEmpty());
    // A caption that is due must come first in the log. One that is not due must be missing from
    // all of it, while other texts are allowed, such as the box that Command4 opens.
    if (said)
        QCOMPARE(env.speech().log().value(0), caption);
    else
        QVERIFY2(!env.speech().log().contains(caption), qPrintable(env.speech().log().join(u'|')));
}

void TestReadAloud::numberWordsAsWritten_data()
{
    QTest::addColumn<int>("language");
    // Languages are numbered from 1 and the list of names from 0, hence the shift by one.
    for (int language = 1; language <= 6; ++language)
        QTest::newRow(qPrintable(wordsLanguageNames().at(language - 1))) << language;
}

// Spoken as written, in small letters, never spelt: no two capitals together.
void TestReadAloud::numberWordsAsWritten()
{
    QFETCH(int, language);
    // Two capital letters side by side. The class \p{Lu} includes accented capitals such as Ë,
    // which a plain A to Z would miss.
    static const QRegularExpression capitals(QStringLiteral(R"(\p{Lu}{2})"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    QStringList wrong;
    for (int n = 0; n <= 99; ++n) {
        const QString shown = NumberInCapitals(n, language);
        // The Italian sign words serve all six languages, because number words hold no signs.
        // Should a hyphen be read as a minus, the result would differ from the text in small
        // letters and be reported.
        const QString said = spokenText(shown, kItalianSigns);
        if (said != shown.toLower() || capitals.match(said).hasMatch())
            wrong << shown + " -> " + said;
    }
    // Lists all the numbers that went wrong in one message, each with its written and spoken form.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// Supplies main with the application object that widgets need. The moc file is included afterwards
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestReadAloud)
#include "test_read_aloud.moc"
