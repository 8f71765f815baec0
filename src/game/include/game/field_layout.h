// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

// The thirteen brick designs and the rule that lays them out: where each of
// the 100 bricks of a field lies for a given game-area size and game kind.
// Plain C++ without Qt, so that the media generator draws the design
// pictures with this same code.
//
// Every row of a design is a row pattern: the area's width W divided by the
// row's divisor, less the gap between bricks, gives the brick width w; the row
// is cut into slotCount slots of pitch w + gap, centred in the area, and
// column c lies in slot slotOf[c]. Slots without a column stay empty.

#include <array>
#include <cstdint>

namespace game::designs {

inline constexpr int kDesignCount = 13;  // designs 1..13; 0 stands for "random"
inline constexpr int kRows = 10;
inline constexpr int kColumns = 10;
inline constexpr std::int64_t kGap = 3;        // pixels between neighbouring slots
inline constexpr std::int64_t kRowPitch = 22;  // a brick row and the gap below it
inline constexpr std::int64_t kBrickHeight = 20;
// The rows of a field take 218 pixels; a 220-pixel block is centred when
// the field is not pinned to the top.
inline constexpr std::int64_t kFieldBlock = 220;
inline constexpr std::int64_t kOnePaddleTop = 36;

struct RowPattern {
  int divisor = 0;  // 0: no such design or row
  int slotCount = 0;
  std::array<int, kColumns> slotOf{};
};

namespace detail {

constexpr RowPattern plainRow(int divisor, int slotCount) {
  RowPattern p{divisor, slotCount, {}};
  for (int c = 0; c < kColumns; ++c) p.slotOf[c] = c;
  return p;
}

constexpr RowPattern fullRow() {
  return plainRow(10, 10);
}

// Checkered rows interlock: even rows use the even slots, odd rows the odd ones.
constexpr RowPattern checkeredRow(int row) {
  RowPattern p{20, 20, {}};
  for (int c = 0; c < kColumns; ++c) p.slotOf[c] = 2 * c + (row % 2);
  return p;
}

// One empty slot between neighbouring bricks.
constexpr RowPattern spacedRow() {
  RowPattern p{19, 19, {}};
  for (int c = 0; c < kColumns; ++c) p.slotOf[c] = 2 * c;
  return p;
}

}  // namespace detail

// The pattern of one row (0..9) of a design (1..13); divisor 0 for anything else.
constexpr RowPattern rowPattern(std::int64_t design, int row) {
  using namespace detail;
  if (row < 0 || row >= kRows) return {};
  switch (design) {
    case 1:
      return fullRow();
    case 2: {  // a gap in the middle: slot 5 stays empty
      RowPattern p = plainRow(11, 11);
      for (int c = 5; c < kColumns; ++c) p.slotOf[c] = c + 1;
      return p;
    }
    case 3: {  // two gaps: slots 3 and 8 stay empty
      RowPattern p = plainRow(12, 12);
      for (int c = 3; c < kColumns; ++c) p.slotOf[c] = c + (c >= 7 ? 2 : 1);
      return p;
    }
    case 4:  // narrow bricks, tightly packed in the middle
      return plainRow(14, 10);
    case 5:
      return checkeredRow(row);
    case 6:  // narrowing downwards
      return plainRow(10 + row, 10);
    case 7:  // widening downwards
      return plainRow(19 - row, 10);
    case 8: {  // narrow waist in the middle
      constexpr int divisors[kRows] = {10, 12, 14, 16, 18, 18, 16, 14, 12, 10};
      return plainRow(divisors[row], 10);
    }
    case 9:
      if (row % 3 == 0) return fullRow();
      // rows 2, 4, 8 on the even slots, rows 1, 5, 7 on the odd ones
      return checkeredRow(row == 2 || row == 4 || row == 8 ? 0 : 1);
    case 10:
      if (row <= 1 || row >= 8) return fullRow();
      return checkeredRow(row);
    case 11:
      if (row <= 1 || row >= 8) return fullRow();
      return spacedRow();
    case 12:
      return spacedRow();
    case 13:
      if (row == 4 || row == 5) return fullRow();
      return spacedRow();
    default:
      return {};
  }
}

// Left edge and width of one brick.
struct BrickSpan {
  std::int64_t left = 0;
  std::int64_t width = 0;
};

// Lays out the bricks of one row in an area `areaWidth` pixels wide. A
// four-paddle game narrows every brick (divisor + 2) and keeps the slots.
// Only the two divisions are real, each cut toward zero at once.
constexpr std::array<BrickSpan, kColumns> layOutRow(const RowPattern& pattern,
                                                    std::int64_t areaWidth, bool fourPaddles) {
  std::array<BrickSpan, kColumns> spans{};
  if (pattern.divisor == 0) return spans;
  const int divisor = pattern.divisor + (fourPaddles ? 2 : 0);
  const auto width = static_cast<std::int64_t>(static_cast<double>(areaWidth) / divisor -
                                               static_cast<double>(kGap));
  const std::int64_t pitch = width + kGap;
  const std::int64_t span = pattern.slotCount * pitch - kGap;
  const auto left0 = static_cast<std::int64_t>(static_cast<double>(areaWidth - span) / 2.0);
  for (int c = 0; c < kColumns; ++c) spans[c] = {left0 + pitch * pattern.slotOf[c], width};
  return spans;
}

// Top of brick row 0: near the top in a one-paddle game, else the rows are
// centred in the area's height.
constexpr std::int64_t brickTop(std::int64_t areaHeight, bool onePaddle) {
  if (onePaddle) return kOnePaddleTop;
  return static_cast<std::int64_t>(static_cast<double>(areaHeight - kFieldBlock) / 2.0);
}

// Top of brick row `row`.
constexpr std::int64_t rowTop(std::int64_t top, int row) {
  return top + kRowPitch * row;
}

}  // namespace game::designs
