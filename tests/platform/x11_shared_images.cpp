// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Runs on a real X server (under xvfb-run). Each case starts this program
// again as a child that shows and paints a window, then reports whether it
// maps image memory shared with the X server and whether the setting that
// turns sharing off is in its environment. A bare QApplication must share
// (so the check can see sharing where there is some). The platform's
// application must not: its repaints go as plain image requests, which
// await no reply. It must not hand that setting on to the programs it
// starts, and a value the user set must stand.
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/application.h"

namespace {

constexpr const char* kSetting = "QT_XCB_NO_MITSHM";

bool mapsSharedImageMemory() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  const QByteArray all = maps.readAll();
  return all.contains("memfd:xorg") || all.contains("SYSV");
}

// The child: shows a window, paints it, reports and ends at once (no
// clean-up, so that nothing of the X libraries is left for a leak check).
[[noreturn]] void paintAndReport(int argc, char** argv, bool platformApplication) {
  std::unique_ptr<QApplication> app;
  if (platformApplication) {
    app = std::make_unique<platform::Application>(argc, argv);
  } else {
    app = std::make_unique<QApplication>(argc, argv);
  }
  QWidget window;
  window.resize(200, 100);
  window.show();
  const QDeadlineTimer deadline(30000);
  while (!(window.windowHandle() && window.windowHandle()->isExposed()) && !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  window.repaint();
  std::printf("%s %s\n", mapsSharedImageMemory() ? "shared" : "plain",
              qEnvironmentVariableIsSet(kSetting) ? "set" : "unset");
  std::fflush(stdout);
  std::_Exit(window.windowHandle()->isExposed() ? 0 : 3);
}

struct Case {
  const char* name;
  const char* application;  // "bare" or "platform"
  bool userSetting;         // the user has turned sharing off himself
  const char* expected;
};

constexpr Case kCases[] = {
    {"a bare Qt window shares its image memory", "bare", false, "shared unset"},
    {"the platform's window sends plain images and hands nothing on", "platform", false,
     "plain unset"},
    {"the user's own setting stands", "platform", true, "plain set"},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "bare") == 0) paintAndReport(argc, argv, false);
  if (argc > 1 && std::strcmp(argv[1], "platform") == 0) paintAndReport(argc, argv, true);

  int failures = 0;
  for (const Case& c : kCases) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QString::fromLatin1(kSetting));
    if (c.userSetting) env.insert(QString::fromLatin1(kSetting), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(c.application)});
    const bool ended = child.waitForFinished(60000);
    const QString got = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    const bool ok = ended && child.exitCode() == 0 && got == QLatin1String(c.expected);
    std::printf("%s: %s (expected \"%s\", got \"%s\", exit %d)\n", ok ? "PASS" : "FAIL", c.name,
                c.expected, qPrintable(got), ended ? child.exitCode() : -1);
    if (!ok) ++failures;
  }
  return failures == 0 ? 0 : 1;
}
