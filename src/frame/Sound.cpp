#include "frame/Sound.h"

#include "ui/RegularFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>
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

// QSoundEffect objects are made on first use, so start-up never waits for the audio system.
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
        for (QSoundEffect* other : std::as_const(effects_))
            other->stop();
        QSoundEffect* effect = effects_.value(path);
        if (!effect) {
            effect = new QSoundEffect(qApp);
            effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
            QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
                if (effect->status() == QSoundEffect::Error)
                    alert();
            });
            effects_.insert(path, effect);
        }
        if (effect->status() == QSoundEffect::Error) {
            alert();
            return;
        }
        effect->play();
    }

private:
    QHash<QString, QSoundEffect*> effects_;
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
