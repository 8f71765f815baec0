// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The delay from a hit to its sound: plays the game's paddle sound through
// the sound module, as a hit does, and watches the audio server's null sink
// through its monitor (parec, with a short buffer) for the sound to arrive.
// The device is kept open between hits, as in play. Prints one line
// "hit_latency <ms>" per hit, then "hits <n> median <ms> max <ms>".
//
//   probe_hit_latency SINK [HITS]
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/module_audio.h"

namespace {

using Clock = std::chrono::steady_clock;

// Louder than the null sink's silence, quieter than the sound's start.
constexpr int kThreshold = 300;
// The sound lasts 90 ms: a sound that starts after this much silence is a
// new one.
constexpr auto kSilenceBefore = std::chrono::milliseconds(150);
constexpr auto kBetweenHits = std::chrono::milliseconds(400);

// When the monitor last brought the start of a sound.
std::atomic<Clock::rep> g_onsetAt{0};

void listen(FILE* monitor) {
  std::int16_t samples[64];
  Clock::time_point lastLoud;
  for (;;) {
    const ssize_t n = ::read(fileno(monitor), samples, sizeof samples);
    if (n <= 0) return;
    const auto now = Clock::now();
    const bool loud = std::any_of(samples, samples + n / 2,
                                  [](std::int16_t s) { return std::abs(s) > kThreshold; });
    if (!loud) continue;
    if (now - lastLoud > kSilenceBefore) g_onsetAt = now.time_since_epoch().count();
    lastLoud = now;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  const int hits = argc > 2 ? std::atoi(argv[2]) : 30;
  // The monitor keeps its 2-ms buffer whatever server buffer the sound
  // module is given: PULSE_LATENCY_MSEC would override that too.
  const QByteArray command =
      "env -u PULSE_LATENCY_MSEC parec --raw --format=s16le --rate=44100 --channels=1 "
      "--latency-msec=2 -d " +
      QByteArray(argv[1]) + ".monitor";
  FILE* monitor = popen(command.constData(), "r");
  if (!monitor) return 1;
  std::thread(listen, monitor).detach();

  platform::ModuleAudio audio(QStringLiteral(PELLORIA_BUILD_MODULES));
  const platform::SoundRef sound =
      audio.open(QStringLiteral(PELLORIA_BUILD_RESOURCES "/hitpaddle.wav"));
  if (!sound) return 1;
  // The first play opens the device; it is not counted.
  sound->play();
  audio.waitForBackend(10000);
  std::vector<double> delays;
  for (int hit = 0; hit < hits; ++hit) {
    std::this_thread::sleep_for(kBetweenHits);
    const auto start = Clock::now();
    sound->play();
    const auto heard = [&] { return Clock::time_point(Clock::duration(g_onsetAt.load())); };
    while (heard() < start && Clock::now() - start < std::chrono::seconds(1)) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (heard() < start) continue;  // not heard within a second
    // The first of the sound's samples arrived at the monitor.
    const double ms = std::chrono::duration<double, std::milli>(heard() - start).count();
    delays.push_back(ms);
    std::printf("hit_latency %.1f\n", ms);
  }
  std::sort(delays.begin(), delays.end());
  if (delays.empty()) {
    std::printf("hits 0\n");
    std::fflush(stdout);
    std::_Exit(1);
  }
  std::printf("hits %zu median %.1f max %.1f\n", delays.size(), delays[delays.size() / 2],
              delays.back());
  std::fflush(stdout);
  std::_Exit(0);  // parec is left to the script, which ends it
}
