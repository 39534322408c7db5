// The module of the system's sound (see frame/SoundModule.h): Qt Multimedia's sound effects.

#include "frame/SoundModule.h"

#include <QCoreApplication>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>
#include <utility>

namespace {

// QSoundEffect objects are made on first use, so start-up never waits for the audio system.
class SoundEffectPlayer final : public SoundPlayer {
public:
    explicit SoundEffectPlayer(void (*alert)()) : alert_(alert) {}

    void play(const QString& path) override
    {
        for (QSoundEffect* other : std::as_const(effects_))
            other->stop();
        QSoundEffect* effect = effects_.value(path);
        if (!effect) {
            effect = new QSoundEffect(qApp);
            effect->setSource(QUrl::fromLocalFile(path));
            // The sound may outlive the player: it calls the alert itself, never the player.
            QObject::connect(effect, &QSoundEffect::statusChanged, effect,
                             [alert = alert_, effect] {
                                 if (effect->status() == QSoundEffect::Error)
                                     alert();
                             });
            effects_.insert(path, effect);
        }
        if (effect->status() == QSoundEffect::Error) {
            alert_();
            return;
        }
        effect->play();
    }

private:
    void (*alert_)();
    QHash<QString, QSoundEffect*> effects_;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer* quorbella_make_sound_player(void (*alert)())
{
    return new SoundEffectPlayer(alert);
}
