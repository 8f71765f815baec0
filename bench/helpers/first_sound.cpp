// The delay of the first sound after start: from the first play() of a sound
// to the mixer having started its channel. That play loads the sound
// module, opens the device and decodes the file; the UI thread only asks.
// Prints "first_sound <ms> <ui ms> played|silent" and "next_play <ui ms>".
#include <QCoreApplication>
#include <chrono>
#include <cstdio>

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
  return 0;
}
