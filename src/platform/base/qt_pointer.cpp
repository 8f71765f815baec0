// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>
#include <cstdint>
#include <optional>

#include "platform/qt_services.h"
#include "platform/services.h"

namespace platform::qt {
namespace {

// Asking the windowing system where the pointer is costs a round trip to the
// server, at every tick of play. While the pointer is over one of the game's
// windows, the motion the server sends there already says where it is; only
// when nothing vouches for that (outside the windows, a modal window in the
// way, a warp not yet seen) is the server asked.
class MotionWatch final : public QObject {
 public:
  MotionWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  }

  bool known() const { return known_; }
  QPoint position() const { return position_; }

  // Motion queued before the warp may still come; it is not believed until
  // the warp's own motion arrives, or for a quarter of a second at most
  // (where warping is not allowed, none arrives).
  void warpedTo(QPoint global) {
    known_ = false;
    warpTarget_ = global;
    warpUntil_ = tickClock().ticks() + kWarpTicks;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Windows, not widgets: every motion over a window passes its QWindow,
    // with or without mouse tracking, and widget events may be synthetic.
    if (!watched->isWindowType()) return false;
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
        seen(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
      case QEvent::Enter:
        seen(static_cast<QEnterEvent*>(event)->globalPosition().toPoint());
        break;
      case QEvent::Leave:
      case QEvent::Hide:
      case QEvent::WindowBlocked:
      case QEvent::WindowUnblocked:
        known_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  static constexpr std::int64_t kWarpTicks = 15;

  void seen(QPoint global) {
    if (warpUntil_) {
      if (global != warpTarget_ && tickClock().ticks() < *warpUntil_) return;
      warpUntil_.reset();
    }
    position_ = global;
    known_ = true;
  }

  bool known_ = false;
  QPoint position_;
  QPoint warpTarget_;
  std::optional<std::int64_t> warpUntil_;
};

class QtPointer final : public Pointer {
 public:
  QPoint position() override { return watch_.known() ? watch_.position() : QCursor::pos(); }
  // Windowing systems that forbid warping simply ignore this.
  void moveTo(QPoint global) override {
    QCursor::setPos(global);
    watch_.warpedTo(global);
  }

  // The override cursor is a stack; the flag keeps exactly one entry on it.
  void hide() override {
    if (hidden_) return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    hidden_ = true;
  }
  void show() override {
    if (!hidden_) return;
    QGuiApplication::restoreOverrideCursor();
    hidden_ = false;
  }
  bool isHidden() const override { return hidden_; }

 private:
  MotionWatch watch_;
  bool hidden_ = false;
};

}  // namespace

std::unique_ptr<Pointer> makePointer() {
  return std::make_unique<QtPointer>();
}

}  // namespace platform::qt
