#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>

// Plays a WAVE file without waiting; a new sound cuts off the one playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};

SoundPlayer& soundPlayer();
// The player the program uses: the system's sound, its alert sound when a file cannot be played.
std::unique_ptr<SoundPlayer> makeSystemSoundPlayer();
std::unique_ptr<SoundPlayer> setSoundPlayer(std::unique_ptr<SoundPlayer> replacement);
// Whether a file's bytes are a WAVE whose header sizes (the RIFF size and every chunk's up to
// the sound data) fit the file: the sound library trusts them and reserves what they claim.
bool waveSizesFitFile(QByteArrayView file);
// Replaces the alert sound of the system's player (tests count it); returns the one before.
std::function<void()> setAlertSound(std::function<void()> alert);
// Where the system's player looks first for its sound module (see SoundModule.h): tests, whose
// programs live in a folder of their own.
void setSoundModuleFolder(const QString& folder);
