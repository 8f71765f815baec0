#include "game/high_scores.h"

#include <utility>

namespace game {

std::int64_t GameState::*dueExtraBall(const GameState& state) {
  if (state.numballs >= state.maxballs) return nullptr;
  for (const ExtraBallRow& row : kExtraBallRows) {
    if (state.score >= row.threshold && state.*row.given == 0) return row.given;
  }
  return nullptr;
}

namespace {

template <typename Array>
void swapEntries(Array& array, std::int32_t a, std::int32_t b) {
  auto first = array.Get(a);
  array.Set(a, array.Get(b));
  array.Set(b, std::move(first));
}

}  // namespace

void sortHighScores(ZTMod::ThePrefsStruct& record, std::int64_t slot) {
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
        swapped = true;
      }
    }
  }
}

}  // namespace game
