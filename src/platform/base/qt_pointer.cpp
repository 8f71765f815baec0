// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <cstdint>
#include <optional>

#include "platform/qt_services.h"
#include "platform/screen_geometry.h"
#include "platform/services.h"
#include "x11_window_place.h"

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

  // Where the motion over the windows puts the pointer; none when nothing
  // vouches for it now.
  std::optional<QPoint> position() const { return position_; }

  // Where the motion over `window` puts its origin on the screen: the
  // event's screen position less its place in the window, both as the
  // server sent them. None when the window has moved as the toolkit knows
  // since, or no motion was seen over it.
  std::optional<QPoint> originOf(const QWindow& window) const {
    if (origin_ && origin_->window == &window) return origin_->place;
    return std::nullopt;
  }

  // Motion queued before the warp may still come; it is not believed until
  // the warp's own motion arrives, or for a quarter of a second at most
  // (where warping is not allowed, none arrives).
  void warpedTo(QPoint global) {
    position_.reset();
    warp_ = Warp{global, tickClock().ticks() + kWarpTicks};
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
      case QEvent::Enter: {
        const auto* motion = static_cast<QSinglePointEvent*>(event);
        seen(motion->globalPosition().toPoint());
        origin_ = Origin{watched, (motion->globalPosition() - motion->position()).toPoint()};
        break;
      }
      case QEvent::Move:
        // The toolkit knows the window's place again.
        if (origin_ && origin_->window == watched) origin_.reset();
        break;
      case QEvent::Leave:
      case QEvent::Hide:
      case QEvent::WindowBlocked:
      case QEvent::WindowUnblocked:
        position_.reset();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  static constexpr std::int64_t kWarpTicks = 15;

  void seen(QPoint global) {
    if (warp_) {
      if (global != warp_->target && tickClock().ticks() < warp_->untilTick) return;
      warp_.reset();
    }
    position_ = global;
  }

  struct Warp {
    QPoint target;
    std::int64_t untilTick;
  };
  struct Origin {
    QPointer<QObject> window;  // cleared when the window goes
    QPoint place;
  };
  std::optional<QPoint> position_;
  std::optional<Warp> warp_;
  std::optional<Origin> origin_;
};

class QtPointer final : public Pointer {
 public:
  QPoint position() override {
    // The server is asked only when the motion does not say.
    const std::optional<QPoint> seen = watch_.position();
    return seen ? *seen : QCursor::pos();
  }
  // Windowing systems that forbid warping simply ignore this.
  void moveTo(QPoint global) override {
    QCursor::setPos(global);
    watch_.warpedTo(global);
  }

  std::optional<QPoint> windowOrigin(const QWindow& window) override {
    if (!window.isVisible() || (window.windowStates() & Qt::WindowMinimized)) return std::nullopt;
    if (const std::optional<QPoint> seen = watch_.originOf(window)) return seen;
    // No motion since the toolkit last heard of the window's place: the
    // window system knows better, also whether the window is still shown.
    if (const std::optional<X11WindowPlace> asked = askX11WindowPlace(window)) {
      if (!asked->viewable) return std::nullopt;
      return asked->origin;
    }
    return window.position();
  }

  bool atScreenEdge() override {
    const QPoint at = position();
    return atOuterEdge(at, screensAround(at));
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
