// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/services.h"

// The game's 71 sounds, one accessor each (namespace media), named after the sound and
// opening its own WAV file from the resources folder through the platform's
// audio service. The first call makes the one attempt of the run and keeps
// its result, a sound or none (nullptr); later calls return what was kept.
// An accessor never raises and never plays anything.
//
// The table gives each accessor's name and the exact file it opens. Note the
// bonus sounds: the accessor is named after the file with a 1 appended
// (bonus21 opens "bonus2.wav").
#define PELLORIA_SOUND_CATALOGUE(X)   \
  X(s1, "s1.wav")                     \
  X(s2, "s2.wav")                     \
  X(s3, "s3.wav")                     \
  X(s4, "s4.wav")                     \
  X(s5, "s5.wav")                     \
  X(s6, "s6.wav")                     \
  X(s7, "s7.wav")                     \
  X(s8, "s8.wav")                     \
  X(s9, "s9.wav")                     \
  X(s10, "s10.wav")                   \
  X(s11, "s11.wav")                   \
  X(s12, "s12.wav")                   \
  X(s13, "s13.wav")                   \
  X(s14, "s14.wav")                   \
  X(s15, "s15.wav")                   \
  X(s16, "s16.wav")                   \
  X(s17, "s17.wav")                   \
  X(s18, "s18.wav")                   \
  X(s19, "s19.wav")                   \
  X(s20, "s20.wav")                   \
  X(s21, "s21.wav")                   \
  X(s22, "s22.wav")                   \
  X(s23, "s23.wav")                   \
  X(s24, "s24.wav")                   \
  X(s25, "s25.wav")                   \
  X(s26, "s26.wav")                   \
  X(s27, "s27.wav")                   \
  X(s28, "s28.wav")                   \
  X(s29, "s29.wav")                   \
  X(s30, "s30.wav")                   \
  X(s31, "s31.wav")                   \
  X(s32, "s32.wav")                   \
  X(s33, "s33.wav")                   \
  X(s34, "s34.wav")                   \
  X(s35, "s35.wav")                   \
  X(s36, "s36.wav")                   \
  X(s37, "s37.wav")                   \
  X(s38, "s38.wav")                   \
  X(s39, "s39.wav")                   \
  X(s40, "s40.wav")                   \
  X(s41, "s41.wav")                   \
  X(s42, "s42.wav")                   \
  X(s43, "s43.wav")                   \
  X(s44, "s44.wav")                   \
  X(hitleftwall, "hitleftwall.wav")   \
  X(hitrightwall, "hitrightwall.wav") \
  X(hittopwall, "hittopwall.wav")     \
  X(hitpaddle, "hitpaddle.wav")       \
  X(point5, "point5.wav")             \
  X(point25, "point25.wav")           \
  X(bonus21, "bonus2.wav")            \
  X(bonus31, "bonus3.wav")            \
  X(bonus41, "bonus4.wav")            \
  X(bonus51, "bonus5.wav")            \
  X(bonus61, "bonus6.wav")            \
  X(bonus71, "bonus7.wav")            \
  X(bonus81, "bonus8.wav")            \
  X(bonus91, "bonus9.wav")            \
  X(bonus101, "bonus10.wav")          \
  X(doublenote, "doublenote.wav")     \
  X(BallReady, "BallReady.wav")       \
  X(loseball, "loseball.wav")         \
  X(newball, "newball.wav")           \
  X(highscore, "highscore.wav")       \
  X(panic, "panic.wav")               \
  X(ballchange, "ballchange.wav")     \
  X(paddlechange, "paddlechange.wav") \
  X(speedchange, "speedchange.wav")   \
  X(colorchange, "colorchange.wav")   \
  X(columnchange, "columnchange.wav") \
  X(multisound, "multisound.wav")

namespace media {

#define PELLORIA_DECLARE_SOUND(name, file) platform::SoundRef name();
PELLORIA_SOUND_CATALOGUE(PELLORIA_DECLARE_SOUND)
#undef PELLORIA_DECLARE_SOUND

}  // namespace media
