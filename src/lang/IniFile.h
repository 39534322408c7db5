#pragma once

#include "ui/RegularFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// One read of an INI-style language or setting file, answering many lookups with the same
// rules as ReadIniValue (so screen translation reads the file once per pass). A key is looked
// up in its section whatever the file's size; values are cut to MaxValueLength characters.
class IniFile {
public:
    static constexpr qsizetype MaxValueLength = 511;
    // No language file needs more; anything larger counts as unreadable.
    static constexpr qsizetype MaxFileSize = 4 * 1024 * 1024;

    // A regular file of at most MaxFileSize bytes that can be read.
    static bool isReadable(const QString& path);

    static std::optional<IniFile> open(const QString& path); // nullopt: missing or unreadable
    // The whole file, read only when it is a regular file of at most MaxFileSize bytes.
    static RegularFileRead readBytes(const QString& path);
    // The same reading for bytes already in memory.
    static IniFile fromBytes(const QByteArray& bytes);

    QString value(const QString& section, const QString& key) const;

private:
    // The lines of a section lie between the end of its header line and the next header.
    struct Section {
        qsizetype namePos = 0;
        qsizetype nameLen = 0;
        qsizetype bodyBegin = 0;
        qsizetype bodyEnd = 0;
    };

    IniFile() = default;
    static std::optional<IniFile> read(const QString& path);
    void index();
    QString sectionAwareValue(QStringView section, QStringView key) const;

    // Lookups walk the raw bytes: every character that structures the file is ASCII, which
    // both encodings share, so only the names compared and the value found are decoded.
    QByteArray bytes_;
    qsizetype textBegin_ = 0; // after a UTF-8 BOM
    bool utf8_ = true;        // otherwise Windows-1252
    std::vector<Section> sections_;
};

// While one is alive, each file is read once: later opens and lookups of it answer from that
// reading. For a run of reads that nothing writes in between (the start of the program), so
// they read what they would have read; a write through WriteIniValue reads its file anew.
class IniReadBatch {
public:
    IniReadBatch();
    ~IniReadBatch();
    IniReadBatch(const IniReadBatch&) = delete;
    IniReadBatch& operator=(const IniReadBatch&) = delete;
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
