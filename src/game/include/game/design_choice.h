// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "app/prefs_record.h"
#include "game/field_kinds.h"
#include "game/game_state.h"

// The brick design: the player's stored choice, which the design switch
// steps, and the design each new field is laid out in. The window lays out
// the field, plays the switch's sound and repaints.
namespace game {

// One click on the design switch: the stored choice moves on, 1, 2, ...,
// 13, then 0 (a random design), then 1 again. Returns the new choice, which
// is stored in `record`.
std::int32_t stepDesign(ZTMod::ThePrefsStruct& record);

// The design of the field to lay out, kept in thedtype and returned: the
// stored choice, or for the random design (0) one drawn from 1..13. Only the
// random design draws a number; the stored choice is not changed.
std::int64_t chooseDesign(GameState& s, const ZTMod::ThePrefsStruct& record,
                          const DrawNumber& draw);

}  // namespace game
