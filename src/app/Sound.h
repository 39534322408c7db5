#pragma once

#include <QString>
#include <memory>

// Plays a WAVE file without waiting; a new sound cuts off the one playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};

SoundPlayer& soundPlayer();
std::unique_ptr<SoundPlayer> setSoundPlayer(std::unique_ptr<SoundPlayer> replacement);
