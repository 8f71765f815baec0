// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/prefs_record.h"
#include "game/field_kinds.h"

// A random colour scheme, as the colour switch asks for one. The window
// plays the switch's sound; its caller repaints.
namespace game {

// Draws the ball's, the paddles', the background's and the bricks' colour
// into `record`, in that order, each from the whole palette
// (0..ZTMod::kLastColorIndex), and draws all four again while the
// background equals any of the other three, so that nothing vanishes into
// it. Ball, paddles and bricks may share a colour.
void drawColorScheme(ZTMod::ThePrefsStruct& record, const DrawNumber& draw);

}  // namespace game
