#include "frame/Sound.h"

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

} // namespace

// QSoundEffect objects are made on first use, so start-up never waits for the audio system.
class SoundEffectPlayer final : public SoundPlayer {
public:
    void play(const QString& path) override
    {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable()) {
            alert();
            return;
        }
        for (QSoundEffect* other : std::as_const(effects_))
            other->stop();
        QSoundEffect* effect = effects_.value(path);
        if (!effect) {
            effect = new QSoundEffect(qApp);
            effect->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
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
