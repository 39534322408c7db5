#pragma once

#include "frame/Sound.h"

// The system's sound player lives in a module of its own, which brings Qt Multimedia and the
// audio libraries behind it: loaded at the first sound, so that the start and the title screen
// neither load nor keep them. This is the module's one entry point: a new player of files
// already known to be readable, which gives the alert sound when one turns out to be no sound.
using MakeSoundPlayer = SoundPlayer* (*)(void (*alert)());
inline constexpr const char* kMakeSoundPlayerSymbol = "quorbella_make_sound_player";
// The module's file name, without the platform's suffix.
inline constexpr const char* kSoundModuleName = "quorbella-sound";
