// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/zt_mod.h"
#include "platform/services.h"

// How the window plays a sound of play: only while sound is on in the
// stored preferences. It reads the global record and plays, so it lives with
// the window rather than with the game's rules.
namespace ui {

// Plays a sound only while sound is on. The accessor is not even called with
// sound off, so the sound's file is never opened then; a missing sound plays
// nothing.
inline void playIfSoundOn(platform::SoundRef (*accessor)()) {
  if (!ZTMod::ps.soundon) return;
  if (platform::SoundRef sound = accessor()) sound->play();
}

// The same for a sound already at hand, such as a table entry.
inline void playIfSoundOn(const platform::SoundRef& sound) {
  if (ZTMod::ps.soundon && sound) sound->play();
}

}  // namespace ui
