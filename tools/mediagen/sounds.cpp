// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "sounds.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "synth.h"
#include "synth_instruments.h"

namespace mediagen {
namespace {

using namespace synth;

using Voice = Samples (*)(double hz, double seconds);

struct Note {
  double at;       // start, seconds
  double pitch;    // MIDI-style note number
  double seconds;  // length of the note
};

// The notes on one voice, mixed together.
Samples play(Voice voice, std::initializer_list<Note> notes, double gain = 1.0) {
  Samples s;
  for (const Note& n : notes) mix(s, voice(noteHz(n.pitch), n.seconds), n.at, gain);
  return s;
}

// Every sound ends here: a short fade at both ends so that it starts and
// stops without a click, then a fixed peak so that none clips.
Samples finished(Samples s, double peak) {
  fadeEdges(s, 0.0015, 0.012);
  normalise(s, peak);
  return s;
}

// A voice given its own fade in and out, for parts that start or stop in
// the middle of a sound.
Samples shaped(Samples s, double inSeconds, double outSeconds) {
  fadeEdges(s, inSeconds, outSeconds);
  return s;
}

// The 44 brick tones: four voices, each on eleven steps of its own scale,
// lower notes ringing a little longer. The game starts on the first one.
struct BrickFamily {
  Voice voice;
  std::array<int, 11> pitches;
  double longest, shortest, peak;
};

constexpr std::array<BrickFamily, 4> kBrickFamilies{{
    // Marimba, G major pentatonic from G4.
    {marimba, {67, 69, 71, 74, 76, 79, 81, 83, 86, 88, 91}, 0.150, 0.100, 0.45},
    // Vibraphone, D minor pentatonic from A4.
    {vibraphone, {69, 72, 74, 77, 79, 81, 84, 86, 89, 91, 93}, 0.150, 0.120, 0.42},
    // Glockenspiel, C lydian from C5.
    {glockenspiel, {72, 74, 76, 78, 79, 81, 83, 84, 86, 88, 90}, 0.110, 0.070, 0.38},
    // Kalimba, F mixolydian from F4.
    {kalimba, {65, 67, 69, 70, 72, 74, 75, 77, 79, 81, 82}, 0.140, 0.100, 0.45},
}};

constexpr int kBrickSounds = 44;

Samples brickTone(int index) {
  const BrickFamily& family = kBrickFamilies[std::size_t(index / 11)];
  const int step = index % 11;
  const double seconds = family.longest - (family.longest - family.shortest) * step / 10.0;
  return finished(family.voice(noteHz(family.pitches[std::size_t(step)]), seconds), family.peak);
}

// The bonus sounds rise with the multiplier: each starts a whole tone higher
// than the one before and climbs a longer arpeggio, ending on a ringing bell
// over a soft chord.
Samples bonusSound(int multiplier) {
  constexpr std::array<int, 7> kChordSteps{0, 4, 7, 12, 16, 19, 24};
  const int root = 55 + 2 * (multiplier - 2);
  const int count = 3 + (multiplier - 2) / 2;
  const double spacing = 0.075;
  Samples s;
  for (int i = 0; i < count - 1; ++i) {
    mix(s, vibraphone(noteHz(root + kChordSteps[std::size_t(i)]), 0.45), i * spacing, 0.8);
  }
  const double last = (count - 1) * spacing;
  const double top = root + kChordSteps[std::size_t(count - 1)];
  mix(s, bell(noteHz(top), 0.8), last);
  for (int step : {12, 16, 19}) mix(s, pad(noteHz(root + step), 0.8), last, 0.12);
  fitTo(s, std::min(1.25, last + 0.8));
  return finished(s, 0.6);
}

// The other sounds, by file name.
struct NamedSound {
  const char* file;
  Samples (*make)();
};

const NamedSound kNamedSounds[] = {
    // Walls and paddles: short knocks, the paddle lower and fuller.
    {"hitleftwall.wav", [] { return finished(knock(300.0, 0.07, 11), 0.5); }},
    {"hitrightwall.wav", [] { return finished(knock(340.0, 0.07, 12), 0.5); }},
    {"hittopwall.wav", [] { return finished(knock(400.0, 0.065, 13), 0.5); }},
    {"hitpaddle.wav",
     [] {
       Samples s = knock(210.0, 0.09, 14);
       mix(s, marimba(420.0, 0.09), 0.0, 0.35);
       return finished(s, 0.55);
     }},

    // Special bricks: brighter than the plain tones.
    {"point5.wav",
     [] {
       return finished(play(glockenspiel, {{0.0, 83, 0.18}, {0.07, 88, 0.3}}), 0.55);
     }},
    {"point25.wav",
     [] {
       Samples s = play(bell, {{0.0, 84, 0.5}, {0.05, 88, 0.5}, {0.1, 91, 0.5}, {0.15, 96, 0.5}});
       mix(s, play(glockenspiel, {{0.2, 96, 0.3}, {0.26, 100, 0.3}}), 0.0, 0.4);
       return finished(s, 0.6);
     }},

    // Serve, ball and game over.
    {"doublenote.wav",
     [] {
       return finished(play(vibraphone, {{0.0, 76, 0.085}, {0.08, 81, 0.085}}), 0.5);
     }},
    {"BallReady.wav",
     [] {
       Samples s = shaped(glide(330.0, 990.0, 0.22, 3.0, 0.5), 0.02, 0.05);
       mix(s, play(vibraphone, {{0.2, 84, 0.7}, {0.26, 91, 0.64}}), 0.0, 1.0 / 0.35);
       return finished(s, 0.55);
     }},
    {"loseball.wav",
     [] {
       Samples s;
       mix(s, flute(noteHz(67), noteHz(66), 0.22), 0.0);
       mix(s, flute(noteHz(64), noteHz(63), 0.22), 0.22);
       mix(s, flute(noteHz(60), noteHz(57), 0.5), 0.44);
       return finished(s, 0.38);
     }},
    {"newball.wav",
     [] {
       Samples s = play(marimba, {{0.0, 72, 0.12}, {0.08, 79, 0.12}, {0.16, 76, 0.12}});
       mix(s, play(bell, {{0.24, 84, 0.5}}), 0.0, 0.9);
       return finished(s, 0.6);
     }},
    {"highscore.wav",
     [] {
       // Three pick-up notes, a held major chord, a climbing sparkle, a last
       // bell. Short and soft: the winning phrase is spoken at the same time.
       Samples s = play(vibraphone, {{0.0, 67, 0.1}, {0.08, 67, 0.1}, {0.16, 67, 0.1}});
       mix(s, play(bell, {{0.24, 72, 0.7}, {0.24, 76, 0.7}, {0.24, 79, 0.7}}), 0.0, 0.7);
       mix(s,
           shaped(play(pad, {{0.24, 60, 0.9}, {0.24, 64, 0.9}, {0.24, 67, 0.9}, {0.24, 72, 0.9}}),
                  0.0, 0.2),
           0.0, 0.25);
       mix(s,
           play(glockenspiel,
                {{0.5, 84, 0.22}, {0.58, 88, 0.22}, {0.66, 91, 0.22}, {0.74, 96, 0.25}}),
           0.0, 0.5);
       mix(s, shaped(bell(noteHz(84), 0.36), 0.0, 0.2), 0.82, 0.8);
       fitTo(s, 1.18);
       return finished(s, 0.29);
     }},
    {"panic.wav",
     [] {
       // Down and back up: the ball turned round.
       Samples s = shaped(glide(1200.0, 500.0, 0.11, 4.0, 0.8), 0.003, 0.03);
       mix(s, shaped(glide(500.0, 1200.0, 0.11, 8.0, 0.8), 0.01, 0.04), 0.1);
       return finished(s, 0.28);
     }},

    // Setting changes: small blips, each with its own shape.
    {"ballchange.wav",
     [] { return finished(shaped(glide(350.0, 800.0, 0.13, 12.0), 0.003, 0.04), 0.3); }},
    {"paddlechange.wav",
     [] {
       return finished(play(kalimba, {{0.0, 69, 0.07}, {0.06, 76, 0.07}}), 0.45);
     }},
    {"speedchange.wav",
     [] { return finished(shaped(glide(500.0, 2200.0, 0.14, 8.0, 0.6), 0.003, 0.04), 0.25); }},
    {"colorchange.wav",
     [] {
       return finished(play(glockenspiel, {{0.0, 91, 0.16},
                                           {0.04, 86, 0.16},
                                           {0.08, 93, 0.16},
                                           {0.12, 88, 0.16},
                                           {0.16, 96, 0.16},
                                           {0.2, 84, 0.16}}),
                       0.4);
     }},
    {"columnchange.wav",
     [] {
       return finished(play(marimba, {{0.0, 76, 0.1}, {0.05, 72, 0.1}, {0.1, 67, 0.1}}), 0.45);
     }},
    {"multisound.wav",
     [] {
       // One note on each brick voice: many colours.
       Samples s;
       mix(s, vibraphone(noteHz(72), 0.12), 0.0);
       mix(s, glockenspiel(noteHz(76), 0.12), 0.045, 0.8);
       mix(s, kalimba(noteHz(79), 0.12), 0.09);
       mix(s, marimba(noteHz(84), 0.12), 0.135);
       return finished(s, 0.45);
     }},
};

}  // namespace

bool writeSounds(const QDir& out) {
  for (int i = 0; i < kBrickSounds; ++i) {
    if (!writeWav(out, QStringLiteral("s%1.wav").arg(i + 1), brickTone(i))) return false;
  }
  for (int multiplier = 2; multiplier <= 10; ++multiplier) {
    if (!writeWav(out, QStringLiteral("bonus%1.wav").arg(multiplier), bonusSound(multiplier))) {
      return false;
    }
  }
  for (const NamedSound& sound : kNamedSounds) {
    if (!writeWav(out, QString::fromLatin1(sound.file), sound.make())) return false;
  }
  return true;
}

}  // namespace mediagen
