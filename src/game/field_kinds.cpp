// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "game/field_kinds.h"

#include "game/brick_kinds.h"
#include "game/field_layout.h"

namespace game {

BonusBrick setBrickTypes(GameState& s, const DrawNumber& draw) {
  BonusBrick bonus;
  // The column is drawn before the row, and both come before any cell's draw.
  bonus.column = draw(0, designs::kColumns - 1);
  bonus.row = draw(0, designs::kRows - 1);
  bonus.kind = kinds::bonusKindAfter(s.completedlevelscounter);
  for (int row = 0; row < designs::kRows; ++row) {
    for (int column = 0; column < designs::kColumns; ++column) {
      // The conditional calls draw only for cells other than the bonus cell, so that cell takes no
      // draw.
      s.BrickType(row, column) =
          row == bonus.row && column == bonus.column ? bonus.kind : kinds::ofDraw(draw(0, 1000));
    }
  }
  // The x position holds the bonus column and the y position holds its row.
  s.thesavedbonusxposition = bonus.column;
  s.thesavedbonusyposition = bonus.row;
  s.thesavedbonustype = bonus.kind;
  return bonus;
}

void clearHits(GameState& s) {
  // Resets the count of bricks left to whatever TotalBricks currently holds.
  s.bricks = s.TotalBricks;
  for (int row = 0; row < designs::kRows; ++row) {
    for (int column = 0; column < designs::kColumns; ++column) s.BrickHit(row, column) = 0;
  }
}

void completeField(GameState& s) {
  // This counter feeds bonusKindAfter. After 8 cleared fields the bonus kind is 4 + 8 = 12, and it
  // stays there.
  s.completedlevelscounter += 1;
  s.bonusmultiplier = 1;
}

}  // namespace game
