// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "synth.h"

// The game's voices, each a struck or blown tone of a given pitch and length.
// Every voice dies away within its length, so a short fade at the end only
// removes what is left; none is normalised here.
namespace mediagen::synth {

// Wooden bar under a soft mallet: warm, short.
Samples marimba(double hz, double seconds);
// Metal bar: rounder and longer-ringing than the marimba.
Samples vibraphone(double hz, double seconds);
// Small steel bar: bright, with its inharmonic overtones.
Samples glockenspiel(double hz, double seconds);
// Plucked tine: a soft pluck with a high, fast-fading twang.
Samples kalimba(double hz, double seconds);
// A clear bell with a long, bright ring, for rewards.
Samples bell(double hz, double seconds);
// A hollow knock on wood: a quick drop in pitch onto hz and a short click.
Samples knock(double hz, double seconds, std::uint32_t seed);
// A soft blown tone (flute-like) whose pitch bends from one frequency to
// another, swelling in and fading out.
Samples flute(double fromHz, double toHz, double seconds);
// A warm sustained tone with gentle vibrato, for held chords.
Samples pad(double hz, double seconds);

}  // namespace mediagen::synth
