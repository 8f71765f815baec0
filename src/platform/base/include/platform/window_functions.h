// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

class QWindow;

namespace platform {

// Asks the window manager to let the player only move the window: no close,
// minimise, maximise or resize, with a title bar and a border. Qt writes what
// a window asks of an X11 window manager (its Motif hints) from the window's
// flags, and no flags say this: a title bar that names its decorations asks
// for all functions unless it asks for a close, minimise or maximise button.
// On X11 the hints Qt wrote are replaced, so call it whenever the window is
// shown (its native window exists by then, and Qt writes them anew only when
// the window is made or its flags change); elsewhere it does nothing.
void offerOnlyMoving(QWindow& window);

}  // namespace platform
