// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/main/startup.h"

#include <QApplication>
#include <QTimer>

#include "app/pelloria_pro.h"
#include "game/run_control.h"
#include "platform/application.h"
#include "platform/pictures.h"
#include "ui/main/window1.h"

namespace ui {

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
  QTimer::singleShot(0, &app, [&app] { platform::atTheEdge([&app] { startPelloriaPro(app); }); });
}

}  // namespace ui
