/*
 * A widget that passes painting and mouse events on to callbacks its owner sets. Each handler does
 * nothing when its callback is empty, and open() just runs the open callback.
 */
#include "platform/canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
}

void Canvas::refresh() {
  // Paints at once; invalidate() only schedules a paint for the event loop.
  repaint();
}

void Canvas::invalidate() {
  update();
}

void Canvas::invalidate(int x, int y, int w, int h) {
  update(x, y, w, h);
}

void Canvas::open() {
  if (onOpen) onOpen(*this);
}

void Canvas::paintEvent(QPaintEvent*) {
  if (!onPaint) return;
  QPainter painter(this);
  Graphics g(painter, width(), height());
  onPaint(*this, g);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const bool claimed = onMouseDown && onMouseDown(*this, p.x(), p.y());
  // A press the callback does not claim is ignored, so Qt passes it on to the parent widget.
  if (claimed) {
    event->accept();
  } else {
    event->ignore();
  }
}

void Canvas::enterEvent(QEnterEvent*) {
  if (onMouseEnter) onMouseEnter(*this);
}

void Canvas::leaveEvent(QEvent*) {
  if (onMouseExit) onMouseExit(*this);
}

}  // namespace platform
