// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "game/design_choice.h"

#include "game/field_layout.h"

namespace game {

std::int32_t stepDesign(ZTMod::ThePrefsStruct& record) {
  const std::int32_t next = record.designchoice + 1;
  // Wraps past the last design to 0. For example, 13 gives 14, which is above kDesignCount, so the
  // choice becomes 0; 0 gives 1.
  record.designchoice = next > designs::kDesignCount ? 0 : next;
  return record.designchoice;
}

std::int64_t chooseDesign(GameState& s, const ZTMod::ThePrefsStruct& record,
                          const DrawNumber& draw) {
  const std::int64_t choice = record.designchoice;
  // A nonzero stored choice is used as it stands, with no check against 1..13.
  s.thedtype = choice != 0 ? choice : draw(1, designs::kDesignCount);
  return s.thedtype;
}

}  // namespace game
