// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "app/prefs_record.h"
#include "game/game_state.h"

// The three settings whose change during a game marks its high-score entry:
// a set change flag files code 0 for that setting. The window applies the
// new code (sizes, check marks, sound and repaint).
namespace game {

enum class Setting { Ball, Paddle, Speed };

// A code chosen for `setting` from its menu: one that differs from the code
// stored in `record` marks the setting as changed during the game; the same
// code leaves the flag as it was. The stored code is the chooser's to set.
void noteSettingChoice(GameState& s, const ZTMod::ThePrefsStruct& record, Setting setting,
                       std::int64_t chosen);

// One click on the setting's step switch: the stored code moves on,
// 1 -> 2 -> 3 -> 4 -> 1, and the change is noted as above. Returns the new
// code, which is stored in `record`.
std::int32_t stepSetting(GameState& s, ZTMod::ThePrefsStruct& record, Setting setting);

}  // namespace game
