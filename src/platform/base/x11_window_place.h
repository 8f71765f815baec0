// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <optional>

class QWindow;

namespace platform::qt {

// What the X server says of a window now, whatever events the toolkit has
// not read yet.
struct X11WindowPlace {
  // Whether the window is mapped and all its ancestors are: a window being
  // minimised or hidden is not.
  bool viewable = false;
  // Where its content begins on the screen, in the toolkit's coordinates.
  QPoint origin;
};

// Asks the X server, in one round trip. None when the application does not
// run on X11, the server does not answer for the window, or Qt was built
// without its X11 platform (then nothing here talks to an X server).
std::optional<X11WindowPlace> askX11WindowPlace(const QWindow& window);

}  // namespace platform::qt
