// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The delay of the first sound after start: from the first play() of a sound
// to the mixer having started its channel. That play loads the sound
// module, decodes the file and has the module's thread open the device; the
// UI thread only asks. Then the same after a rest, once the device has been
// closed for lack of sound. Prints "first_sound <ms> <ui ms> played|silent",
// "next_play <ui ms>" and "after_rest <ms> <ui ms>".
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/module_audio.h"

namespace {

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The build tree's sound module and media.
  platform::ModuleAudio audio(QStringLiteral(PELLORIA_BUILD_MODULES));
  const platform::SoundRef sound =
      audio.open(QStringLiteral(PELLORIA_BUILD_RESOURCES "/doublenote.wav"));
  if (!sound) return 1;
  auto start = std::chrono::steady_clock::now();
  sound->play();
  const double askMs = msSince(start);
  const bool played = audio.waitForBackend(10000);
  std::printf("first_sound %.2f %.3f %s\n", msSince(start), askMs, played ? "played" : "silent");
  start = std::chrono::steady_clock::now();
  sound->play();
  std::printf("next_play %.3f\n", msSince(start));
  // The sound is 0.17 s long; the device closes about a second after it.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  start = std::chrono::steady_clock::now();
  sound->play();
  const double restAskMs = msSince(start);
  audio.waitForBackend(10000);
  std::printf("after_rest %.2f %.3f\n", msSince(start), restAskMs);
  return 0;
}
