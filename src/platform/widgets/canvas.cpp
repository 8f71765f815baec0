// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/canvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "platform/application.h"

namespace platform {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
}

void Canvas::refresh() {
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

void Canvas::paintEvent(QPaintEvent* event) {
  if (!onPaint) return;
  QPainter painter(this);
  Graphics g(painter, width(), height(), event->region());
  atTheEdge([&] { onPaint(*this, g); });
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  // The window system holds input back from windows behind a modal one; a
  // press that reaches a pane there all the same, by whatever way, is
  // swallowed, so that it can never start or pause a game behind the modal.
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != window()) {
    event->accept();
    return;
  }
  const QPoint p = event->position().toPoint();
  bool claimed = false;
  atTheEdge([&] { claimed = onMouseDown && onMouseDown(*this, p.x(), p.y()); });
  if (claimed) {
    event->accept();
  } else {
    event->ignore();
  }
}

void Canvas::enterEvent(QEnterEvent*) {
  if (onMouseEnter) atTheEdge([this] { onMouseEnter(*this); });
}

void Canvas::leaveEvent(QEvent*) {
  if (onMouseExit) atTheEdge([this] { onMouseExit(*this); });
}

void Canvas::resizeEvent(QResizeEvent*) {
  if (onResize) atTheEdge([this] { onResize(*this); });
}

}  // namespace platform
