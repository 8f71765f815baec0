// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "game/setting_changes.h"

namespace game {

namespace {

// Where a setting's code is stored and which flag marks its change.
struct SettingRow {
  std::int32_t ZTMod::ThePrefsStruct::*code;
  bool GameState::*changed;
};

// Ball and Paddle have their own rows; Speed breaks out of the switch, so it and any value outside
// the enumeration get the speed row.
SettingRow rowOf(Setting setting) {
  switch (setting) {
    case Setting::Ball:
      return {&ZTMod::ThePrefsStruct::ballchoice, &GameState::ballchangeflag};
    case Setting::Paddle:
      return {&ZTMod::ThePrefsStruct::paddlechoice, &GameState::paddlechangeflag};
    case Setting::Speed:
      break;
  }
  return {&ZTMod::ThePrefsStruct::speedchoice, &GameState::speedchangeflag};
}

}  // namespace

void noteSettingChoice(GameState& s, const ZTMod::ThePrefsStruct& record, Setting setting,
                       std::int64_t chosen) {
  const SettingRow row = rowOf(setting);
  // Only sets the flag, never clears it; a choice equal to the stored code leaves the flag as it
  // was.
  if (record.*row.code != chosen) s.*row.changed = true;
}

std::int32_t stepSetting(GameState& s, ZTMod::ThePrefsStruct& record, Setting setting) {
  std::int32_t& code = record.*rowOf(setting).code;
  // Cycles through 1..4: code 2 gives 3, while code 4 or any higher code gives 1.
  const std::int32_t next = code >= 4 ? 1 : code + 1;
  // Called before the store so that the comparison still sees the old code; next always differs
  // from it, so the flag is set.
  noteSettingChoice(s, record, setting, next);
  code = next;
  return next;
}

}  // namespace game
