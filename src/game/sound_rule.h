#pragma once

#include "app/zt_mod.h"
#include "platform/services.h"

namespace game {

// Plays a sound only while sound is on. The accessor is not even called with
// sound off, so the sound's file is never opened then; a missing sound plays
// nothing.
inline void playIfSoundOn(platform::SoundRef (*accessor)()) {
  if (!ZTMod::ps.soundon) return;
  if (platform::SoundRef sound = accessor()) sound->play();
}

}  // namespace game
