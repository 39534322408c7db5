#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// One read of an INI-style language or setting file, answering many lookups with the same
// rules as ReadIniValue (so screen translation reads the file once per pass).
//
// Files of at most SectionAwareLimit bytes get a section-aware lookup; larger files get a
// plain line scan that ignores sections and keeps the value's length.
class IniFile {
public:
    static constexpr qsizetype SectionAwareLimit = 64000;
    static constexpr qsizetype MaxValueLength = 511;

    static std::optional<IniFile> open(const QString& path); // nullopt: missing or unreadable
    // The same reading for bytes already in memory; the size of the bytes chooses the path.
    static IniFile fromBytes(const QByteArray& bytes);

    QString value(const QString& section, const QString& key) const;
    bool isSectionAware() const { return sectionAware_; }

private:
    // Offsets into text_, so that copies and moves of the object stay valid.
    struct Span {
        qsizetype pos = 0;
        qsizetype len = 0;
    };
    struct Entry {
        Span key;
        Span value; // trimmed, quotes removed
    };
    struct Section {
        Span name;
        qsizetype firstEntry = 0;
        qsizetype endEntry = 0;
    };

    IniFile() = default;
    void index();
    QStringView view(Span span) const { return QStringView(text_).sliced(span.pos, span.len); }
    QString sectionAwareValue(QStringView section, QStringView key) const;
    QString scannedValue(QStringView key) const;

    QString text_;
    bool sectionAware_ = true;
    std::vector<Section> sections_;
    std::vector<Entry> entries_;
};

// nullopt on failure (missing/unreadable file); "" when the key is absent.
std::optional<QString> ReadIniValue(const QString& path, const QString& section,
                                    const QString& key);
// Creates the file and the section when missing, replaces an existing value of the key and
// keeps every other line. False when the write fails or the entry cannot be written as one
// line (a line break anywhere, '=' in the key, ']' in the section, an empty key or section).
bool WriteIniValue(const QString& path, const QString& section, const QString& key,
                   const QString& value);
// UTF-8 when the bytes are valid UTF-8 (a BOM is dropped), otherwise Windows-1252.
QString decodeText(const QByteArray& bytes);
