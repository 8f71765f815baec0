// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "qt_screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace qt {

// The screens come in virtualSiblings order, and `ownIndex` is written only when `own` is met
// among them, so a caller that starts it at -1 can tell when it was not found.
QList<ScreenScale> desktopOf(const QScreen& own, qsizetype* ownIndex) {
  QList<ScreenScale> screens;
  for (const QScreen* screen : own.virtualSiblings()) {
    if (screen == &own && ownIndex) *ownIndex = screens.size();
    screens.append(ScreenScale{screen->geometry(), screen->devicePixelRatio()});
  }
  return screens;
}

}  // namespace qt

namespace {

// Null when there is no QGuiApplication; a place on no screen, such as a gap between screens,
// falls back to the primary screen.
const QScreen* screenAtOrPrimary(QPoint place) {
  if (!qGuiApp) return nullptr;
  if (const QScreen* screen = QGuiApplication::screenAt(place)) return screen;
  return QGuiApplication::primaryScreen();
}

}  // namespace

// Empty when no screen can be found, as before the application object exists.
QList<ScreenScale> screensAround(QPoint place) {
  const QScreen* screen = screenAtOrPrimary(place);
  return screen ? qt::desktopOf(*screen) : QList<ScreenScale>();
}

QRect availableAreaAt(QPoint place) {
  const QScreen* screen = screenAtOrPrimary(place);
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace platform
