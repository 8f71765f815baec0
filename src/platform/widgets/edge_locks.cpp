// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/edge_locks.h"

#include <QEvent>
#include <algorithm>
#include <optional>

namespace platform {

EdgeLocks::EdgeLocks(QWidget* container, QSize designSize)
    : QObject(container), container_(container), designSize_(designSize) {
  container_->installEventFilter(this);
}

void EdgeLocks::lock(QWidget* control, Edges edges, QSize least) {
  locked_.append({control, control->geometry(), edges, least});
  keepLeastSizes();
}

void EdgeLocks::redesign(QSize designSize) {
  designSize_ = designSize;
  for (Locked& l : locked_) {
    if (l.control) l.design = l.control->geometry();
  }
  keepLeastSizes();
}

void EdgeLocks::keepLeastSizes() {
  // On each axis, the most that a control stretching along it asks for;
  // an axis no control asks about keeps the container's own minimum.
  std::optional<int> width;
  std::optional<int> height;
  for (const Locked& l : locked_) {
    if (!l.control || !l.least.isValid()) continue;
    // The container less the control's design size is the room the locks
    // keep around it.
    if (l.edges.left && l.edges.right) {
      width = std::max(width.value_or(0), designSize_.width() - l.design.width() + l.least.width());
    }
    if (l.edges.top && l.edges.bottom) {
      height =
          std::max(height.value_or(0), designSize_.height() - l.design.height() + l.least.height());
    }
  }
  if (!width && !height) return;
  const QSize own = container_->minimumSize();
  container_->setMinimumSize(width.value_or(own.width()), height.value_or(own.height()));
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
