/*
 * Checks what the program gives back to its user: numerals with a place for the sign, typing
 * raised to capitals, random back colours, success and failure sounds, the information box and the
 * quit question. Most tests make a TestEnvironment, push the draws or answers the code will ask
 * for, call one function and compare what the environment's recorders noted. The draws and answers
 * must be pushed before the call that uses them. Two sound tests put the system's player in place
 * of the recorder through SystemPlayer, which restores the recorder when it goes out of scope.
 */
#include "TestSupport.h"

#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/Numerals.h"
#include "frame/Sound.h"
#include "frame/TypingFilters.h"
#include "ui/Controls.h"
#include "ui/clsResize.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QTest>
#include <QUrl>

namespace {

const QString Hyphens23 = QStringLiteral("-----------------------");
// The program's own lines, first in the information box.
const QString Credits = QStringLiteral("Quorbella\r\n-----------------------\r\n"
                                       "https://quorbella.example.org\r\n"
                                       "info@quorbella.example.org");

// A language "Test" whose [Strings] section holds the given lines (CR LF each).
void useStrings(TestEnvironment& env, const QByteArray& lines)
{
    env.writeFile(QStringLiteral("Test.lng"), "[Strings]\r\n" + lines);
    env.writeFile(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=Test\r\n");
}

// The system's own player in place of the recorder, its alert sound counted, for the life of a
// test; the sounds folder holds the shipped sounds.
class SystemPlayer {
public:
    // The setters hand back what was in place before, and the destructor needs both to restore it.
    // The alert only adds to a counter, so a test can tell how often it was given.
    explicit SystemPlayer(TestEnvironment& env)
        : env_(env), recorder_(setSoundPlayer(makeSystemSoundPlayer())),
          alert_(setAlertSound([this] { ++alerts; }))
    {
        QDir(env.folder()).mkdir(QStringLiteral("suoni"));
        for (const char* name : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"})
            env.copyShipped(QStringLiteral("suoni/") + QLatin1String(name));
        // With sounds off neither a file nor a draw is used, so the tests of the player would see
        // nothing.
        appState().SoundsOn = kTrue;
    }
    // The alert function holds this object's address, so it must be replaced before the object is
    // gone.
    ~SystemPlayer()
    {
        setSoundPlayer(std::move(recorder_));
        setAlertSound(std::move(alert_));
        // The player is gone; its sounds would outlive the folder they were read from.
        for (QSoundEffect* effect : qApp->findChildren<QSoundEffect*>()) {
            // The slash keeps out a folder whose name merely starts the same: /tmp/a/ does not
            // match /tmp/ab/suoni/no.wav. Deleting inside the loop is possible because
            // findChildren returns a list of its own.
            if (effect->source().toLocalFile().startsWith(env_.folder() + u'/'))
                delete effect;
        }
    }
    // A copy would leave the alert counting in the first object, and the recorder has a single
    // owner.
    SystemPlayer(const SystemPlayer&) = delete;
    SystemPlayer& operator=(const SystemPlayer&) = delete;

    // The player's sound of a file of the sounds folder; nullptr while it has none.
    QSoundEffect* effectOf(const QString& name) const
    {
        // Sounds are found below qApp by their whole file URL, so this path must be put together
        // as the player's own is.
        const QUrl source = QUrl::fromLocalFile(env_.folder() + QStringLiteral("/suoni/") + name);
        for (QSoundEffect* effect : qApp->findChildren<QSoundEffect*>()) {
            if (effect->source() == source)
                return effect;
        }
        return nullptr;
    }

    int alerts = 0;

private:
    // Held by reference: the environment must be declared before the SystemPlayer, so that it is
    // destroyed after it.
    TestEnvironment& env_;
    std::unique_ptr<SoundPlayer> recorder_;
    std::function<void()> alert_;
};

} // namespace

// Qt Test runs the slots in the order declared. A slot ending in _data is no test: it fills the
// rows for the slot it is named after, which then runs once for each row.
class TestFeedback : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void spacedNumeral_data();
    void spacedNumeral();
    void uppercaseTyping_data();
    void uppercaseTyping();
    void filteredBoxRefusesPaste();
    void backColourFrequencies();
    void sounds_data();
    void sounds();
    void aNewSoundCutsOffTheOnePlaying();
    void aSoundThatCannotBePlayedGivesTheAlert_data();
    void aSoundThatCannotBePlayedGivesTheAlert();
    void credits();
    void infoText_data();
    void infoText();
    void infoBox();
    void confirmQuit_data();
    void confirmQuit();
};

void TestFeedback::spacedNumeral_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    // The sign has a place of its own: 5 gives a blank and the digit, -3 gives the minus in that
    // same place. Zero counts as positive.
    QTest::newRow("0") << 0 << " 0";
    QTest::newRow("5") << 5 << " 5";
    QTest::newRow("99") << 99 << " 99";
    QTest::newRow("-3") << -3 << "-3";
    QTest::newRow("-40") << -40 << "-40";
    QTest::newRow("large, no grouping") << 12345 << " 12345";
}

void TestFeedback::spacedNumeral()
{
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(SpacedNumeral(n), expected);
}

void TestFeedback::uppercaseTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("accented letters raised")
        << QString::fromUtf8("àéëüñçó") << QString::fromUtf8("ÀÉËÜÑÇÓ");
    // Full upper-casing would make two letters, SS, of this one. The filter leaves it alone, so
    // the seven letters typed stay seven.
    QTest::newRow("sharp s has no capital of its own")
        << QString::fromUtf8("dreißig") << QString::fromUtf8("DREIßIG");
    QTest::newRow("accented capitals unchanged")
        << QString::fromUtf8("ÉË") << QString::fromUtf8("ÉË");
    QTest::newRow("letters of other scripts unchanged")
        << QString::fromUtf8("αж") << QString::fromUtf8("αж");
    QTest::newRow("z") << "z"
                       << "Z";
    QTest::newRow("a") << "a"
                       << "A";
    // These stand just outside a-z and A-Z in the character table. As small letters and capitals
    // are 32 apart, a range one too wide would turn ` into @ or { into [.
    QTest::newRow("neighbours of a-z unchanged") << "`{@["
                                                 << "`{@[";
    QTest::newRow("digits and capitals unchanged") << "7Q"
                                                   << "7Q";
    // Both letters arrive as capitals, then Backspace takes the B away: a filter must let control
    // characters through.
    QTest::newRow("Backspace still erases") << "ab\b"
                                            << "A";
}

void TestFeedback::uppercaseTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TextBoxControl box;
    box.setKeyFilter(UppercaseKeyFilter);
    // Watching starts before the typing, so the count of one below also shows that none of the
    // typed keys acted as Enter.
    const QSignalSpy entered(&box, &QLineEdit::returnPressed);

    typeKeys(&box, typed);
    QCOMPARE(box.text(), expected);
    // Enter goes through the filter unchanged.
    releaseEnter(&box);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(box.text(), expected);
}

void TestFeedback::filteredBoxRefusesPaste()
{
    // Pasted text would pass by the filter, so a filtered box takes none.
    QGuiApplication::clipboard()->setText(QStringLiteral("ab-7"));
    TextBoxControl filtered;
    filtered.setKeyFilter(UppercaseKeyFilter);
    QTest::keySequence(&filtered, QKeySequence::Paste);
    QCOMPARE(filtered.text(), QString());
    // The same paste into a box without a filter shows that the clipboard and the shortcut work;
    // without it, the empty box above would prove nothing.
    TextBoxControl free;
    QTest::keySequence(&free, QKeySequence::Paste);
    QCOMPARE(free.text(), QStringLiteral("ab-7"));
}

void TestFeedback::backColourFrequencies()
{
    TestEnvironment env;
    QHash<QString, int> counts;
    const int rounds = 3;
    for (int round = 0; round < rounds; ++round) {
        // The draws are the middles of 18 equal parts of [0, 1), from 0.028 to 0.972, so rounding
        // at a border cannot move one into the next part.
        for (int i = 0; i < 18; ++i) {
            env.random().push((i + 0.5) / 18);
            ++counts[RandomBackColour().name()];
            QVERIFY(env.random().exhausted());
        }
    }
    // The 18 parts are shared out unevenly: one for this colour, two for each of three, three for
    // another and one for each of eight others, 1 + 6 + 3 + 8 = 18. Over three rounds the counts
    // are 3, 6, 9 and 3.
    const int once = counts.value(QStringLiteral("#ffc0c0"));
    QCOMPARE(once, rounds);
    for (const char* twice : {"#ff8080", "#ff8000", "#c04000"})
        QCOMPARE(counts.value(QLatin1String(twice)), 2 * once);
    QCOMPARE(counts.value(QStringLiteral("#ffc0ff")), 3 * once);
    // The other eight colours come once a round each.
    QCOMPARE(counts.size(), 13);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        QVERIFY2(it.value() % rounds == 0, qPrintable(it.key()));

    // The ends of [0, 1) give the first and the last colour.
    env.random().push({0.0, 0.99999});
    // 0.99999 x 18 is 17.99982, still in the last part, number 17 counted from 0.
    QCOMPARE(RandomBackColour().name(), QStringLiteral("#ffc0c0"));
    QCOMPARE(RandomBackColour().name(), QStringLiteral("#ff00ff"));
}

void TestFeedback::sounds_data()
{
    QTest::addColumn<bool>("soundsOn");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("calls"); // s: PlaySuccessSound, f: PlayFailureSound
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<bool>("allDrawn");

    const QStringList four = {QStringLiteral("si1.wav"), QStringLiteral("si2.wav"),
                              QStringLiteral("si3.wav"), QStringLiteral("si4.wav")};
    QTest::newRow("each quarter in turn")
        << true << QList<double>{0.1, 0.35, 0.6, 0.85} << "ssss" << four << true;
    // A quarter includes its lower end and not its upper: 0.2499 still gives the first sound, 0.25
    // the second.
    QTest::newRow("quarter ends") << true
                                  << QList<double>{0.0, 0.2499, 0.25, 0.74999, 0.75, 0.99999}
                                  << "ssssss" << QStringList{four[0], four[0], four[1],
                                                             four[2], four[3], four[3]}
                                  << true;
    // The single draw must be left for the success sound: 0.6 x 4 = 2.4, the third file. Had the
    // failure sound taken it, none would remain.
    QTest::newRow("failure takes no draw")
        << true << QList<double>{0.6} << "fs" << QStringList{"no.wav", "si3.wav"} << true;
    // The draw is still waiting at the end, so switching sounds off does not use up random
    // numbers.
    QTest::newRow("silent, no draw taken")
        << false << QList<double>{0.6} << "sfs" << QStringList{} << false;
}

void TestFeedback::sounds()
{
    QFETCH(bool, soundsOn);
    QFETCH(QList<double>, draws);
    QFETCH(QString, calls);
    QFETCH(QStringList, played);
    QFETCH(bool, allDrawn);
    TestEnvironment env;
    appState().SoundsOn = soundsOn ? kTrue : kFalse;
    pushDraws(env.random(), draws);

    for (QChar call : calls) {
        if (call == u's')
            PlaySuccessSound();
        else
            PlayFailureSound();
    }

    QStringList expected;
    for (const QString& file : played)
        expected << env.folder() + QStringLiteral("/suoni/") + file;
    QCOMPARE(env.sound().played, expected);
    QCOMPARE(env.random().exhausted(), allDrawn);
}

void TestFeedback::aNewSoundCutsOffTheOnePlaying()
{
    TestEnvironment env;
    SystemPlayer player(env);
    // The first of four choices, so the success sound is si1.wav.
    env.random().push(drawFor(0, 4));
    PlaySuccessSound();
    QSoundEffect* success = player.effectOf(QStringLiteral("si1.wav"));
    QVERIFY(success);
    QVERIFY(success->isPlaying());

    PlayFailureSound();
    QSoundEffect* failure = player.effectOf(QStringLiteral("no.wav"));
    QVERIFY(failure);
    QVERIFY(failure->isPlaying());
    // The first sound is stopped but not deleted: its status is still read below. QSoundEffect
    // loads its file in the background, which is why the status is waited for and the playing
    // state is not.
    QVERIFY(!success->isPlaying());
    // Both files are sounds: once they are read, no alert was given for either.
    QTRY_COMPARE(failure->status(), QSoundEffect::Ready);
    QTRY_COMPARE(success->status(), QSoundEffect::Ready);
    QCOMPARE(player.alerts, 0);
}

void TestFeedback::aSoundThatCannotBePlayedGivesTheAlert_data()
{
    QTest::addColumn<QByteArray>("file"); // null: missing
    QTest::addColumn<bool>("handedOn");   // to the sound library, which finds it is no sound
    QTest::newRow("a missing file") << QByteArray() << false;
    QTest::newRow("a file that is no WAVE")
        << QByteArray("RIFF this is not a sound at all") << false;
    // The header holds together, but its sound is in a format no one knows.
    QByteArray unknownFormat = shippedFileBytes(QStringLiteral("suoni/no.wav"));
    // With the format chunk first in a WAVE file, bytes 20 and 21 hold the format code, low byte
    // first. These two make it 0x1234 and leave all lengths as they were.
    unknownFormat[20] = '\x34';
    unknownFormat[21] = '\x12';
    QTest::newRow("a WAVE of an unknown format") << unknownFormat << true;
}

void TestFeedback::aSoundThatCannotBePlayedGivesTheAlert()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, handedOn);
    TestEnvironment env;
    SystemPlayer player(env);
    const QString failure = env.folder() + QStringLiteral("/suoni/no.wav");
    // SystemPlayer has copied the shipped sound here, so it must go first, or the row of the
    // missing file would find it.
    QVERIFY(QFile::remove(failure));
    if (!file.isNull())
        env.writeFile(QStringLiteral("suoni/no.wav"), file);

    PlayFailureSound();
    // What the library is not given has its alert at once; what it is given is known to be no
    // sound once it has been read.
    if (!handedOn)
        QCOMPARE(player.alerts, 1);
    QTRY_COMPARE(player.alerts, 1);
    // A sound object exists just for the file that reached the library; the other two were turned
    // down before one was made.
    QCOMPARE(player.effectOf(QStringLiteral("no.wav")) != nullptr, handedOn);
    // Asked again, the alert comes at once.
    PlayFailureSound();
    // Compared without waiting: a file already found to be no sound is not loaded again before the
    // alert.
    QCOMPARE(player.alerts, 2);
    // A sound that can be played still plays after them, without an alert.
    env.random().push(drawFor(2, 4));
    PlaySuccessSound();
    QSoundEffect* success = player.effectOf(QStringLiteral("si3.wav"));
    QVERIFY(success);
    QVERIFY(success->isPlaying());
    QTRY_COMPARE(success->status(), QSoundEffect::Ready);
    QCOMPARE(player.alerts, 2);
}

void TestFeedback::credits()
{
    TestEnvironment env;
    useStrings(env, "");
    QCOMPARE(infoBoxText(), Credits);
}

void TestFeedback::infoText_data()
{
    QTest::addColumn<QByteArray>("strings"); // null: no language file at all
    QTest::addColumn<QString>("afterCredits");

    const QString line = QStringLiteral("\r\n") + Hyphens23 + QStringLiteral("\r\n");
    QTest::newRow("no texts") << QByteArray("0007=\"Quit?\"\r\n") << QString();
    // An empty text counts as absent, with or without quotes, and then the line of hyphens is left
    // out too.
    QTest::newRow("texts present but empty")
        << QByteArray("9996=\"\"\r\n9997=\r\n9998=\"\"\r\n9999=\"\"\r\n") << QString();
    QTest::newRow("no language file") << QByteArray() << QString();
    QTest::newRow("only 9998") << QByteArray("9998=\"Eight\"\r\n")
                               << line + QStringLiteral("Eight\r\n");
    // The file gives them as 9999, 9997, 9996, 9998; the box sorts them by key.
    QTest::newRow("all four, in key order")
        << QByteArray("9999=\"Nine\"\r\n9997=\"Seven\"\r\n9996=\"Six\"\r\n9998=\"Eight\"\r\n")
        << line + QStringLiteral("Six\r\nSeven\r\nEight\r\nNine\r\n");
}

void TestFeedback::infoText()
{
    QFETCH(QByteArray, strings);
    QFETCH(QString, afterCredits);
    TestEnvironment env;
    // Null, not merely empty: an empty section would still be a language file. Without strings the
    // setting names a language that has no file.
    if (!strings.isNull())
        useStrings(env, strings);
    else
        env.writeFile(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=Gone\r\n");

    QCOMPARE(infoBoxText(), Credits + afterCredits);
}

void TestFeedback::infoBox()
{
    TestEnvironment env;
    useStrings(env, "9997=\"Seven\"\r\n");

    ShowInfoBox();

    QCOMPARE(env.dialogs().boxes.size(), std::size_t(1));
    const RecordingDialogs::Box& box = env.dialogs().boxes.front();
    QCOMPARE(box.kind, QStringLiteral("message"));
    QCOMPARE(box.icon, Dialogs::Icon::Information);
    // The test's language file has no title, so the box falls back on the program's own Italian
    // one.
    QCOMPARE(box.title, QStringLiteral("Utilizzare i numeri entro il 99"));
    QCOMPARE(BoxTitle(), box.title);
    QCOMPARE(box.text, Credits + "\r\n" + Hyphens23 + "\r\nSeven\r\n");
}

void TestFeedback::confirmQuit_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

void TestFeedback::confirmQuit()
{
    QFETCH(bool, yes);
    TestEnvironment env;
    useStrings(env, "0007=\"Quit the program?\"\r\n");
    // Set here so that its release can be seen: Yes must let it go, No must keep this very object.
    appState().Fitter = std::make_unique<clsResize>();
    const clsResize* fitter = appState().Fitter.get();
    env.dialogs().answers.push_back(yes);

    ConfirmQuit();

    QCOMPARE(env.dialogs().boxes.size(), std::size_t(1));
    const RecordingDialogs::Box& box = env.dialogs().boxes.front();
    QCOMPARE(box.kind, QStringLiteral("question"));
    QCOMPARE(box.title, QStringLiteral("Utilizzare i numeri entro il 99"));
    QCOMPARE(box.text, QStringLiteral("Quit the program?"));
    QCOMPARE(env.quits(), yes ? 1 : 0);
    // After Yes the object is gone, so the kept address is used only in the No row, and only
    // compared.
    QCOMPARE(appState().Fitter.get(), yes ? nullptr : fitter);
}

// Supplies main() with the application object, which the text boxes and the searches below qApp
// need.
QTEST_MAIN(TestFeedback)
#include "test_feedback.moc"
