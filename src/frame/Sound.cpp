#include "frame/Sound.h"

#include "frame/SoundModule.h"
#include "ui/RegularFile.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <memory>
#include <utility>

namespace {

std::function<void()>& alertSound()
{
    static std::function<void()> sound = [] { QApplication::beep(); };
    return sound;
}

void alert()
{
    alertSound()();
}

// A minute and a half of CD sound: more than any answer's sound needs.
constexpr qint64 kLargestSoundBytes = 16 * 1024 * 1024;

quint32 littleEndian32(QByteArrayView bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

QString& moduleFolder()
{
    static QString folder;
    return folder;
}

// The program's own folder (the build folder), then beside the installed program and where it
// was installed.
QStringList soundModuleFolders()
{
    QStringList folders;
    if (!moduleFolder().isEmpty())
        folders << moduleFolder();
    const QString own = QCoreApplication::applicationDirPath();
    folders << own << QDir::cleanPath(own + QStringLiteral("/" QUORBELLA_SOUND_MODULE_RELATIVE_DIR))
            << QStringLiteral(QUORBELLA_SOUND_MODULE_INSTALL_DIR);
    return folders;
}

} // namespace

bool waveSizesFitFile(QByteArrayView file)
{
    constexpr qsizetype kHeader = 12; // "RIFF", its size, "WAVE"
    constexpr qsizetype kChunkHeader = 8;
    if (file.size() < kHeader || !file.startsWith("RIFF") || file.sliced(8, 4) != "WAVE")
        return false;
    const qint64 size = file.size();
    if (qint64(littleEndian32(file, 4)) + 8 > size)
        return false;
    // The chunks up to the sound data; each starts on an even byte.
    for (qint64 at = kHeader; at + kChunkHeader <= size;) {
        const qint64 chunkSize = littleEndian32(file, at + 4);
        if (at + kChunkHeader + chunkSize > size)
            return false;
        if (file.sliced(at, 4) == "data")
            return true;
        at += kChunkHeader + chunkSize + (chunkSize & 1);
    }
    return false;
}

// Checks each file itself and hands the ones it can read to the sound module, loaded at the
// first of them; without the module, every sound is the alert.
class SoundEffectPlayer final : public SoundPlayer {
public:
    void play(const QString& path) override
    {
        // Played only from a file that cannot make the sound library wait or reserve gigabytes;
        // any other is as a missing one.
        const RegularFileRead file = readRegularFile(path, kLargestSoundBytes);
        if (!file.ok() || !waveSizesFitFile(file.bytes)) {
            alert();
            return;
        }
        if (!loaded_)
            load();
        if (!player_) {
            alert();
            return;
        }
        player_->play(QFileInfo(path).absoluteFilePath());
    }

private:
    void load()
    {
        loaded_ = true;
        for (const QString& folder : soundModuleFolders()) {
            QLibrary module(QDir(folder).filePath(QString::fromLatin1(kSoundModuleName)));
            const auto make =
                reinterpret_cast<MakeSoundPlayer>(module.resolve(kMakeSoundPlayerSymbol));
            if (make) {
                // The module stays loaded for the rest of the run.
                player_.reset(make(&alert));
                return;
            }
        }
        qWarning().noquote() << "Quorbella: the sound module" << kSoundModuleName
                             << "is missing, so every sound is the system's alert.";
    }

    bool loaded_ = false;
    std::unique_ptr<SoundPlayer> player_;
};

namespace {

std::unique_ptr<SoundPlayer>& current()
{
    static std::unique_ptr<SoundPlayer> instance = makeSystemSoundPlayer();
    return instance;
}

} // namespace

std::unique_ptr<SoundPlayer> makeSystemSoundPlayer()
{
    return std::make_unique<SoundEffectPlayer>();
}

SoundPlayer& soundPlayer()
{
    return *current();
}

std::unique_ptr<SoundPlayer> setSoundPlayer(std::unique_ptr<SoundPlayer> replacement)
{
    auto previous = std::move(current());
    current() = std::move(replacement);
    return previous;
}

std::function<void()> setAlertSound(std::function<void()> alert)
{
    return std::exchange(alertSound(), std::move(alert));
}

void setSoundModuleFolder(const QString& folder)
{
    moduleFolder() = folder;
}
