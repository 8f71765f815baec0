// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "app/prefs_record.h"
#include "game/field_kinds.h"
#include "game/game_state.h"

// A brick knocked out by the ball: its points, the score's cap and the bonus
// multiplier. The window plays the brick's sound and repaints what changed.
namespace game {

// The score never goes past this; the score pane has room for seven digits.
inline constexpr std::int32_t kHighestScore = 9999999;

// The score after a hit on a brick of `kind` at `multiplier`: the kind's
// points times the multiplier added, then cut to kHighestScore.
std::int32_t scoreAfterHit(std::int32_t score, std::int64_t kind, std::int64_t multiplier);

// The multiplier after a hit on a brick of `kind`: a bonus brick sets its own
// (after the hit has scored at the one it replaces), any other keeps it.
std::int64_t multiplierAfterHit(std::int64_t multiplier, std::int64_t kind);

// Whether the ball knocks out the brick at (row, column) now: the brick is
// still there and touches the ball.
bool ballKnocksOut(const GameState& s, int row, int column);

// What knocking out one brick did.
struct BrickHitEvents {
  std::int64_t kind = 0;
  // A bonus brick set the multiplier (to its own, also when that is the
  // one already set).
  bool multiplierSet = false;
};

// Knocks out the brick at (row, column): it is marked hit, the ball turns
// vertically, one brick fewer is left, and the score and the multiplier take
// the hit.
BrickHitEvents knockOutBrick(GameState& s, int row, int column);

// A new plain-brick sound is drawn from all of them, up to ten times until
// one differs from the current; after ten draws of the current one it stays.
void changePlainBrickSound(GameState& s, const DrawNumber& draw);

// A sound-changer brick was hit: with sound on in `record`, a new plain-brick
// sound as changePlainBrickSound draws it; with sound off nothing is drawn
// and the plain-brick sound stays, so that turning sound on again plays the
// same one.
void changePlainBrickSoundIfOn(GameState& s, const ZTMod::ThePrefsStruct& record,
                               const DrawNumber& draw);

}  // namespace game
