#pragma once

#include "platform/services.h"

// The one rule of every sound of play: nothing plays with sound off (the
// sound is then not even fetched), and a sound whose file is missing is
// skipped without a word, so that a missing file never stops the game.
namespace game {

using SoundAccessor = platform::SoundRef (*)();

// Plays the accessor's sound when sound is on.
void playSound(SoundAccessor accessor);
// Plays a sound already at hand (a table entry) when sound is on.
void playSound(const platform::SoundRef& sound);

}  // namespace game
