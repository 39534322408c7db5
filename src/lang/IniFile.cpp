#include "lang/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <array>

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; the five unassigned bytes map to the C1 controls of
// the same value, as Windows itself does. Every other byte is its Latin-1 character.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

bool equalsIgnoringCase(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

enum class LineKind { Other, Section, Entry };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QStringView name;  // section name or key, trimmed
    QStringView value; // trimmed, still quoted
};

// Blank lines, ';' comments and lines without '=' are Other.
ParsedLine parseLine(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.front() == u';')
        return {};
    if (trimmed.front() == u'[') {
        QStringView name = trimmed.sliced(1);
        const qsizetype close = name.indexOf(u']');
        if (close >= 0)
            name.truncate(close);
        return {LineKind::Section, name.trimmed(), {}};
    }
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals < 0)
        return {};
    return {LineKind::Entry, trimmed.first(equals).trimmed(), trimmed.sliced(equals + 1).trimmed()};
}

QStringView withoutQuotes(QStringView value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

// Calls visit(line) for each line without its CR LF or LF; stops when visit returns false.
template <typename Visit> void forEachLine(QStringView text, Visit&& visit)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QStringView line = text.sliced(start, end - start);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!visit(line))
            return;
        start = end + 1;
    }
}

bool holdsLineBreak(QStringView text) { return text.contains(u'\n') || text.contains(u'\r'); }

} // namespace

QString decodeText(const QByteArray& bytes)
{
    // Stateless, so that a sequence cut off at the end counts as invalid.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeWindows1252(bytes);
}

std::optional<IniFile> IniFile::open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return fromBytes(bytes);
}

IniFile IniFile::fromBytes(const QByteArray& bytes)
{
    IniFile ini;
    ini.text_ = decodeText(bytes);
    ini.sectionAware_ = bytes.size() <= SectionAwareLimit;
    if (ini.sectionAware_)
        ini.index();
    return ini;
}

void IniFile::index()
{
    const QChar* const base = text_.constData();
    const auto span = [base](QStringView part) { return Span{part.data() - base, part.size()}; };
    forEachLine(text_, [&](QStringView line) {
        const ParsedLine parsed = parseLine(line);
        if (parsed.kind == LineKind::Section) {
            if (!sections_.empty())
                sections_.back().endEntry = static_cast<qsizetype>(entries_.size());
            const auto first = static_cast<qsizetype>(entries_.size());
            sections_.push_back({span(parsed.name), first, first});
        } else if (parsed.kind == LineKind::Entry && !sections_.empty()) {
            // Entries above the first section header belong to no section.
            entries_.push_back({span(parsed.name), span(withoutQuotes(parsed.value))});
        }
        return true;
    });
    if (!sections_.empty())
        sections_.back().endEntry = static_cast<qsizetype>(entries_.size());
}

QString IniFile::value(const QString& section, const QString& key) const
{
    return sectionAware_ ? sectionAwareValue(section, key) : scannedValue(key);
}

// Duplicate sections are searched in file order too; the first matching key wins.
QString IniFile::sectionAwareValue(QStringView section, QStringView key) const
{
    for (const Section& candidate : sections_) {
        if (!equalsIgnoringCase(view(candidate.name), section))
            continue;
        for (qsizetype i = candidate.firstEntry; i < candidate.endEntry; ++i) {
            const Entry& entry = entries_[static_cast<std::size_t>(i)];
            if (!equalsIgnoringCase(view(entry.key), key))
                continue;
            QStringView text = view(entry.value);
            if (text.size() > MaxValueLength) {
                text.truncate(MaxValueLength);
                if (text.back().isHighSurrogate())
                    text.chop(1);
            }
            return text.toString();
        }
    }
    return {};
}

// The first line of the whole file that starts with the key wins, whatever its section; the
// key and the one character after it are dropped, then the first and the last character of
// the rest (normally the quotes).
QString IniFile::scannedValue(QStringView key) const
{
    QString result;
    forEachLine(text_, [&](QStringView line) {
        if (!line.startsWith(key))
            return true;
        if (line.size() >= key.size() + 3)
            result = line.sliced(key.size() + 2, line.size() - key.size() - 3).toString();
        return false;
    });
    return result;
}

std::optional<QString> ReadIniValue(const QString& path, const QString& section,
                                    const QString& key)
{
    const std::optional<IniFile> ini = IniFile::open(path);
    if (!ini)
        return std::nullopt;
    return ini->value(section, key);
}

bool WriteIniValue(const QString& path, const QString& section, const QString& key,
                   const QString& value)
{
    // Anything that would not read back as this one entry is refused.
    const QStringView keyName = QStringView(key).trimmed();
    if (QStringView(section).trimmed().isEmpty() || keyName.isEmpty() ||
        keyName.front() == u';' || keyName.front() == u'[' || key.contains(u'=') ||
        section.contains(u']') || holdsLineBreak(section) || holdsLineBreak(key) ||
        holdsLineBreak(value))
        return false;

    QString text;
    if (QFile file(path); file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
        text = decodeText(bytes);
    }

    std::vector<QStringView> lines;
    forEachLine(text, [&](QStringView line) {
        lines.push_back(line);
        return true;
    });

    // Only the first section of that name is written to; reading finds its entries first.
    constexpr qsizetype None = -1;
    qsizetype sectionLine = None;
    qsizetype keyLine = None;
    qsizetype lastEntryLine = None;
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines.size()); ++i) {
        const ParsedLine parsed = parseLine(lines[static_cast<std::size_t>(i)]);
        if (parsed.kind == LineKind::Section) {
            if (sectionLine != None)
                break;
            if (equalsIgnoringCase(parsed.name, section))
                sectionLine = lastEntryLine = i;
        } else if (parsed.kind == LineKind::Entry && sectionLine != None) {
            lastEntryLine = i;
            if (equalsIgnoringCase(parsed.name, keyName)) {
                keyLine = i;
                break;
            }
        }
    }

    const QString entry = key + u'=' + value;
    QString out;
    out.reserve(text.size() + section.size() + entry.size() + 8);
    const auto put = [&out](QStringView line) {
        out += line;
        out += u"\r\n";
    };
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines.size()); ++i) {
        put(i == keyLine ? QStringView(entry) : lines[static_cast<std::size_t>(i)]);
        if (keyLine == None && i == lastEntryLine)
            put(entry);
    }
    if (sectionLine == None) {
        put(QString(u'[' + section + u']'));
        put(entry);
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = out.toUtf8();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
