// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The main window's own events: menus about to show, deactivation, keys,
// pointer motion, the pointer leaving, and closing.
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMargins>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "app/menu_bar.h"
#include "app/pelloria_pro.h"
#include "app/prefs_rules.h"
#include "app/zt_mod.h"
#include "game/run_control.h"
#include "pause.h"
#include "platform/application.h"
#include "platform/services.h"
#include "ui/main/window1.h"

namespace {

std::int32_t clampTo(int value, int low, int high) {
  return static_cast<std::int32_t>(std::clamp(value, low, high));
}

// A command chosen by its key skips the opening of its menu, so the menus'
// enabling runs here first, as the opening would run it: a running game
// pauses and shows the pointer before the command is carried out.
class ShortcutEnabling : public QObject {
 public:
  explicit ShortcutEnabling(Window1& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Shortcut)
      platform::atTheEdge([this] { window_.Event_EnableMenuItems(); });
    return false;
  }

 private:
  Window1& window_;
};

}  // namespace

void Window1::BindWindowEvents() {
  if (auto* bar = qobject_cast<MenuBar1*>(menuWidget())) {
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
      platform::connectHandler(menu, &QMenu::aboutToShow, this,
                               [this] { Event_EnableMenuItems(); });
    }
    auto* shortcuts = new ShortcutEnabling(*this);
    for (QAction* item : bar->findChildren<QAction*>()) item->installEventFilter(shortcuts);
  }
  // Pointer motion over any pane travels up to the window, whose handler
  // moves the paddles; the panes do not take it themselves.
  setMouseTracking(true);
  if (QWidget* content = centralWidget()) content->setMouseTracking(true);
}

void Window1::Event_EnableMenuItems() {
  // A running game pauses; the marks then show the settings in use, at this
  // opening as at every other.
  ui::pauseIfRunning(*this);
  updatethemenus();
}

void Window1::Event_Close() {
  // A minimised or maximised window is stored with the bounds it returns to.
  QRect bounds(Left(), Top(), Width(), Height());
  if (isMinimized() || isMaximized() || isFullScreen()) {
    const QRect frame = geometry();
    const QRect normal = normalGeometry();
    if (normal.isValid()) {
      // The content area lies inside the window as the menu bar leaves it.
      const QMargins around(bounds.left() - frame.left(), bounds.top() - frame.top(),
                            frame.right() - bounds.right(), frame.bottom() - bounds.bottom());
      bounds = normal.marginsRemoved(around);
    }
  }
  ZTMod::ThePrefsStruct& ps = ZTMod::ps;
  // Kept in the ranges the file accepts when it is read back: bounds outside
  // them (a window on a monitor left of or above the main one, or one
  // minimised far off-screen) would make the next start reset the whole
  // record, high scores included.
  ps.windowleft = clampTo(bounds.left(), 0, ZTMod::kWindowPositionMax);
  ps.windowtop = clampTo(bounds.top(), 0, ZTMod::kWindowPositionMax);
  ps.windowwidth = clampTo(bounds.width(), ZTMod::kWindowMinWidth, ZTMod::kWindowSizeMax);
  ps.windowheight = clampTo(bounds.height(), ZTMod::kWindowMinHeight, ZTMod::kWindowSizeMax);
  App()->savetheprefs();
  App()->quitWithCode(0);
}

void Window1::Event_Deactivate() {
  ui::pauseIfRunning(*this);
}

bool Window1::Event_KeyDown(const QString& key) {
  // The panic key; the next tick acts on it.
  if (game::isRunning(*this) && (key == QLatin1String("P") || key == QLatin1String("p")))
    PDownFlag = true;
  // Every key counts as dealt with.
  return true;
}

void Window1::Event_MouseMove(std::int64_t, std::int64_t) {
  // The paddles follow the pointer's motion on the screen, in every state.
  MovePaddle();
  // Where the window touches an outer edge of the screens, the pointer stops
  // there without leaving it and no more motion comes: in play it goes back
  // to the middle, as when it leaves the window, so the paddles can go on.
  if (game::isRunning(*this) && platform::pointer().atScreenEdge()) centerthemouse();
}

void Window1::Event_MouseExit() {
  if (game::isRunning(*this)) centerthemouse();
}

// ---- Qt's events ------------------------------------------------------------

void Window1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
    platform::atTheEdge([this] { Event_Deactivate(); });
  }
}

void Window1::keyPressEvent(QKeyEvent* event) {
  bool handled = false;
  platform::atTheEdge([&] { handled = Event_KeyDown(event->text()); });
  if (handled) {
    event->accept();
  } else {
    QMainWindow::keyPressEvent(event);
  }
}

void Window1::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  platform::atTheEdge([&] { Event_MouseMove(p.x(), p.y()); });
}

void Window1::leaveEvent(QEvent* event) {
  QMainWindow::leaveEvent(event);
  platform::atTheEdge([this] { Event_MouseExit(); });
}
