// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>
#include <functional>

#include "platform/graphics.h"

namespace platform {

// A drawing pane. Its window binds the handlers; the canvas calls them for
// paint, mouse-down, mouse-enter, mouse-exit, a new size and open.
class Canvas : public QWidget {
  Q_OBJECT

 public:
  explicit Canvas(QWidget* parent = nullptr);

  std::function<void(Canvas&, Graphics&)> onPaint;
  // Returns whether the click was claimed; unclaimed clicks go to the parent.
  std::function<bool(Canvas&, int x, int y)> onMouseDown;
  std::function<void(Canvas&)> onMouseEnter;
  std::function<void(Canvas&)> onMouseExit;
  std::function<void(Canvas&)> onOpen;
  // The canvas has a new size (before the paint that shows it).
  std::function<void(Canvas&)> onResize;

  // Paints now, inside the caller.
  void refresh();
  // Paints the next time pending events are processed.
  void invalidate();
  void invalidate(int x, int y, int w, int h);
  // Runs the open handler; the window calls it once all its controls exist.
  void open();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace platform
