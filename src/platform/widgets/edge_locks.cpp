// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/edge_locks.h"

#include <QEvent>
#include <algorithm>

namespace platform {

EdgeLocks::EdgeLocks(QWidget* container, QSize designSize)
    : QObject(container), container_(container), designSize_(designSize) {
  container_->installEventFilter(this);
}

void EdgeLocks::lock(QWidget* control, Edges edges) {
  locked_.append({control, control->geometry(), edges});
}

void EdgeLocks::redesign(QSize designSize) {
  designSize_ = designSize;
  for (Locked& l : locked_) {
    if (l.control) l.design = l.control->geometry();
  }
}

QRect EdgeLocks::placed(QRect design, QSize designSize, Edges edges, QSize containerSize) {
  const int dw = containerSize.width() - designSize.width();
  const int dh = containerSize.height() - designSize.height();
  int x = design.x(), y = design.y(), w = design.width(), h = design.height();
  if (edges.right) {
    if (edges.left) {
      w += dw;
    } else {
      x += dw;
    }
  }
  if (edges.bottom) {
    if (edges.top) {
      h += dh;
    } else {
      y += dh;
    }
  }
  return QRect(x, y, std::max(w, 0), std::max(h, 0));
}

void EdgeLocks::apply(QSize containerSize) {
  for (const Locked& l : locked_) {
    if (!l.control) continue;
    // A control squeezed to no width or height gets no paints and no clicks.
    l.control->setGeometry(placed(l.design, designSize_, l.edges, containerSize));
  }
}

bool EdgeLocks::eventFilter(QObject* watched, QEvent* event) {
  if (watched == container_ && event->type() == QEvent::Resize) apply(container_->size());
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
