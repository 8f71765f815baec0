// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

// What the start-up probes report to bench/startup_memory.cpp on stdout:
//   exposed <ns>   the steady clock when the first window was first exposed
//   library <path> each shared library mapped then (without a time only)
//   rss_kib <n>    resident memory, read the given time after the start
// and then the probe quits. Without a time it quits once exposed.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWindow>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace probe {

inline long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

inline long residentKib() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}

// Every shared library the process has mapped, once each.
inline void printLibraries() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return;
  QList<QByteArray> seen;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype path = line.indexOf('/');
    if (path < 0) continue;
    const QByteArray library = line.mid(path);
    // A library's file: name.so or name.so.1.2.3 (not the loader's cache).
    const QByteArray name = library.mid(library.lastIndexOf('/') + 1);
    const qsizetype so = name.indexOf(".so");
    const qsizetype after = so + 3;
    if (so < 0 || (after < name.size() && (name.at(after) != '.' || after + 1 == name.size() ||
                                           !std::isdigit(uchar(name.at(after + 1)))))) {
      continue;
    }
    if (seen.contains(library)) continue;
    seen.append(library);
    std::printf("library %s\n", library.constData());
  }
}

// Notes the first exposure of any window, application-wide.
class ExposeWatch : public QObject {
 public:
  bool quitWhenExposed = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (window && window->isExposed()) {
        std::printf("exposed %lld\n", nowNs());
        std::fflush(stdout);
        if (quitWhenExposed) {
          printLibraries();
          std::fflush(stdout);
          std::_Exit(0);
        }
        QCoreApplication::instance()->removeEventFilter(this);
      }
    }
    return false;
  }
};

// Installs the watch and the memory reading; call before the event loop.
inline void install(QCoreApplication& app, int memoryAfterMs) {
  static ExposeWatch watch;
  app.installEventFilter(&watch);
  watch.quitWhenExposed = memoryAfterMs <= 0;
  if (memoryAfterMs <= 0) return;
  QTimer::singleShot(memoryAfterMs, &app, [] {
    std::printf("rss_kib %ld\n", residentKib());
    std::fflush(stdout);
    std::_Exit(0);
  });
}

// The time to wait before reading the memory, from the first argument.
inline int memoryAfterMs(int argc, char** argv) {
  return argc > 1 ? std::atoi(argv[1]) : 0;
}

}  // namespace probe
