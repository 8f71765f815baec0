// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The brick field: laying out the design, the choice of design, the kinds of
// a new field and the level-start animation.
#include "app/zt_mod.h"
#include "game/brick_kinds.h"
#include "game/design_choice.h"
#include "game/field_kinds.h"
#include "game/field_layout.h"
#include "media/sounds.h"
#include "sound_rule.h"
#include "ui/main/window1.h"

namespace designs = game::designs;

namespace {

// Ticks each frame of the level-start animation shows.
constexpr std::int64_t kFlashTicks = 5;
constexpr int kFlashes = 7;
constexpr int kBlinks = 8;

}  // namespace

void Window1::clearhits() {
  game::clearHits(*this);
}

void Window1::initbricks(bool reset) {
  const platform::Canvas* area = GameArea();
  bricktop = designs::brickTop(area->height(), optionnum <= game::kOnePaddleSlot);
  const std::int64_t width = area->width();
  if (thedtype >= 1 && thedtype <= designs::kDesignCount) {
    for (int row = 0; row < designs::kRows; ++row) {
      const auto spans = designs::layOutRow(designs::rowPattern(thedtype, row), width,
                                            optionnum == game::kFourPaddleSlot);
      const std::int64_t top = designs::rowTop(bricktop, row);
      for (int column = 0; column < designs::kColumns; ++column) {
        BrickRect(row, column) = {spans[column].left, top, spans[column].width,
                                  designs::kBrickHeight};
      }
    }
  }
  if (reset) clearhits();
}

void Window1::chooserandomdesign() {
  game::chooseDesign(*this, ZTMod::ps, randomDraw());
}

void Window1::setbricktypes() {
  game::setBrickTypes(*this, randomDraw());
}

game::Steps Window1::dopizzazz() {
  BrickType(thesavedbonusyposition, thesavedbonusxposition) = game::kinds::kPlain;

  // The bonus face jumps to a few plain bricks...
  for (int flash = 0; flash < kFlashes; ++flash) {
    const std::int64_t column = getrandomnumber(0, designs::kColumns - 1);
    const std::int64_t row = getrandomnumber(0, designs::kRows - 1);
    if (BrickType(row, column) != game::kinds::kPlain) continue;
    ui::playIfSoundOn(media::doublenote);
    BrickType(row, column) = thesavedbonustype;
    GameArea()->invalidate();
    co_await delay(kFlashTicks);
    BrickType(row, column) = game::kinds::kPlain;
    GameArea()->invalidate();
    co_await delay(kFlashTicks);
  }

  // ...then settles on its own cell, sounds and blinks there.
  BrickType(thesavedbonusyposition, thesavedbonusxposition) = thesavedbonustype;
  playpellorinsound(thesavedbonustype);
  for (int blink = 0; blink < kBlinks; ++blink) {
    BrickType(thesavedbonusyposition, thesavedbonusxposition) = game::kinds::kPlain;
    GameArea()->invalidate();
    co_await delay(kFlashTicks);
    BrickType(thesavedbonusyposition, thesavedbonusxposition) = thesavedbonustype;
    GameArea()->invalidate();
    co_await delay(kFlashTicks);
  }
}
