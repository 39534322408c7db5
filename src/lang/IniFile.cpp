#include "lang/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; the five unassigned bytes map to the C1 controls of
// the same value, as Windows itself does. Every other byte is its Latin-1 character.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

QString decodeAs(bool utf8, QByteArrayView bytes)
{
    return utf8 ? QString::fromUtf8(bytes) : decodeWindows1252(bytes);
}

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

QByteArrayView trimmedBlanks(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// The index of c at or after from; text.size() when absent.
qsizetype findByte(QByteArrayView text, qsizetype from, char c)
{
    if (from >= text.size())
        return text.size();
    const void* const at = std::memchr(text.data() + from, c, std::size_t(text.size() - from));
    return at ? static_cast<const char*>(at) - text.data() : text.size();
}

enum class LineKind { Other, Section, Entry };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QByteArrayView name;  // section name or key, trimmed
    QByteArrayView value; // trimmed, still quoted
};

// A section header is a line whose first non-blank character is '['. Blank lines,
// ';' comments and lines without '=' are Other.
ParsedLine parseLine(QByteArrayView line)
{
    const QByteArrayView trimmed = trimmedBlanks(line);
    if (trimmed.isEmpty() || trimmed.front() == ';')
        return {};
    if (trimmed.front() == '[') {
        const QByteArrayView name = trimmed.sliced(1);
        return {LineKind::Section, trimmedBlanks(name.first(findByte(name, 0, ']'))), {}};
    }
    const qsizetype equals = findByte(trimmed, 0, '=');
    if (equals == trimmed.size())
        return {};
    return {LineKind::Entry, trimmedBlanks(trimmed.first(equals)),
            trimmedBlanks(trimmed.sliced(equals + 1))};
}

QByteArrayView withoutQuotes(QByteArrayView value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

// Calls visit(line) for each line without its CR LF or LF; stops when visit returns false.
template <typename Visit> void forEachLine(QByteArrayView text, Visit&& visit)
{
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = findByte(text, start, '\n');
        QByteArrayView line = text.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!visit(line))
            return;
        start = end + 1;
    }
}

constexpr char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isAscii(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// A section or key name as asked for, compared without regard to case with names in a file.
class WantedName {
public:
    // Blanks around a name never count, in the file or as asked for.
    WantedName(QStringView name, bool utf8)
        : name_(name.trimmed()), ascii_(isAscii(name_)), utf8_(utf8)
    {
    }

    bool matches(QByteArrayView found) const
    {
        if (ascii_ && isAscii(found)) {
            if (found.size() != name_.size())
                return false;
            for (qsizetype i = 0; i < found.size(); ++i) {
                if (asciiLower(found[i]) != asciiLower(static_cast<char>(name_[i].unicode())))
                    return false;
            }
            return true;
        }
        return decodeAs(utf8_, found).compare(name_, Qt::CaseInsensitive) == 0;
    }

private:
    QStringView name_;
    bool ascii_;
    bool utf8_;
};

bool holdsLineBreak(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

QString decodeText(const QByteArray& bytes)
{
    if (bytes.isValidUtf8()) {
        QByteArrayView text(bytes);
        if (text.startsWith(Utf8Bom))
            text = text.sliced(Utf8Bom.size());
        return QString::fromUtf8(text);
    }
    return decodeWindows1252(bytes);
}

bool IniFile::isReadable(const QString& path)
{
    return regularFileStatus(path, MaxFileSize) == RegularFileRead::Status::Read;
}

RegularFileRead IniFile::readBytes(const QString& path)
{
    return readRegularFile(path, MaxFileSize);
}

namespace {

struct ReadBatch {
    int depth = 0;
    QHash<QString, std::optional<IniFile>> files;
};

ReadBatch& readBatch()
{
    static ReadBatch batch;
    return batch;
}

} // namespace

IniReadBatch::IniReadBatch()
{
    ++readBatch().depth;
}

IniReadBatch::~IniReadBatch()
{
    if (--readBatch().depth == 0)
        readBatch().files.clear();
}

std::optional<IniFile> IniFile::open(const QString& path)
{
    ReadBatch& batch = readBatch();
    if (batch.depth == 0)
        return read(path);
    const auto found = batch.files.constFind(path);
    if (found != batch.files.constEnd())
        return *found;
    std::optional<IniFile> file = read(path);
    batch.files.insert(path, file);
    return file;
}

std::optional<IniFile> IniFile::read(const QString& path)
{
    const RegularFileRead file = readBytes(path);
    if (!file.ok())
        return std::nullopt;
    return fromBytes(file.bytes);
}

IniFile IniFile::fromBytes(const QByteArray& bytes)
{
    IniFile ini;
    ini.bytes_ = bytes;
    ini.utf8_ = bytes.isValidUtf8();
    ini.textBegin_ = ini.utf8_ && bytes.startsWith(Utf8Bom) ? Utf8Bom.size() : 0;
    ini.index();
    return ini;
}

// Finds the section headers only; a lookup parses the entries of the sections it walks.
void IniFile::index()
{
    const QByteArrayView text = QByteArrayView(bytes_).sliced(textBegin_);
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = findByte(text, from, '[');
        if (open == text.size())
            break;
        qsizetype lineStart = open;
        while (lineStart > 0 && isBlank(text[lineStart - 1]))
            --lineStart;
        const qsizetype lineEnd = findByte(text, open, '\n');
        from = lineEnd + 1;
        if (lineStart > 0 && text[lineStart - 1] != '\n')
            continue; // a '[' inside a line
        const ParsedLine header = parseLine(text.sliced(lineStart, lineEnd - lineStart));
        if (!sections_.empty())
            sections_.back().bodyEnd = textBegin_ + lineStart;
        sections_.push_back({textBegin_ + (header.name.data() - text.data()), header.name.size(),
                             textBegin_ + std::min(lineEnd + 1, text.size()), bytes_.size()});
    }
}

QString IniFile::value(const QString& section, const QString& key) const
{
    return sectionAwareValue(section, key);
}

// Duplicate sections are searched in file order too; the first matching key wins. Entries
// above the first header belong to no section.
QString IniFile::sectionAwareValue(QStringView section, QStringView key) const
{
    const QByteArrayView bytes(bytes_);
    const WantedName wantedSection(section, utf8_);
    const WantedName wantedKey(key, utf8_);
    for (const Section& candidate : sections_) {
        if (!wantedSection.matches(bytes.sliced(candidate.namePos, candidate.nameLen)))
            continue;
        std::optional<QByteArrayView> found;
        forEachLine(bytes.sliced(candidate.bodyBegin, candidate.bodyEnd - candidate.bodyBegin),
                    [&](QByteArrayView line) {
                        const ParsedLine parsed = parseLine(line);
                        if (parsed.kind == LineKind::Entry && wantedKey.matches(parsed.name))
                            found = withoutQuotes(parsed.value);
                        return !found;
                    });
        if (!found)
            continue;
        // A value ends at its first NUL, as a text does.
        QByteArrayView raw = *found;
        if (const qsizetype nul = findByte(raw, 0, '\0'); nul < raw.size())
            raw.truncate(nul);
        QString value = decodeAs(utf8_, raw);
        if (value.size() > MaxValueLength) {
            value.truncate(MaxValueLength);
            if (value.back().isHighSurrogate())
                value.chop(1);
        }
        return value;
    }
    return {};
}

std::optional<QString> ReadIniValue(const QString& path, const QString& section, const QString& key)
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
    if (QStringView(section).trimmed().isEmpty() || keyName.isEmpty() || keyName.front() == u';' ||
        keyName.front() == u'[' || key.contains(u'=') || section.contains(u']') ||
        holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value))
        return false;
    readBatch().files.remove(path);

    // The file is read as any reading reads it. One that is no regular file of a sensible size
    // (a pipe, a link to a device, a file grown past reason) holds nothing to keep: the entry is
    // written as a fresh file in its place. One that cannot be read is not written over, so
    // the other entries in it are not lost.
    QByteArray bytes;
    switch (const RegularFileRead existing = IniFile::readBytes(path); existing.status) {
    case RegularFileRead::Status::Read:
        bytes = existing.bytes;
        break;
    case RegularFileRead::Status::Missing:
        break;
    case RegularFileRead::Status::Unreadable:
        return false;
    case RegularFileRead::Status::NotRegular:
    case RegularFileRead::Status::TooLarge:
        // The save would follow a link and replace what it points to; the link itself goes.
        if (QFileInfo(path).isSymLink() && !QFile::remove(path))
            return false;
        break;
    }
    const bool utf8 = bytes.isValidUtf8();
    QByteArrayView text(bytes);
    if (utf8 && text.startsWith(Utf8Bom))
        text = text.sliced(Utf8Bom.size());

    std::vector<QByteArrayView> lines;
    forEachLine(text, [&](QByteArrayView line) {
        lines.push_back(line);
        return true;
    });

    // Only the first section of that name is written to; reading finds its entries first.
    const WantedName wantedSection(section, utf8);
    const WantedName wantedKey(keyName, utf8);
    constexpr qsizetype None = -1;
    qsizetype sectionLine = None;
    qsizetype keyLine = None;
    qsizetype lastEntryLine = None;
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines.size()); ++i) {
        const ParsedLine parsed = parseLine(lines[static_cast<std::size_t>(i)]);
        if (parsed.kind == LineKind::Section) {
            if (sectionLine != None)
                break;
            if (wantedSection.matches(parsed.name))
                sectionLine = lastEntryLine = i;
        } else if (parsed.kind == LineKind::Entry && sectionLine != None) {
            lastEntryLine = i;
            if (wantedKey.matches(parsed.name)) {
                keyLine = i;
                break;
            }
        }
    }

    // The file is written in UTF-8 whatever it was read in.
    const QByteArray entry = (keyName.toString() + u'=' + value).toUtf8();
    const QStringView sectionName = QStringView(section).trimmed();
    QByteArray out;
    out.reserve(text.size() + section.size() + entry.size() + 8);
    const auto put = [&out](QByteArrayView line) {
        out += line;
        out += "\r\n";
    };
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines.size()); ++i) {
        const QByteArrayView line = lines[static_cast<std::size_t>(i)];
        if (i == keyLine)
            put(entry);
        else if (utf8)
            put(line);
        else
            put(decodeWindows1252(line).toUtf8());
        if (keyLine == None && i == lastEntryLine)
            put(entry);
    }
    if (sectionLine == None) {
        put((u'[' + sectionName.toString() + u']').toUtf8());
        put(entry);
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(out) != out.size())
        return false;
    return file.commit();
}
