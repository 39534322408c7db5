// What a shipped language file must hold for a class to work in it: every entry of the Italian
// file, in the same order and no other, with the blanks and signs the program joins or shows as
// they are, a language name the number words and Qt know, in UTF-8 with CR LF line ends.

#include "TestSupport.h"

#include "lang/IniFile.h"
#include "lang/LanguageLocale.h"
#include "words/NumberToWords.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>
#include <algorithm>

namespace {

// One key="value" line with the section it stands under. The checks compare entries by where(), so
// section and key together are the identity, and the same key may stand in several sections.
struct Entry {
    QString section;
    QString key;
    QString value;
    // The two-argument arg() fills both places in one pass, so a percent sign inside a section
    // name is not taken for a placeholder.
    QString where() const { return QStringLiteral("[%1] %2").arg(section, key); }
};

// A language file read line by line, with what is wrong in its form.
struct LanguageFile {
    // Kept in file order with repeated keys left in, because entryFaults() checks both order and
    // repetition.
    QList<Entry> entries;
    QStringList faults;
};

// Parsing goes on after a fault, so one run names everything wrong in the form as well as the
// entries that could be read.
LanguageFile parse(const QByteArray& bytes)
{
    LanguageFile file;
    // Stateless makes a character cut off at the end of the bytes count as an error, instead of
    // being held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // The decoder converts only when its result becomes a QString, so the error can be asked for
    // only after the line above.
    if (utf8.hasError())
        file.faults << QStringLiteral("not valid UTF-8");
    // A closing CR LF leaves one empty piece: "a CRLF b CRLF" splits into "a", "b" and "". That
    // piece proves the last line is ended and is dropped. Empty input also gives one empty piece,
    // so constLast() has something to look at.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.constLast().isEmpty())
        lines.removeLast();
    else
        file.faults << QStringLiteral("the last line has no CR LF");
    static const QRegularExpression sectionLine(QStringLiteral(R"(^\[([^\]]+)\]$)"));
    // The value runs to the last quote of the line, so quotes inside it belong to it, and blanks
    // are kept for valueFaults() to count. A key holds no blank and no equals sign.
    static const QRegularExpression entryLine(QStringLiteral(R"re(^([^=\s]+)="(.*)"$)re"));
    QString section;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QString number = QString::number(i + 1);
        // This must come before the patterns, as "$" also matches before a final LF. Lines joined
        // by a lone LF are one piece here and are skipped together, so entryFaults() then reports
        // their entries as missing too.
        if (line.contains(u'\r') || line.contains(u'\n')) {
            file.faults << "line " + number + " ends in a CR or LF alone";
            continue;
        }
        if (line.isEmpty())
            continue;
        if (const QRegularExpressionMatch m = sectionLine.match(line); m.hasMatch()) {
            section = m.captured(1);
        } else if (const QRegularExpressionMatch e = entryLine.match(line); e.hasMatch()) {
            // An entry above the first heading gets an empty section and shows as "[] key".
            file.entries.append({section, e.captured(1), e.captured(2)});
        } else {
            file.faults << "line " + number + " is no section, no key=\"value\" and not blank";
        }
    }
    return file;
}

// Opened without text mode, so the CR LF ends reach parse() unchanged. A file that cannot be
// opened gives empty bytes, which the tests check for themselves.
QByteArray shippedBytes(const QString& language)
{
    QFile file(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR) + '/' + language + ".lng");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only the plain space counts; a tab or a non-breaking space ends the run. Text made of blanks
// alone gives its full length here and in trailingBlanks().
qsizetype leadingBlanks(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n) == u' ')
        ++n;
    return n;
}

qsizetype trailingBlanks(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n) == u' ')
        ++n;
    return n;
}

bool hasLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Where the entries differ from the Italian ones, key by key.
QStringList entryFaults(const QList<Entry>& italian, const QList<Entry>& entries)
{
    QStringList wanted;
    QStringList found;
    for (const Entry& entry : italian)
        wanted << entry.where();
    for (const Entry& entry : entries)
        found << entry.where();
    QStringList faults;
    for (const QString& where : wanted) {
        if (!found.contains(where))
            faults << where + " is missing";
    }
    // A key that stands twice is visited twice and gives the same message twice;
    // removeDuplicates() below leaves one.
    for (const QString& where : found) {
        if (!wanted.contains(where))
            faults << where + " is not in Italian.lng";
        else if (found.count(where) > 1)
            faults << where + " stands more than once";
    }
    faults.removeDuplicates();
    // Order is judged only when nothing is missing, extra or doubled, since each of those would
    // also make the two lists differ.
    if (faults.isEmpty() && found != wanted)
        faults << QStringLiteral("the entries are not in Italian.lng's order");
    return faults;
}

// The program joins some texts to numbers and widens menu entries with blanks; signs and
// numbers are shown as they are.
QStringList valueFaults(const Entry& italian, const Entry& entry)
{
    QStringList faults;
    const QString where = entry.where();
    // Blanks alone count as empty: "  " for "avanti" is reported here, and again below for its
    // blank counts.
    if (!italian.value.isEmpty() && entry.value.trimmed().isEmpty())
        faults << where + " is empty";
    if (leadingBlanks(entry.value) != leadingBlanks(italian.value))
        faults << QStringLiteral("%1 begins with %2 blanks, not %3")
                      .arg(where)
                      .arg(leadingBlanks(entry.value))
                      .arg(leadingBlanks(italian.value));
    if (trailingBlanks(entry.value) != trailingBlanks(italian.value))
        faults << QStringLiteral("%1 ends with %2 blanks, not %3")
                      .arg(where)
                      .arg(trailingBlanks(entry.value))
                      .arg(trailingBlanks(italian.value));
    // A text without letters, such as ">", must be kept exactly. An empty Italian value has no
    // letters either, so it must stay empty in the other language.
    if (!hasLetters(italian.value) && entry.value != italian.value)
        faults << QStringLiteral("%1 is \"%2\", not \"%3\"").arg(where, entry.value, italian.value);
    return faults;
}

QStringList languageNameFaults(const QList<Entry>& entries)
{
    for (const Entry& entry : entries) {
        if (entry.section != QLatin1String("Strings") || entry.key != QLatin1String("0000"))
            continue;
        QStringList faults;
        const QString name = entry.value.trimmed();
        // begin() and end() come from separate calls, so wordsLanguageNames() must hand out the
        // same list each time, not a fresh copy.
        const bool words = std::any_of(wordsLanguageNames().begin(), wordsLanguageNames().end(),
                                       [&name](const QString& known) {
                                           return known.compare(name, Qt::CaseInsensitive) == 0;
                                       });
        if (!words)
            faults << "0000 \"" + entry.value + "\" is no language of the number words";
        // The C locale is taken to mean that the name was not recognised. Both checks run, so one
        // name can give two faults.
        if (localeOfLanguage(name).language() == QLocale::C)
            faults << "0000 \"" + entry.value + "\" is no language Qt knows";
        return faults;
    }
    return {QStringLiteral("0000 is missing")};
}

// Everything wrong with a language file, measured against Italian.lng.
QStringList faultsOf(const QByteArray& bytes)
{
    // Faults in the form of Italian.lng are not reported here unless it is also the file being
    // measured. If it could not be read, every entry of the other file would count as foreign.
    const LanguageFile italian = parse(shippedBytes(QStringLiteral("Italian")));
    const LanguageFile file = parse(bytes);
    QStringList faults =
        file.faults + entryFaults(italian.entries, file.entries) + languageNameFaults(file.entries);
    // A second reading of the same bytes by the program's own reader, to set against what parse()
    // found.
    const IniFile reader = IniFile::fromBytes(bytes);
    for (const Entry& entry : file.entries) {
        // An entry unknown to Italian.lng finds no partner and gets no value check, but it is
        // still compared with the reader below.
        for (const Entry& wanted : italian.entries) {
            if (wanted.section == entry.section && wanted.key == entry.key)
                faults += valueFaults(wanted, entry);
        }
        // The program must read the very text written.
        if (reader.value(entry.section, entry.key) != entry.value)
            faults << entry.where() + " is read as \"" + reader.value(entry.section, entry.key) +
                          "\"";
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace

class TestLanguageFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test feeds a slot from the one named the same plus "_data", so each pair must be renamed
    // together. A slot without such a partner runs once.
    void shippedFileHasWhatItalianHas_data();
    void shippedFileHasWhatItalianHas();
    void faultsAreFound_data();
    void faultsAreFound();
    void frenchSignsKeepTheirSpace();
};

void TestLanguageFiles::shippedFileHasWhatItalianHas_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : shippedLanguageNames())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguageFiles::shippedFileHasWhatItalianHas()
{
    QFETCH(QString, language);
    // Stops with the real cause when the yardstick itself is unreadable, before every entry is
    // called foreign.
    QVERIFY(!parse(shippedBytes(QStringLiteral("Italian"))).entries.isEmpty());
    const QByteArray bytes = shippedBytes(language);
    QVERIFY(!bytes.isEmpty());
    const QStringList faults = faultsOf(bytes);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// Each row spoils a copy of Italian.lng in one way; the fault must be named.
void TestLanguageFiles::faultsAreFound_data()
{
    // The columns are bytes so that a row can break the encoding or the line ends. Plain literals
    // are stored as QString, hence the explicit QByteArray around them.
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("fault");
    QTest::newRow("a key left out")
        << QByteArray("0002=\"Esatti\"\r\n") << QByteArray() << "[Strings] 0002 is missing";
    QTest::newRow("a key added") << QByteArray("0002=\"Esatti\"\r\n")
                                 << QByteArray("0002=\"Esatti\"\r\n0012=\"in più\"\r\n")
                                 << "[Strings] 0012 is not in Italian.lng";
    // The heading is part of the searched text, so the change lands in this section even if
    // another one has the same caption key.
    QTest::newRow("a caption in another section")
        << QByteArray("[FormScri]\r\nLabel3.Caption") << QByteArray("[FormScri]\r\nLabel4.Caption")
        << "[FormScri] Label3.Caption is missing";
    QTest::newRow("a key twice") << QByteArray("0003=\"Errati\"\r\n")
                                 << QByteArray("0003=\"Errati\"\r\n0003=\"Errati\"\r\n")
                                 << "[Strings] 0003 stands more than once";
    QTest::newRow("two keys swapped") << QByteArray("0002=\"Esatti\"\r\n0003=\"Errati\"\r\n")
                                      << QByteArray("0003=\"Errati\"\r\n0002=\"Esatti\"\r\n")
                                      << "the entries are not in Italian.lng's order";
    QTest::newRow("an empty value")
        << QByteArray("0006=\"avanti\"") << QByteArray("0006=\"  \"") << "[Strings] 0006 is empty";
    QTest::newRow("the blank before a unit lost")
        << QByteArray("0035=\" unit\xc3\xa0\"") << QByteArray("0035=\"unit\xc3\xa0\"")
        << "[Strings] 0035 begins with 0 blanks, not 1";
    QTest::newRow("a menu entry's blanks lost")
        << QByteArray("0005=\"Azzera conteggio  \"") << QByteArray("0005=\"Azzera conteggio\"")
        << "[Strings] 0005 ends with 0 blanks, not 2";
    QTest::newRow("a sign translated")
        << QByteArray("Comando(0).Caption=\">\"") << QByteArray("Comando(0).Caption=\"più\"")
        << "[FormMM] Comando(0).Caption is \"più\", not \">\"";
    QTest::newRow("a value without quotes")
        << QByteArray("0006=\"avanti\"") << QByteArray("0006=avanti")
        << "[Strings] 0006 is missing";
    QTest::newRow("a line ending in LF alone")
        << QByteArray("0006=\"avanti\"\r\n") << QByteArray("0006=\"avanti\"\n")
        << "ends in a CR or LF alone";
    // In UTF-8, E0 opens a three-byte character, and the quote after it cannot continue one.
    QTest::newRow("Windows-1252 instead of UTF-8")
        << QByteArray("0035=\" unit\xc3\xa0\"") << QByteArray("0035=\" unit\xe0\"")
        << "not valid UTF-8";
    QTest::newRow("a language the number words do not know")
        << QByteArray("0000=\"Italian\"") << QByteArray("0000=\"Portuguese\"")
        << "0000 \"Portuguese\" is no language of the number words";
    QTest::newRow("a language name nobody knows")
        << QByteArray("0000=\"Italian\"") << QByteArray("0000=\"Klingon\"")
        << "0000 \"Klingon\" is no language Qt knows";
}

void TestLanguageFiles::faultsAreFound()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, fault);
    QByteArray bytes = shippedBytes(QStringLiteral("Italian"));
    // Without this, a reworded Italian.lng would leave nothing to spoil and indexOf() would give
    // -1.
    QVERIFY(bytes.contains(from));
    // The unspoiled file must be faultless, so whatever is found afterwards comes from the change.
    QVERIFY(faultsOf(bytes).isEmpty());
    // Only the first occurrence is replaced; replacing by text would change them all.
    bytes.replace(bytes.indexOf(from), from.size(), to);
    const QStringList faults = faultsOf(bytes);
    // A part of one message is enough, as one change may cause several: a value without quotes is
    // both a malformed line and a missing entry.
    QVERIFY2(std::any_of(faults.begin(), faults.end(),
                         [&fault](const QString& found) { return found.contains(fault); }),
             qPrintable(faults.join(QStringLiteral("; "))));
}

// French sets a space before "?", "!" and ":"; a non-breaking one, so the sign never starts a
// line of its own when a label wraps.
void TestLanguageFiles::frenchSignsKeepTheirSpace()
{
    const QList<Entry> entries = parse(shippedBytes(QStringLiteral("French"))).entries;
    // An unreadable file would otherwise pass, with no entry to look at.
    QVERIFY(!entries.isEmpty());
    QStringList faults;
    for (const Entry& entry : entries) {
        for (qsizetype i = 0; i < entry.value.size(); ++i) {
            const QChar sign = entry.value.at(i);
            // The test for i == 0 keeps at(i - 1) inside the text and reports a value that starts
            // with a sign. Each sign needs its own space, so in "?!" the second one is reported.
            if ((sign == u'?' || sign == u'!' || sign == u':') &&
                (i == 0 || entry.value.at(i - 1) != QChar(0x00A0)))
                faults << entry.where() + " \"" + entry.value + "\"";
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestLanguageFiles)
#include "test_language_files.moc"
