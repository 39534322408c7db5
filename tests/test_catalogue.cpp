/*
 * Checks reading and writing of the program's INI-style text files and, built on these, the choice
 * of language and the kept menu choices. Most tests fill the folder of a TestEnvironment with
 * small files and then call the lookup or setting functions, comparing the result or the exact
 * bytes on disk. A text lookup takes its language from languageState().CurrentLanguage and, when
 * that is empty, fills it from the setting file, so the order of lookups and assignments matters
 * within a test. The program folder, its writable flag, the default locale and the user's setting
 * file are shared by the whole process, which is why tests set them up and put them back around
 * their checks.
 */
#include "TestSupport.h"

#include "frame/AppState.h"
#include "lang/Catalogue.h"
#include "lang/IniFile.h"
#include "lang/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <sys/stat.h>

namespace {

// Appends a filler comment line so that the file has exactly `size` bytes (0: as it is).
QByteArray paddedTo(const QByteArray& text, qsizetype size)
{
    // Zero means no padding at all, so the rows about short files reach the disk byte for byte as
    // written.
    if (size == 0)
        return text;
    // The 3 are the semicolon and the CR LF around the filler: a 70-byte text padded to 100 gets
    // 27 x's, and 70 + 1 + 27 + 2 = 100. The size must be at least 3 more than the text's, since a
    // negative count gives no filler and a result that is too long; readValue compares the size to
    // catch that.
    return text + ';' + QByteArray(size - text.size() - 3, 'x') + "\r\n";
}

// A file that cannot be opened gives an empty array, the same as an empty file. The contents
// expected in these tests are never empty, so a missing file still shows as a mismatch.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Longer than the 511 characters a value may give. The repeating digits make a wrong cut visible:
// the 511th character is the 0 that opens the 52nd group of ten.
const QByteArray Digits600 = QByteArray("0123456789").repeated(60);

// Serves both as a starting file and as the exact result of a write, so its form matters: CR LF
// line ends, no blanks around the equals sign and no quotes.
const QByteArray SettingEnglish = "[Language]\r\nCurrentLanguage=English\r\n";

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readValue_data();
    void readValue();
    void readFailures();
    void decode_data();
    void decode();
    void getText();
    void unusableSetting_data();
    void unusableSetting();
    void unsafeLanguage_data();
    void unsafeLanguage();
    void writeValue_data();
    void writeValue();
    void languageSetting();
    void settingOfUnwritableFolder();
    void firstStartOfAnInstall_data();
    void firstStartOfAnInstall();
    void settingOfReadOnlyFolder();
    void menuChoicesBesideTheLanguage();
};

// Runs once before the other tests. In test mode QStandardPaths gives folders apart from the
// user's real ones; without it, the tests below that write and remove LangSetting.ini in the
// configuration folder would destroy a real setting.
void TestCatalogue::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Each row is a whole file, the section and key asked for, and the value expected. An empty
// expected value means that the file was read but holds no such key, which is a success and not a
// failure.
void TestCatalogue::readValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // The same key stands in two sections with different values, so a lookup that ignored the
    // sections would be caught by its answer.
    const QByteArray bothSections = "[FormMenu]\r\n0007=\"menu\"\r\n[Strings]\r\n0007=\"text\"\r\n";
    const QString strings = QStringLiteral("Strings");
    const QString k = QStringLiteral("0007");
    // Passed as the size, it makes paddedTo leave the content alone. It is an int because QFETCH
    // needs the very type of the column.
    const int asItIs = 0;

    // A large file is read by section like a small one: its captions stay on their screens.
    QTest::newRow("by section") << bothSections << asItIs << strings << k << "text";
    // The filler is one comment line of nearly 2 MB after the last section. The key is asked from
    // the first section, in another case, so an answer of "text" would mean that the sections were
    // lost.
    QTest::newRow("2 MB: by section") << bothSections << 2'000'000 << "formmenu" << k << "menu";

    QTest::newRow("quoted") << QByteArray("[Strings]\r\n0007=\"Vuoi uscire?\"\r\n") << asItIs
                            << strings << k << "Vuoi uscire?";
    QTest::newRow("unquoted keeps every character")
        << QByteArray("[Strings]\r\n0007=Vuoi uscire?\r\n") << asItIs << strings << k
        << "Vuoi uscire?";
    QTest::newRow("single quotes")
        << QByteArray("[Strings]\r\n0007='Vuoi'\r\n") << asItIs << strings << k << "Vuoi";
    // Quotes go only as a pair of the same kind. Here a double quote opens and a single one
    // closes, so both stay in the value.
    QTest::newRow("quotes that do not pair are kept")
        << QByteArray("[Strings]\r\n0007=\"Vuoi'\r\n") << asItIs << strings << k << "\"Vuoi'";
    // Blanks are cut at the ends only: the two between a and b must survive.
    QTest::newRow("spaces around key, '=' and value")
        << QByteArray("[ Strings ]\r\n  0007 =   a  b  \r\n") << asItIs << strings << k << "a  b";
    QTest::newRow("spaces around '=' and a quoted value")
        << QByteArray("[Strings]\r\n0007 = \"x\" \r\n") << asItIs << strings << k << "x";
    QTest::newRow("lower-case section")
        << QByteArray("[strings]\r\n0007=\"x\"\r\n") << asItIs << strings << k << "x";
    QTest::newRow("key case ignored")
        << QByteArray("[FormMenu]\r\ncommand1.caption=Esci\r\n") << asItIs << "formmenu"
        << "Command1.Caption"
        << "Esci";
    // The longer key stands first on purpose: a comparison of the first four characters alone
    // would answer "other".
    QTest::newRow("a longer key with the same start is another key")
        << QByteArray("[Strings]\r\n00071=\"other\"\r\n0007=\"mine\"\r\n") << asItIs << strings << k
        << "mine";
    // The section name is the byte E0 in Windows-1252, a small à, and is asked for as a capital À.
    // It matches only if the file is decoded before names are compared, and if case is ignored
    // beyond ASCII.
    QTest::newRow("non-ASCII section name, case ignored")
        << QByteArray("[Citt\xe0]\r\n0007=x\r\n") << asItIs << QStringLiteral("CITTÀ") << k << "x";
    QTest::newRow("key only in another section")
        << QByteArray("[Strings]\r\n0006=a\r\n[FormMenu]\r\n0007=b\r\n") << asItIs << strings << k
        << "";
    QTest::newRow("key absent") << QByteArray("[Strings]\r\n0006=\"x\"\r\n") << asItIs << strings
                                << k << "";
    // The first value holds both against a repeat in the same section and against a second section
    // of the same name.
    QTest::newRow("first duplicate wins")
        << QByteArray("[Strings]\r\n0007=one\r\n0007=two\r\n[Strings]\r\n0007=three\r\n") << asItIs
        << strings << k << "one";
    QTest::newRow("LF ends, blank and comment lines")
        << QByteArray("; texts\n\n[Strings]\n;0007=no\n\n0007=yes\n") << asItIs << strings << k
        << "yes";
    QTest::newRow("UTF-8 BOM before the first section")
        << QByteArray("\xef\xbb\xbf[Strings]\r\n0007=x\r\n") << asItIs << strings << k << "x";
    QTest::newRow("Windows-1252 bytes") << QByteArray("[Strings]\r\n0007=citt\xe0\r\n") << asItIs
                                        << strings << k << QStringLiteral("città");
    QTest::newRow("Windows-1252 bytes in quotes")
        << QByteArray("[Strings]\r\n0007=\"citt\xe0\"\r\n") << asItIs << strings << k
        << QStringLiteral("città");
    // The last character takes two UTF-16 units, so cutting off a single unit at the end would
    // leave half of it.
    QTest::newRow("a character outside the BMP at the end stays whole")
        << QByteArray("[Strings]\r\n0007=ciao \xf0\x9f\x98\x80\r\n") << asItIs << strings << k
        << QStringLiteral("ciao \U0001F600");
    // The length is given because the constructor would otherwise stop at the NUL. The 23 bytes
    // run up to the closing quote, 11 for the section line and 12 after it, so this last line also
    // has no line end. The opening quote is gone from the result although its partner stands
    // behind the NUL.
    QTest::newRow("a NUL ends the value")
        << QByteArray("[Strings]\r\n0007=\"ab\0cd\"\r\n", 23) << asItIs << strings << k << "ab";
    // The quotes do not count towards the limit: all 511 characters of the result are digits.
    QTest::newRow("600 characters give the first 511")
        << "[Strings]\r\n0007=\"" + Digits600 + "\"\r\n"
        << asItIs << strings << k << QString::fromLatin1(Digits600.left(511));
}

void TestCatalogue::readValue()
{
    QFETCH(QByteArray, content);
    QFETCH(int, size);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    TestEnvironment env;
    const QByteArray bytes = paddedTo(content, size);
    if (size != 0)
        QCOMPARE(bytes.size(), size);
    env.writeFile(QStringLiteral("Test.lng"), bytes);

    const std::optional<QString> value =
        ReadIniValue(programFile(QStringLiteral("Test.lng")), section, key);
    // An absent key must still give a value, the empty string; no value at all is kept for files
    // that cannot be read, as readFailures checks.
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
}

// Separates the two kinds of nothing: a missing file, a folder or another unusable file gives no
// value, while an empty but readable file gives an empty string.
void TestCatalogue::readFailures()
{
    TestEnvironment env;
    QVERIFY(!ReadIniValue(programFile(QStringLiteral("None.lng")), "Strings", "0007"));
    QVERIFY(QDir(env.folder()).mkdir(QStringLiteral("Folder.lng")));
    QVERIFY(!ReadIniValue(programFile(QStringLiteral("Folder.lng")), "Strings", "0007"));

    env.writeFile(QStringLiteral("Empty.lng"), {});
    const std::optional<QString> empty =
        ReadIniValue(programFile(QStringLiteral("Empty.lng")), "Strings", "0007");
    QVERIFY(empty.has_value());
    QCOMPARE(*empty, QString());

    // A pipe would block the start before any window; a device never ends; a file too large
    // for any language: each counts as missing, and none is offered as a language.
    QCOMPARE(::mkfifo(QFile::encodeName(programFile(QStringLiteral("Pipe.lng"))).constData(), 0600),
             0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), programFile(QStringLiteral("Zero.lng"))));
    // The key stands in the first 19 bytes and would be found at once if the file were read. Those
    // bytes come on top of MaxFileSize, so the size alone is what makes this file count as
    // missing.
    env.writeFile(QStringLiteral("Huge.lng"),
                  "[Strings]\r\n0007=x\r\n" + QByteArray(IniFile::MaxFileSize, ';'));
    for (const char* name : {"Pipe.lng", "Zero.lng", "Huge.lng"})
        QVERIFY2(!ReadIniValue(programFile(QString::fromLatin1(name)), "Strings", "0007"), name);
    // Folder.lng has the right ending too, but it is a folder, so the empty regular file is the
    // only name left.
    QCOMPARE(languageNames(), QStringList{"Empty"});
}

void TestCatalogue::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("UTF-8") << QByteArray("citt\xc3\xa0") << QStringLiteral("città");
    // The literal is split because a is a hexadecimal digit and would otherwise be taken into the
    // escape before it.
    QTest::newRow("UTF-8 BOM dropped") << QByteArray("\xef\xbb\xbf"
                                                     "a")
                                       << "a";
    QTest::newRow("Windows-1252 letter") << QByteArray("citt\xe0") << QStringLiteral("città");
    // The range where Windows-1252 differs from Latin-1: 80 gives the euro sign, for example. The
    // byte 81 has no character there and comes out as the control character of the same number.
    QTest::newRow("Windows-1252 0x80-0x9F")
        << QByteArray("\x80\x8a\x91\x92\x9c\x9f\x81")
        << QString::fromUtf16(u"\u20ac\u0160\u2018\u2019\u0153\u0178\u0081");
    // The first two bytes alone would be a valid UTF-8 à. The lone E0 at the end makes the text
    // invalid, so the same two bytes become à and a no-break space: the encoding is decided for
    // the whole text, never piece by piece.
    QTest::newRow("one invalid byte makes all of it Windows-1252")
        << QByteArray("\xc3\xa0 \xe0") << QString::fromUtf16(u"\u00c3\u00a0 \u00e0");
    QTest::newRow("sequence cut off at the end")
        << QByteArray("caf\xc3") << QString::fromUtf16(u"caf\u00c3");
}

void TestCatalogue::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(decodeText(bytes), expected);
}

void TestCatalogue::getText()
{
    TestEnvironment env;
    env.writeFile(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=Test\r\n");
    env.writeFile(QStringLiteral("Test.lng"),
                  "[FormMenu]\r\n0007=\"menu\"\r\n[Strings]\r\n0007=\"Vuoi uscire?\"\r\n");

    // This first lookup starts with no current language, so it reads the setting file and leaves
    // the name it found in CurrentLanguage for the next ones. It must also pass over the same key
    // in [FormMenu].
    QCOMPARE(GetText("0007"), "Vuoi uscire?");
    QCOMPARE(languageState().CurrentLanguage, "Test");
    QCOMPARE(GetText("0063"), "");

    // Every lookup reads the file again.
    env.writeFile(QStringLiteral("Test.lng"), "[Strings]\r\n0007=\"changed\"\r\n");
    QCOMPARE(GetText("0007"), "changed");

    // Only an empty CurrentLanguage sends the lookup back to the setting file.
    env.writeFile(QStringLiteral("Other.lng"), "[Strings]\r\n0007=\"other\"\r\n");
    languageState().CurrentLanguage = QStringLiteral("Other");
    QCOMPARE(GetText("0007"), "other");
    // A name without a file gives empty text and stays as it is: once a language is set, the
    // lookup neither falls back to another nor goes back to the setting.
    languageState().CurrentLanguage = QStringLiteral("Absent");
    QCOMPARE(GetText("0007"), "");
    QCOMPARE(languageState().CurrentLanguage, "Absent");
}

// The rows follow the order of choice: a usable name in the setting, then the system's language,
// then Italian, then the first file by name. German as the system's language does not displace a
// setting of English, but with a setting of Klingon, which has no file, English as the system's
// language is taken.
void TestCatalogue::unusableSetting_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("setting"); // null: no LangSetting.ini
    QTest::addColumn<int>("system");         // the language of the system's locale
    QTest::addColumn<QString>("expected");
    const QStringList three = {"English", "German", "Italian"};
    QTest::newRow("no setting: the system's language")
        << three << QByteArray() << int(QLocale::German) << "German";
    QTest::newRow("no setting, system language not shipped: Italian")
        << three << QByteArray() << int(QLocale::Japanese) << "Italian";
    // Test is written before Other, so the answer depends on the sorting by name and not on the
    // order in which the files were made.
    QTest::newRow("no setting, no Italian: the first by name")
        << QStringList{"Test", "Other"} << QByteArray() << int(QLocale::Japanese) << "Other";
    QTest::newRow("empty name") << three << QByteArray("[Language]\r\nCurrentLanguage=\r\n")
                                << int(QLocale::Japanese) << "Italian";
    QTest::newRow("no such key") << three << QByteArray("[Language]\r\nOther=German\r\n")
                                 << int(QLocale::Japanese) << "Italian";
    QTest::newRow("a name with no file")
        << three << QByteArray("[Language]\r\nCurrentLanguage=Klingon\r\n") << int(QLocale::English)
        << "English";
    QTest::newRow("a refused name")
        << three << QByteArray("[Language]\r\nCurrentLanguage=../German\r\n")
        << int(QLocale::Japanese) << "Italian";
    QTest::newRow("a usable name is kept")
        << three << QByteArray("[Language]\r\nCurrentLanguage=English\r\n") << int(QLocale::German)
        << "English";
    QTest::newRow("no language file at all")
        << QStringList{} << QByteArray() << int(QLocale::German) << "";
}

void TestCatalogue::unusableSetting()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, setting);
    QFETCH(int, system);
    QFETCH(QString, expected);
    TestEnvironment env;
    const QLocale before;
    // The default locale stands in for the system's and belongs to the whole process. The guard
    // puts it back even when a failed comparison leaves the function early, so that later tests do
    // not run in this row's language.
    QLocale::setDefault(QLocale(static_cast<QLocale::Language>(system)));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    // Each file's text is its own name, so the text a lookup returns tells which file was used.
    for (const QString& name : files)
        env.writeFile(name + ".lng", "[Strings]\r\n0007=\"" + name.toUtf8() + "\"\r\n");
    // A null array means no setting file; the row with an empty name still writes one, which is a
    // different case.
    if (!setting.isNull())
        env.writeFile(QStringLiteral("LangSetting.ini"), setting);

    // Never a screen or a question box without its text: the lookups use a language that exists.
    QCOMPARE(GetText("0007"), expected);
    QCOMPARE(languageState().CurrentLanguage, expected);
}

// Three names, each tried by both ways a name can come in: read from the setting file, or already
// in CurrentLanguage. That makes six rows.
void TestCatalogue::unsafeLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fromSetting");

    for (const bool fromSetting : {true, false}) {
        const char* const from = fromSetting ? "setting" : "CurrentLanguage";
        QTest::addRow("%s: ../x", from) << "../x" << fromSetting;
        QTest::addRow("%s: a/b", from) << "a/b" << fromSetting;
        QTest::addRow("%s: a\\b", from) << "a\\b" << fromSetting;
    }
}

void TestCatalogue::unsafeLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, fromSetting);

    // Every name above would reach a real file: x.lng beside the program folder, a/b.lng below
    // it, and "a\b.lng", a legal name on this system.
    TestEnvironment env;
    const QString folder = env.folder() + QStringLiteral("/program");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/a")));
    // The program folder is moved one level down so that ../x leads to a file inside the test's
    // own folder. The files written below therefore carry program/ in their paths where they
    // belong to the program.
    setProgramFolder(folder);
    const QByteArray text = "[Strings]\r\n0007=\"reached\"\r\n";
    env.writeFile(QStringLiteral("x.lng"), text);
    env.writeFile(QStringLiteral("program/a/b.lng"), text);
    env.writeFile(QStringLiteral("program/a\\b.lng"), text);

    if (fromSetting) {
        env.writeFile(QStringLiteral("program/LangSetting.ini"),
                      "[Language]\r\nCurrentLanguage=" + language.toUtf8() + "\r\n");
    } else {
        languageState().CurrentLanguage = language;
    }

    // The lookup comes before the two checks after it because it is what reads the setting. A
    // refused name from the setting leaves CurrentLanguage empty, and the path is then just .lng
    // in the program folder; a refused name already in CurrentLanguage stays there but gives no
    // path.
    QCOMPARE(GetText("0007"), "");
    QCOMPARE(languageState().CurrentLanguage, fromSetting ? QString() : language);
    QCOMPARE(languageFilePath(), fromSetting ? programFile(".lng") : QString());
    // The same names are refused on the way out, so the program cannot store a setting that it
    // would not accept when reading.
    QVERIFY(!writeLanguageSetting(language));
}

// Each row gives the file before and after as exact bytes, so a change to any line that should be
// left alone shows. Where ok is false, both are the same.
void TestCatalogue::writeValue_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("after");

    const QString language = QStringLiteral("Language");
    const QString current = QStringLiteral("CurrentLanguage");
    const QString english = QStringLiteral("English");

    QTest::newRow("new file") << false << QByteArray() << language << current << english << true
                              << SettingEnglish;
    QTest::newRow("section added at the end")
        << true << QByteArray("[Strings]\r\n0007=\"x\"\r\n") << language << current << english
        << true << "[Strings]\r\n0007=\"x\"\r\n" + SettingEnglish;
    // Only the entry in the right section changes, although the same key stands in the sections
    // before and after it. Its line is written anew, with the caller's spelling and without blanks
    // or quotes, while the header [language] and the blanks around Other stay as they were.
    QTest::newRow("value replaced, other lines kept")
        << true
        << QByteArray("; chosen language\r\n[Strings]\r\nCurrentLanguage=keep\r\n"
                      "[language]\r\n  Other = 1 \r\ncurrentlanguage = \"Italian\"\r\nLast=2\r\n"
                      "\r\n[Next]\r\nCurrentLanguage=keep\r\n")
        << language << current << english << true
        << QByteArray("; chosen language\r\n[Strings]\r\nCurrentLanguage=keep\r\n"
                      "[language]\r\n  Other = 1 \r\nCurrentLanguage=English\r\nLast=2\r\n"
                      "\r\n[Next]\r\nCurrentLanguage=keep\r\n");
    // The new line goes right after Other=1 and not at the end of the section, so the blank line
    // and the comment stay next to the section that follows.
    QTest::newRow("key added after the section's last entry")
        << true << QByteArray("[Language]\r\nOther=1\r\n\r\n; next\r\n[Next]\r\nx=1\r\n")
        << language << current << english << true
        << QByteArray("[Language]\r\nOther=1\r\nCurrentLanguage=English\r\n\r\n; next\r\n"
                      "[Next]\r\nx=1\r\n");
    QTest::newRow("key added to an empty section")
        << true << QByteArray("[Language]\r\n[Next]\r\n") << language << current << english << true
        << QByteArray("[Language]\r\nCurrentLanguage=English\r\n[Next]\r\n");
    // The old text must be decoded before it is written again: the single byte E9 becomes the two
    // bytes C3 A9. Added as UTF-8 to the untouched old bytes, the new value would make a file of
    // mixed encodings, which reads back wholly as Windows-1252.
    QTest::newRow("LF, Windows-1252 text, no final line end: rewritten as UTF-8 with CR LF")
        << true << QByteArray("[A]\nname=caf\xe9") << "A"
        << "k" << QStringLiteral("città") << true
        << QByteArray("[A]\r\nname=caf\xc3\xa9\r\nk=citt\xc3\xa0\r\n");
    // Written as it is, the value would become two lines, and the second would be read as an entry
    // of its own.
    QTest::newRow("value with a line break refused")
        << true << SettingEnglish << language << current << "a\r\nb" << false << SettingEnglish;
    // The line would read a=b=English, which gives the key a and not the key asked for.
    QTest::newRow("key with '=' refused")
        << true << SettingEnglish << language << "a=b" << english << false << SettingEnglish;
    // Blanks around the names count on neither side: no second section, and it reads back.
    QTest::newRow("blanks around the names")
        << true << SettingEnglish << " Language "
        << " CurrentLanguage"
        << "Italian" << true << QByteArray("[Language]\r\nCurrentLanguage=Italian\r\n");
    QTest::newRow("blanks around a new section's name")
        << false << QByteArray() << " Language" << current << english << true << SettingEnglish;
}

void TestCatalogue::writeValue()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, ok);
    QFETCH(QByteArray, after);

    TestEnvironment env;
    const QString path = programFile(QStringLiteral("LangSetting.ini"));
    if (exists)
        env.writeFile(QStringLiteral("LangSetting.ini"), before);

    QCOMPARE(WriteIniValue(path, section, key, value), ok);
    // Compared after a refused write too: the file must then be untouched.
    QCOMPARE(fileBytes(path), after);
    // Reads back with the names as the caller gave them, blanks included, so reading and writing
    // must trim them alike. A failed read gives a text that no row writes.
    if (ok)
        QCOMPARE(ReadIniValue(path, section, key).value_or("(failed)"), value);
}

void TestCatalogue::languageSetting()
{
    TestEnvironment env;
    QCOMPARE(storedLanguageSetting(), "");

    QVERIFY(writeLanguageSetting(QStringLiteral("English")));
    QCOMPARE(fileBytes(programFile(QStringLiteral("LangSetting.ini"))), SettingEnglish);
    QCOMPARE(storedLanguageSetting(), "English");

    // The second write must replace the entry and not add one: the first of two equal keys wins,
    // so after an added line the setting would still read English.
    QVERIFY(writeLanguageSetting(QStringLiteral("Italian")));
    QCOMPARE(storedLanguageSetting(), "Italian");
}

// When the program's folder cannot take the setting, the write goes to the user's configuration
// folder and still succeeds, and the next read finds it there.
void TestCatalogue::settingOfUnwritableFolder()
{
    // A folder that does not exist cannot be written either.
    TestEnvironment env;
    setProgramFolder(env.folder() + QStringLiteral("/absent"));
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                         QStringLiteral("/LangSetting.ini");
    // The user's file lies outside the test's own folder, so one left by an earlier test or run
    // has to go first.
    QFile::remove(user);

    QVERIFY(writeLanguageSetting(QStringLiteral("English")));
    QCOMPARE(fileBytes(user), SettingEnglish);
    QCOMPARE(storedLanguageSetting(), "English");
    QVERIFY(QFile::remove(user));
}

// The setting file beside the program says Italian in each row. In an installed program that is
// only the shipped default and gives way to the system's language until the user has a file of
// their own; in a program run from its own folder it counts as the user's choice.
void TestCatalogue::firstStartOfAnInstall_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QByteArray>("userSetting"); // null: none yet
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("expected");
    QTest::newRow("installed, first start: the system's language")
        << true << QByteArray() << int(QLocale::English) << "English";
    QTest::newRow("installed, first start, system language not shipped: the shipped default")
        << true << QByteArray() << int(QLocale::Japanese) << "Italian";
    QTest::newRow("installed, a choice made: it holds")
        << true << QByteArray("[Language]\r\nCurrentLanguage=Italian\r\n") << int(QLocale::English)
        << "Italian";
    QTest::newRow("run from its own folder: the setting there holds")
        << false << QByteArray() << int(QLocale::English) << "Italian";
}

void TestCatalogue::firstStartOfAnInstall()
{
    QFETCH(bool, installed);
    QFETCH(QByteArray, userSetting);
    QFETCH(int, system);
    QFETCH(QString, expected);
    TestEnvironment env;
    for (const char* name : {"Italian", "English"})
        env.writeFile(QString::fromLatin1(name) + ".lng", "[Strings]\r\n");
    env.writeFile(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=Italian\r\n");
    // This flag is what makes the program count as installed; a folder that is not writable sends
    // settings to the user's file.
    setProgramFolderWritable(!installed);
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString user = userFolder + QStringLiteral("/LangSetting.ini");
    QFile::remove(user);
    if (!userSetting.isNull()) {
        // Opening a file for writing does not create the folders above it. The file object ends
        // with this block, which closes it and puts its bytes on disk before the setting is read.
        QDir().mkpath(userFolder);
        QFile file(user);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(userSetting);
    }
    const auto removeUser = qScopeGuard([&] { QFile::remove(user); });
    const QLocale before;
    QLocale::setDefault(QLocale(static_cast<QLocale::Language>(system)));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });

    QCOMPARE(readLanguageSetting(), expected);
}

// Unlike readLanguageSetting, storedLanguageSetting does not turn to the system's language: with
// no user file it gives the installed name, and it does so here without a single language file.
// After a write the user's file comes first and the installed one keeps its bytes.
void TestCatalogue::settingOfReadOnlyFolder()
{
    TestEnvironment env;
    env.writeFile(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=Italian\r\n");
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                         QStringLiteral("/LangSetting.ini");
    QFile::remove(user);
    setProgramFolderWritable(false); // an installed program

    QCOMPARE(storedLanguageSetting(), "Italian"); // the installed setting applies
    QVERIFY(writeLanguageSetting(QStringLiteral("English")));
    QCOMPARE(fileBytes(user), SettingEnglish);
    QCOMPARE(storedLanguageSetting(), "English");
    QCOMPARE(fileBytes(programFile(QStringLiteral("LangSetting.ini"))),
             "[Language]\r\nCurrentLanguage=Italian\r\n");
    QVERIFY(QFile::remove(user));
}

// The large text and reading aloud are kept in the language's setting file without disturbing
// the language, in the program's folder and in the user's folder of an installed program.
void TestCatalogue::menuChoicesBesideTheLanguage()
{
    TestEnvironment env;
    for (const char* name : {"Italian", "English"})
        env.writeFile(QString::fromLatin1(name) + ".lng", "[Strings]\r\n");
    env.writeFile(QStringLiteral("LangSetting.ini"), SettingEnglish);
    // A choice never made is told apart from one made and turned off: no value here, false only
    // after a 0 has been written.
    QCOMPARE(readChoiceSetting(QStringLiteral("LargeText")), std::nullopt);
    QVERIFY(writeChoiceSetting(QStringLiteral("LargeText"), true));
    QCOMPARE(fileBytes(programFile(QStringLiteral("LangSetting.ini"))),
             SettingEnglish + "[Choices]\r\nLargeText=1\r\n");
    QCOMPARE(readChoiceSetting(QStringLiteral("LargeText")), true);
    QCOMPARE(readLanguageSetting(), QStringLiteral("English"));

    // For one run a start choice wins; the user's own choice ends it.
    setStartChoice(QStringLiteral("ReadAloud"), true);
    QCOMPARE(readChoiceSetting(QStringLiteral("ReadAloud")), true);
    QVERIFY(writeChoiceSetting(QStringLiteral("ReadAloud"), false));
    QCOMPARE(readChoiceSetting(QStringLiteral("ReadAloud")), false);

    // Installed: the first choice written makes the user's file, which holds no language yet;
    // the installed language still applies, on a system whose language is not shipped.
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                         QStringLiteral("/LangSetting.ini");
    QFile::remove(user);
    const auto removeUser = qScopeGuard([&] { QFile::remove(user); });
    // From here the file written above plays the installed one, with English, LargeText=1 and
    // ReadAloud=0. Each read below shows which of the two files answers.
    setProgramFolderWritable(false);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Japanese));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    QVERIFY(writeChoiceSetting(QStringLiteral("LargeText"), false));
    QCOMPARE(fileBytes(user), QByteArray("[Choices]\r\nLargeText=0\r\n"));
    // The user's 0 wins over the installed 1. The two files are joined key by key, so a key
    // missing from the user's file is still looked up in the installed one.
    QCOMPARE(readChoiceSetting(QStringLiteral("LargeText")), false);
    QCOMPARE(readChoiceSetting(QStringLiteral("ReadAloud")), false); // the installed file's
    // English can only come from the installed file: with Japanese as the system's language, the
    // fallback among the files here would be Italian.
    QCOMPARE(readLanguageSetting(), QStringLiteral("English"));
    QCOMPARE(storedLanguageSetting(), QStringLiteral("English"));
}

// Runs with a core application only, so these tests need no display.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
