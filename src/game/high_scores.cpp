// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "game/high_scores.h"

#include <utility>

#include "app/prefs_rules.h"

namespace game {

std::int64_t GameState::*dueExtraBall(const GameState& state) {
  // A full reserve (numballs at maxballs) yields null before any row is examined, so a reached
  // threshold stays unflagged and due.
  if (state.numballs >= state.maxballs) return nullptr;
  // The rows are checked in rising threshold, so one call gives at most one ball. With a score of
  // 6000 and no flags set, the 2000 row comes first and the 5000 row on the next call.
  for (const ExtraBallRow& row : kExtraBallRows) {
    if (state.score >= row.threshold && state.*row.given == 0) return row.given;
  }
  return nullptr;
}

bool giveExtraBall(GameState& state) {
  std::int64_t GameState::*given = dueExtraBall(state);
  if (!given) return false;
  state.numballs += 1;
  // Setting the flag to 1 keeps this row from being returned again in the same game.
  state.*given = 1;
  return true;
}

namespace {

template <typename Array>
void swapEntries(Array& array, std::int32_t a, std::int32_t b) {
  // Works on any array type with Get and Set. It holds a's value, copies b's value into a, then
  // moves the held value into b.
  auto first = array.Get(a);
  array.Set(a, array.Get(b));
  array.Set(b, std::move(first));
}

// Sorts the kind's table and returns where the entry at index `followed`
// ended up. Only the last entry is followed, and that one can only rise.
std::int32_t sortFollowing(ZTMod::ThePrefsStruct& record, std::int64_t slot,
                           std::int32_t followed) {
  // The index of rank 1 in the slot's block. For slot 2 that is 20, so i runs from 20 to 28 and
  // each entry is compared with the one after it.
  const std::int32_t first = highScoreIndex(slot, 1);
  // A bubble sort: it only swaps neighbours whose order is strictly wrong,
  // which keeps equal scores in place.
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (std::int32_t i = first; i < first + kRanksPerKind - 1; ++i) {
      if (record.highscore.Get(i) < record.highscore.Get(i + 1)) {
        swapEntries(record.highscore, i, i + 1);
        swapEntries(record.highname, i, i + 1);
        swapEntries(record.highspeedchoice, i, i + 1);
        swapEntries(record.highballchoice, i, i + 1);
        swapEntries(record.highpaddlechoice, i, i + 1);
        // When the followed entry moves up one place, the index being tracked moves with it.
        if (followed == i + 1) followed = i;
        swapped = true;
      }
    }
  }
  return followed;
}

}  // namespace

void sortHighScores(ZTMod::ThePrefsStruct& record, std::int64_t slot) {
  // -1 never equals an index of 0 or more, so no entry is followed and the return value is
  // ignored.
  sortFollowing(record, slot, -1);
}

void clearHighScores(ZTMod::ThePrefsStruct& record, std::int64_t slot) {
  for (std::int32_t rank = 1; rank <= kRanksPerKind; ++rank) {
    ZTMod::clearHighScoreEntry(record, highScoreIndex(slot, rank));
  }
}

HighScoreEntry highScoreEntry(const GameState& state, const ZTMod::ThePrefsStruct& record,
                              std::int32_t finalScore) {
  // A setting changed during the game is stored as 0 in place of its code.
  return {record.thedefname.Get(), finalScore, state.speedchangeflag ? 0 : record.speedchoice,
          state.ballchangeflag ? 0 : record.ballchoice,
          state.paddlechangeflag ? 0 : record.paddlechoice};
}

std::int32_t fileHighScore(ZTMod::ThePrefsStruct& record, std::int64_t slot,
                           const HighScoreEntry& entry) {
  const std::int32_t last = highScoreIndex(slot, kRanksPerKind);
  // Whatever held the tenth place of the block is overwritten before sorting.
  record.highname.Set(last, entry.name);
  record.highscore.Set(last, entry.score);
  record.highspeedchoice.Set(last, entry.speedchoice);
  record.highballchoice.Set(last, entry.ballchoice);
  record.highpaddlechoice.Set(last, entry.paddlechoice);
  // Turns the final index into a rank. For slot 1 with the entry ending at index 13, the rank is
  // 13 - 10 + 1 = 4.
  return sortFollowing(record, slot, last) - highScoreIndex(slot, 1) + 1;
}

}  // namespace game
