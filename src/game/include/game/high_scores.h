// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "app/prefs_record.h"
#include "game/game_state.h"

// Extra balls and the high-score tables, without a window: the rules that
// scoring applies to the game state and to the preferences record.
namespace game {

// One extra ball: the score that earns it and the flag that marks it given
// in this game.
struct ExtraBallRow {
  std::int32_t threshold;
  std::int64_t GameState::*given;
};

// In the order they are examined.
inline constexpr std::array<ExtraBallRow, 8> kExtraBallRows = {{
    {2000, &GameState::count2kflag},
    {5000, &GameState::count5kflag},
    {9000, &GameState::count9kflag},
    {14000, &GameState::count14kflag},
    {20000, &GameState::count20kflag},
    {27000, &GameState::count27kflag},
    {35000, &GameState::count35kflag},
    {44000, &GameState::count44kflag},
}};

// The flag of the extra ball due now: the first row whose threshold the score
// has reached and whose ball was not given yet, provided the reserve has room.
// Null when no ball is due. A ball whose threshold was reached with a full
// reserve stays due until there is room.
std::int64_t GameState::*dueExtraBall(const GameState& state);

// Gives the extra ball due now, if any: one ball more in reserve and its
// flag set. Returns whether a ball was given.
bool giveExtraBall(GameState& state);

// Entries per game kind; the kind's slot (0, 1, 2 for 1, 2, 4 paddles) picks
// a block of ten, rank 1 first.
inline constexpr std::int32_t kRanksPerKind = 10;
static_assert(kRanksPerKind * (kFourPaddleSlot + 1) == ZTMod::ThePrefsStruct::kHighScoreEntries);

inline std::int32_t highScoreIndex(std::int64_t slot, std::int32_t rank) {
  return static_cast<std::int32_t>(slot) * kRanksPerKind + rank - 1;
}

// The bar a game's final score must beat to enter the table: the score of
// the last entry of the kind's table.
inline std::int64_t highScoreBar(const ZTMod::ThePrefsStruct& record, std::int64_t slot) {
  return record.highscore.Get(highScoreIndex(slot, kRanksPerKind));
}

// Sorts the ten entries of one game kind, best score first. Entries of equal
// score keep their order, so a new entry put in last place ends below the
// older ones of its score. The five arrays of an entry always move together;
// the other kinds' blocks are not touched.
void sortHighScores(ZTMod::ThePrefsStruct& record, std::int64_t slot);

// Empties the ten entries of one game kind: score 0, no name, every code 0.
// The other kinds' blocks are not touched.
void clearHighScores(ZTMod::ThePrefsStruct& record, std::int64_t slot);

// Whether a game's final score enters the table whose last entry scored
// `bar`: only a higher score does, so 0 never does.
constexpr bool isNewHighScore(std::int64_t bar, std::int32_t finalScore) {
  return bar < finalScore;
}

// One entry of a high-score table.
struct HighScoreEntry {
  QString name;
  std::int32_t score = 0;
  std::int32_t speedchoice = 0;
  std::int32_t ballchoice = 0;
  std::int32_t paddlechoice = 0;
};

// The entry of a game that ends with `finalScore`: the name last given and
// the current settings, each stored as 0 when it was changed during the game.
HighScoreEntry highScoreEntry(const GameState& state, const ZTMod::ThePrefsStruct& record,
                              std::int32_t finalScore);

// Files the entry in the last place of the kind's table, then sorts the
// table. Returns the rank (1..10) the entry ends at: below every entry of
// its score.
std::int32_t fileHighScore(ZTMod::ThePrefsStruct& record, std::int64_t slot,
                           const HighScoreEntry& entry);

}  // namespace game
