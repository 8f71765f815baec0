// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Screens and places on them. The rules are plain computations on values,
// testable without a screen: native pixels (what the window system counts)
// against the toolkit's device-independent ones, the pointer at the
// screens' outer edges, and a window kept within a screen's free area. The
// last two functions ask the toolkit for the screens it has now.
namespace platform {

// A screen as the toolkit describes it: its place and size in
// device-independent pixels, and its device pixel ratio. Its top-left corner
// is the same in native pixels; its size, and every place on it, is scaled
// by the ratio around that corner. So screens side by side in native pixels
// may stand apart in device-independent ones, or overlap.
struct ScreenScale {
  QRect geometry;
  qreal ratio = 1;
};

// The screen's extent in native pixels.
QRect nativeGeometry(const ScreenScale& screen);

// A place in native pixels, in device-independent ones: through the screen
// that holds it, else through screens[fallback] (the window's own screen);
// unchanged where there is neither.
QPoint fromNativePixels(QPoint native, const QList<ScreenScale>& screens, qsizetype fallback);

// A device-independent place in native pixels: through the screen that
// holds it, else through the nearest one (a place rounded up past a
// screen's last pixel lies on none); unchanged when there is no screen.
QPoint toNativePixels(QPoint place, const QList<ScreenScale>& screens);

// Whether a pointer at this device-independent place stands at an outer edge
// of the screens: on some side the next native pixel lies on no screen, so
// the pointer goes no further that way however far the mouse moves. An edge
// where another screen continues is none. False when no screen is known.
bool atOuterEdge(QPoint pointer, const QList<ScreenScale>& screens);

// The content bounds of a window that keep it, with what surrounds its
// content (`around`: the menu bar and the frame), within `available`: as
// given where that fits; else moved, and made smaller but never below the
// content's `minimum`, until it fits. A window larger than the area even
// at its minimum keeps its top-left corner in the area, so that its title
// and its menus can be reached. An empty area (no screen known) changes
// nothing.
QRect fitWithin(QRect content, QMargins around, QRect available, QSize minimum);

// The toolkit's screens on which the pointer can reach this place: those
// of the desktop holding it (the primary screen's when no screen holds it).
QList<ScreenScale> screensAround(QPoint place);

// The area free for windows (the screen less its panels) of the screen that
// holds this place, else of the primary screen; an empty rectangle when
// there is no screen.
QRect availableAreaAt(QPoint place);

}  // namespace platform
