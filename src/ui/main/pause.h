// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/run_control.h"
#include "ui/main/window1.h"

namespace ui {

// Stops a running game where it stands: the pointer comes back and the
// message pane asks for a click into the game area, which alone resumes it.
// True when the game was running; otherwise nothing happens.
inline bool pauseIfRunning(Window1& w) {
  if (!game::pauseIfRunning(w)) return false;
  w.showthecursor();
  w.writemess(w.ClickString);
  return true;
}

}  // namespace ui
