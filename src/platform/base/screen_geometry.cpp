// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/screen_geometry.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

// The screen that holds the place, or -1; `native`: the place is in native
// pixels.
qsizetype screenHolding(QPoint place, const QList<ScreenScale>& screens, bool native) {
  // The first screen that holds the place wins where areas overlap; in native mode each area is
  // the scaled rectangle grown from its top-left corner.
  for (qsizetype i = 0; i < screens.size(); ++i) {
    const QRect area = native ? nativeGeometry(screens[i]) : screens[i].geometry;
    if (area.contains(place)) return i;
  }
  return -1;
}

// How far the place lies outside the rectangle, in pixels along both axes.
std::int64_t distance(QPoint place, const QRect& area) {
  // QRect::right() is the last column, so a place on it gives 0; with left 0, right 99 and x 105,
  // dx is 6. The sum is the square of the distance, which keeps the order for finding the nearest
  // screen.
  const std::int64_t dx = std::max({area.left() - place.x(), 0, place.x() - area.right()});
  const std::int64_t dy = std::max({area.top() - place.y(), 0, place.y() - area.bottom()});
  return dx * dx + dy * dy;
}

// One axis of fitWithin: where the window's outer extent begins, and how
// long it is.
void fitAxis(int& start, int& length, int areaStart, int areaLength, int least) {
  // The length is cut to the area but never below `least`, then the start moves back to end inside
  // the area and is pinned to its start. With area 0 to 1000, start 900 and length 300, the start
  // becomes 700. When `least` exceeds the area, the extent runs past its far end.
  length = std::max(std::min(length, areaLength), least);
  if (start + length > areaStart + areaLength) start = areaStart + areaLength - length;
  if (start < areaStart) start = areaStart;
}

}  // namespace

QRect nativeGeometry(const ScreenScale& screen) {
  // QSize * qreal rounds each side, as the toolkit rounds the other way.
  return QRect(screen.geometry.topLeft(), screen.geometry.size() * screen.ratio);
}

QPoint fromNativePixels(QPoint native, const QList<ScreenScale>& screens, qsizetype fallback) {
  qsizetype through = screenHolding(native, screens, true);
  // A native place on no scaled screen is mapped through the fallback screen; a fallback out of
  // range leaves the place unchanged.
  if (through < 0) through = fallback;
  if (through < 0 || through >= screens.size()) return native;
  const ScreenScale& screen = screens[through];
  const QPoint origin = screen.geometry.topLeft();
  // With origin (1920, 0), ratio 2 and native (2920, 100), the offset (1000, 100) halves to (500,
  // 50), giving (2420, 50).
  return origin + (native - origin) / screen.ratio;
}

QPoint toNativePixels(QPoint place, const QList<ScreenScale>& screens) {
  qsizetype through = screenHolding(place, screens, false);
  // A place off every screen is scaled through the nearest one; the strict comparison keeps the
  // first screen on a tie.
  if (through < 0) {
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (qsizetype i = 0; i < screens.size(); ++i) {
      const std::int64_t d = distance(place, screens[i].geometry);
      if (d < nearest) {
        nearest = d;
        through = i;
      }
    }
  }
  // Only reached with no screens at all: the place is returned unscaled.
  if (through < 0) return place;
  const ScreenScale& screen = screens[through];
  const QPoint origin = screen.geometry.topLeft();
  return origin + (place - origin) * screen.ratio;
}

bool atOuterEdge(QPoint pointer, const QList<ScreenScale>& screens) {
  if (screens.isEmpty()) return false;
  const QPoint native = toNativePixels(pointer, screens);
  constexpr std::array<QPoint, 4> kSides = {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1),
                                            QPoint(0, 1)};
  // The pointer is at an edge when any of its four native neighbours lies on no screen, so a side
  // shared with another screen does not count.
  return std::any_of(kSides.begin(), kSides.end(),
                     [&](QPoint side) { return screenHolding(native + side, screens, true) < 0; });
}

QRect fitWithin(QRect content, QMargins around, QRect available, QSize minimum) {
  // With no usable area the content is returned unchanged.
  if (available.isEmpty()) return content;
  const QRect outer = content.marginsAdded(around);
  int x = outer.x();
  int y = outer.y();
  int width = outer.width();
  int height = outer.height();
  // The minimum is for the content, so the margins are added to the least outer length on each
  // axis.
  fitAxis(x, width, available.x(), available.width(),
          minimum.width() + around.left() + around.right());
  fitAxis(y, height, available.y(), available.height(),
          minimum.height() + around.top() + around.bottom());
  return QRect(x, y, width, height).marginsRemoved(around);
}

}  // namespace platform
