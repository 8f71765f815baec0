// Start-up time and resident memory of the game, beside the toolkit's floor.
//
// Each run starts a probe process (bench/helpers) and measures from just
// before the process is started to the moment its first window is exposed.
// The floor is a Qt Widgets window with a menu bar and nothing else; the game
// probe starts exactly as the game does, with a fresh preferences folder.
// Resident memory is read inside each probe 5 s after its start.
//
// Goals: the game's start-up within 1.10 x the floor; at most 50 MiB resident.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr int kMemoryAfterMs = 5000;

long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct Report {
  double startMs = -1;
  long rssKib = -1;
};

// Runs one probe; memoryAfterMs 0 ends it as soon as its window is exposed.
Report runProbe(const QString& name, int memoryAfterMs) {
  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
  if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  }
  QProcess process;
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.setStandardErrorFile(QProcess::nullDevice());
  const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/helpers/") + name;
  const long long started = nowNs();
  process.start(path, {QString::number(memoryAfterMs)});
  Report report;
  if (!process.waitForFinished(60000)) {
    process.kill();
    return report;
  }
  for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> words = line.split(' ');
    if (words.size() != 2) continue;
    if (words[0] == "exposed") report.startMs = (words[1].toLongLong() - started) / 1e6;
    if (words[0] == "rss_kib") report.rssKib = words[1].toLong();
  }
  return report;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString floor = QStringLiteral("probe_bare_menu_window");
  const QString game = QStringLiteral("probe_game_start");

  // Warm the file cache, then alternate the two so that load drifts alike.
  runProbe(floor, 0);
  runProbe(game, 0);
  std::vector<double> floorMs, gameMs;
  for (int i = 0; i < kRuns; ++i) {
    floorMs.push_back(runProbe(floor, 0).startMs);
    gameMs.push_back(runProbe(game, 0).startMs);
  }
  const Report floorMemory = runProbe(floor, kMemoryAfterMs);
  const Report gameMemory = runProbe(game, kMemoryAfterMs);

  const double floorMedian = median(floorMs);
  const double gameMedian = median(gameMs);
  std::printf("start-up to the window exposed, median of %d (platform %s)\n", kRuns,
              qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"))
                  .toLocal8Bit()
                  .constData());
  std::printf("  bare window with a menu bar  %8.1f ms\n", floorMedian);
  std::printf("  the game                     %8.1f ms\n", gameMedian);
  std::printf("  ratio                        %8.2f  (goal <= 1.10)\n", gameMedian / floorMedian);
  std::printf("resident memory 5 s after start\n");
  std::printf("  bare window with a menu bar  %8.1f MiB\n", floorMemory.rssKib / 1024.0);
  std::printf("  the game                     %8.1f MiB  (goal <= 50)\n",
              gameMemory.rssKib / 1024.0);
  const bool measured = floorMedian > 0 && gameMedian > 0 && gameMemory.rssKib > 0;
  return measured ? 0 : 1;
}
