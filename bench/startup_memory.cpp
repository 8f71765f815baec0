// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Start-up time and resident memory of the game, beside the toolkit's floor,
// and the delay of the first sound.
//
// Each run starts a probe process (bench/helpers) and measures from just
// before the process is started to the moment the X server maps its window,
// watched on the server itself (every top-level window's map on the root
// window), so that the time does not depend on when the probe gets round to
// reading its own events; beside it, the time to the probe's handling of its
// window's first Expose, which comes after the start-up work that follows
// the map. It needs an X server: `make bench` runs it under
// xvfb-run. The floor is a Qt Widgets window with a menu bar and nothing
// else; the game probe starts exactly as the game does, with a fresh
// preferences folder. The two alternate, run after run. Beside the times,
// the shared libraries the game has mapped at its first Expose that the
// floor has not. Resident memory is read inside each probe 5 s after its
// start.
//
// The first sound: from the first play() to the mixer having started the
// channel, in a fresh process that has not yet loaded the sound module.
//
// Goals: the game's start-up within 1.10 x the floor, and without its modules
// no shared library at its first Expose that the floor has not mapped; at
// most 50 MiB resident.
#include <poll.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 31;
constexpr int kSoundRuns = 9;
constexpr int kMemoryAfterMs = 5000;
constexpr int kMapTimeoutMs = 30000;

long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Notes the map of every top-level window on the X server.
class MapWatch {
 public:
  MapWatch() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (!ok()) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
  }
  ~MapWatch() { xcb_disconnect(connection_); }
  bool ok() const { return !xcb_connection_has_error(connection_); }

  void forgetPending() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
  }

  // The steady clock when the next ordinary top-level window is mapped; -1
  // when none is within the time-out.
  long long nextMapNs() {
    const long long deadline = nowNs() + kMapTimeoutMs * 1000000LL;
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const long long at = nowNs();
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                            !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
        std::free(event);
        if (mapped) return at;
      }
      const long long left = (deadline - nowNs()) / 1000000;
      if (left <= 0 || xcb_connection_has_error(connection_)) return -1;
      poll(&fd, 1, static_cast<int>(left));
    }
  }

 private:
  xcb_connection_t* connection_ = nullptr;
};

QString probePath(const QString& name) {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/helpers/") + name;
}

// One run of a probe, in a fresh home and preferences folder.
struct ProbeRun {
  long long startedNs = 0;         // just before the process started
  QList<QList<QByteArray>> lines;  // its output, each line as words
  bool ended = false;              // it ended within a minute
};

// Runs probe `name` to its end. `whileRunning` runs right after the start
// (the map watch waits there); `extra` adds to the environment.
ProbeRun runProbe(const QString& name, const QStringList& arguments,
                  const QProcessEnvironment& extra = {},
                  const std::function<void()>& whileRunning = {}) {
  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(extra);
  QProcess process;
  process.setProcessEnvironment(env);
  process.setStandardErrorFile(QProcess::nullDevice());
  ProbeRun run;
  run.startedNs = nowNs();
  process.start(probePath(name), arguments);
  if (whileRunning) whileRunning();
  run.ended = process.waitForFinished(60000);
  if (!run.ended) {
    process.kill();
    return run;
  }
  for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
    run.lines.append(line.split(' '));
  }
  return run;
}

struct Start {
  double mappedMs = -1;        // the X server mapped the window
  double exposedMs = -1;       // the probe handled its window's first Expose
  QSet<QByteArray> libraries;  // the shared libraries mapped then
};

// Runs one probe and times it to its window's map and first Expose.
Start timeToMap(MapWatch& watch, const QString& name, const QProcessEnvironment& extra = {}) {
  watch.forgetPending();
  long long mapped = -1;
  const ProbeRun run =
      runProbe(name, {QStringLiteral("0")}, extra, [&] { mapped = watch.nextMapNs(); });
  Start result;
  if (mapped >= 0) result.mappedMs = (mapped - run.startedNs) / 1e6;
  for (const QList<QByteArray>& words : run.lines) {
    if (words.size() == 2 && words[0] == "exposed") {
      result.exposedMs = (words[1].toLongLong() - run.startedNs) / 1e6;
    }
    if (words.size() == 2 && words[0] == "library") result.libraries.insert(words[1]);
  }
  return result;
}

// Runs one probe to its memory reading, in KiB.
long residentKib(const QString& name) {
  for (const QList<QByteArray>& words : runProbe(name, {QString::number(kMemoryAfterMs)}).lines) {
    if (words.size() == 2 && words[0] == "rss_kib") return words[1].toLong();
  }
  return -1;
}

struct FirstSound {
  double delayMs = -1;  // first play() to the channel started
  double askMs = -1;    // what the first play() itself cost the UI thread
  double nextMs = -1;   // what a later play() cost the UI thread
  double restMs = -1;   // play() after a rest to the channel started
  bool played = false;
};

FirstSound firstSound(const QString& driver) {
  QProcessEnvironment extra;
  if (!driver.isEmpty()) extra.insert(QStringLiteral("SDL_AUDIODRIVER"), driver);
  FirstSound result;
  for (const QList<QByteArray>& words :
       runProbe(QStringLiteral("probe_first_sound"), {}, extra).lines) {
    if (words.size() == 4 && words[0] == "first_sound") {
      result.delayMs = words[1].toDouble();
      result.askMs = words[2].toDouble();
      result.played = words[3] == "played";
    }
    if (words.size() == 2 && words[0] == "next_play") result.nextMs = words[1].toDouble();
    if (words.size() == 3 && words[0] == "after_rest") result.restMs = words[1].toDouble();
  }
  return result;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  MapWatch watch;
  if (!watch.ok()) {
    std::fprintf(stderr, "startup_memory: needs an X server (make bench runs it under xvfb-run)\n");
    return 1;
  }
  const QString floor = QStringLiteral("probe_bare_menu_window");
  const QString game = QStringLiteral("probe_game_start");

  // Warm the file cache, then alternate the two so that load drifts alike.
  timeToMap(watch, floor);
  timeToMap(watch, game);
  std::vector<double> floorMs, gameMs, floorExposedMs, gameExposedMs;
  QSet<QByteArray> floorLibraries, gameLibraries;
  for (int i = 0; i < kRuns; ++i) {
    const Start f = timeToMap(watch, floor);
    const Start g = timeToMap(watch, game);
    floorMs.push_back(f.mappedMs);
    gameMs.push_back(g.mappedMs);
    floorExposedMs.push_back(f.exposedMs);
    gameExposedMs.push_back(g.exposedMs);
    floorLibraries.unite(f.libraries);
    gameLibraries.unite(g.libraries);
  }
  const long floorKib = residentKib(floor);
  const long gameKib = residentKib(game);

  const double floorMedian = median(floorMs);
  const double gameMedian = median(gameMs);
  std::printf("start-up to the window mapped by the X server, median of %d interleaved runs\n",
              kRuns);
  std::printf("  bare window with a menu bar  %8.1f ms\n", floorMedian);
  std::printf("  the game                     %8.1f ms\n", gameMedian);
  std::printf("  ratio                        %8.2f  (goal <= 1.10)\n", gameMedian / floorMedian);
  // What the player sees: the window's first Expose handled, after the
  // start-up work that follows the map.
  const double floorExposed = median(floorExposedMs);
  const double gameExposed = median(gameExposedMs);
  std::printf("start-up to the first Expose handled by the probe, same runs\n");
  std::printf("  bare window with a menu bar  %8.1f ms\n", floorExposed);
  std::printf("  the game                     %8.1f ms\n", gameExposed);
  std::printf("  ratio                        %8.2f\n", gameExposed / floorExposed);
  // The game once more without its sound and speech modules (an empty
  // folder in their place): what its own code maps beside the toolkit's.
  // The sound module is loaded on a worker thread at the start animation's
  // first sound, which comes before the first Expose.
  QTemporaryDir noModules;
  QProcessEnvironment silent;
  silent.insert(QStringLiteral("PELLORIA_PROBE_MODULES"), noModules.path());
  const QSet<QByteArray> ownLibraries = timeToMap(watch, game, silent).libraries;
  const auto print = [](const char* title, const QSet<QByteArray>& libraries) {
    QList<QByteArray> sorted = libraries.values();
    std::sort(sorted.begin(), sorted.end());
    std::printf("%s: %lld\n", title, static_cast<long long>(sorted.size()));
    for (const QByteArray& library : sorted) std::printf("    %s\n", library.constData());
  };
  std::printf("shared libraries mapped at the first Expose beyond the floor's %lld\n",
              static_cast<long long>(floorLibraries.size()));
  print("  the game without its modules (goal: none)", ownLibraries - floorLibraries);
  print("  the sound module and what it loads", gameLibraries - floorLibraries - ownLibraries);
  std::printf("resident memory 5 s after start\n");
  std::printf("  bare window with a menu bar  %8.1f MiB\n", floorKib / 1024.0);
  std::printf("  the game                     %8.1f MiB  (goal <= 50)\n", gameKib / 1024.0);

  // The device SDL finds by itself (PulseAudio where a server runs), and
  // SDL's dummy driver, which every machine has.
  std::printf("first sound: first play() to the mixer's channel started, median of %d\n",
              kSoundRuns);
  for (const QString& driver : {QString(), QStringLiteral("dummy")}) {
    std::vector<double> delay, ask, next, rest;
    bool played = true;
    for (int i = 0; i < kSoundRuns; ++i) {
      const FirstSound s = firstSound(driver);
      played = played && s.played;
      delay.push_back(s.delayMs);
      ask.push_back(s.askMs);
      next.push_back(s.nextMs);
      rest.push_back(s.restMs);
    }
    std::printf(
        "  %-28s %8.1f ms%s; UI thread: first play() %.3f ms, later ones %.3f ms; "
        "after a rest %.1f ms\n",
        driver.isEmpty() ? "default device" : "dummy driver", median(delay),
        played ? "" : " (no device: silent)", median(ask), median(next), median(rest));
  }
  const bool measured = floorMedian > 0 && gameMedian > 0 && gameKib > 0;
  return measured ? 0 : 1;
}
