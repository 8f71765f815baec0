// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/main/startup.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <cstdio>

#include "app/pelloria_pro.h"
#include "game/run_control.h"
#include "platform/activation.h"
#include "platform/alerts.h"
#include "platform/application.h"
#include "platform/end_signals.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/sole_copy.h"
#include "ui/main/window1.h"

namespace ui {

namespace {

// The start-up the event loop has yet to run; deleting it cancels it.
QPointer<QObject>& pendingStartup() {
  static QPointer<QObject> pending;
  return pending;
}

// What a start says when another copy has the preferences file and does not
// answer; `holder` is that copy's process number (0: not known).
QString noAnswerMessage(const QString& prefsFile, qint64 holder) {
  const QString process = holder > 0 ? QStringLiteral(" (process %1)").arg(holder) : QString();
  return QStringLiteral(
             "Pelloria Pro is already running with the preferences in \"%1\"%2, and it does "
             "not answer. Wait for it, or end it, before you start the game again.")
      .arg(QDir::toNativeSeparators(prefsFile), process);
}

}  // namespace

void installMainWindowHooks(PelloriaPro& app) {
  app.fetchMainWindowAndPostPrefs = [] { Window1::instance().postprefs(); };
  // Only a window that is open is stopped; none is made for it.
  app.haltSteps = {
      [] {
        if (Window1* w = Window1::openInstance()) w->MyTimer()->setEnabled(false);
      },
      [] {
        if (Window1* w = Window1::openInstance()) game::stopRunning(*w);
      },
  };
}

void startPelloriaPro(PelloriaPro& app) {
  installMainWindowHooks(app);
  // Before the first window: docks, task bars and window switchers match the
  // windows to pelloria-pro.desktop by this name (on Wayland by nothing else).
  QGuiApplication::setDesktopFileName(QStringLiteral("pelloria-pro"));
  Window1::instance();
  // The program's own icon rather than a generic one, on every window that
  // has none of its own. Decoding it costs the start-up about 10 ms, so it
  // comes once the main window has been asked onto the screen.
  QApplication::setWindowIcon(platform::applicationIcon());
  app.Event_Open();
}

void scheduleStartup(PelloriaPro& app) {
  auto* startup = new QObject(&app);
  pendingStartup() = startup;
  QTimer::singleShot(0, startup, [&app, startup] {
    delete startup;
    platform::atTheEdge([&app] { startPelloriaPro(app); });
  });
}

void endAsQuitDoes(PelloriaPro& app) {
  // The run already ends with the error's code, and an error's run saves
  // nothing: the record may be half changed.
  if (app.handlingError()) {
    app.quitWithCode(1);
    return;
  }
  // The close steps run, also behind a modal window: they end every wait,
  // and the quit they end with makes every nested event loop return. Nobody
  // answers a box now: a failed save says so on stderr and the run ends
  // with 1, after the close's own quit.
  if (Window1* w = Window1::openInstance()) {
    app.runUnattended();
    w->close();
    if (app.unattendedSaveFailed()) app.quitWithCode(1);
    return;
  }
  delete pendingStartup();
  app.quitWithCode(0);
}

int runPelloriaPro(PelloriaPro& app) {
  auto* ends = new platform::EndSignals(&app);
  ends->onSignal = [&app](int) { endAsQuitDoes(app); };
  // Two copies on one preferences file would each save their own record at
  // their close, the last one over the high scores of the other: a second
  // start shows the first copy's window instead, before it reads or writes
  // anything. Without a preferences folder nothing is kept, and there is no
  // place for the lock either.
  if (!platform::preferencesFolder().isEmpty()) {
    auto* copy = new platform::SoleCopy(app.prefsFilePath(), app.runningCopyLockPath(),
                                        QStringLiteral("pelloria-pro"), &app);
    copy->onShowRequest = [](const platform::ActivationToken& token) {
      if (Window1* w = Window1::openInstance()) platform::bringToFront(*w, token);
    };
    switch (copy->claim(platform::launcherToken())) {
      case platform::SoleCopy::Claim::Ours:
        break;
      case platform::SoleCopy::Claim::Shown:
        return 0;
      case platform::SoleCopy::Claim::NoAnswer: {
        // Started from a menu, a start that ended without a word would look
        // like a click that did nothing.
        const QString message = noAnswerMessage(app.prefsFilePath(), copy->holder());
        std::fprintf(stderr, "%s\n", qPrintable(message));
        platform::alerts().showMessage(message);
        return 1;
      }
    }
  }
  scheduleStartup(app);
  return PelloriaPro::exec();
}

}  // namespace ui
