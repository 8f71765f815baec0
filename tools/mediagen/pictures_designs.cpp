// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The design pictures: each design as the game lays it out on its usual
// field, scaled down to the picture, drawn with the game's own layout code.
#include <QLinearGradient>
#include <algorithm>

#include "game/field_layout.h"
#include "pictures_common.h"
#include "pictures_families.h"

namespace mediagen::art {
namespace {

namespace designs = game::designs;

constexpr int kWidth = 67;
constexpr int kHeight = 30;
constexpr int kRowPitch = 3;  // 2-pixel bricks, 1-pixel gaps
// The game area at the window's usual size, in a one-paddle game.
constexpr std::int64_t kFieldWidth = 666;

int toPicture(std::int64_t fieldX) {
  return qRound(static_cast<double>(fieldX) * kWidth / static_cast<double>(kFieldWidth));
}

void field(QPainter& p) {
  p.fillRect(
      QRect(0, 0, kWidth, kHeight),
      ramp(QPointF(0, 0), QPointF(0, kHeight), QColor(0x1a, 0x2c, 0x5e), QColor(0x08, 0x10, 0x28)));
}

// One row of the miniature: 2-pixel bricks with a lit upper edge. Each brick
// reaches to just short of where its slot's gap ends, so that neighbours keep
// one pixel between them.
void drawRow(QPainter& p, std::int64_t design, int row, const QColor& colour) {
  const auto spans = designs::layOutRow(designs::rowPattern(design, row), kFieldWidth, false);
  const int top = 1 + row * kRowPitch;
  for (const auto& span : spans) {
    const int left = toPicture(span.left);
    const int right = toPicture(span.left + span.width + designs::kGap) - 1;
    const QRect upper(left, top, std::max(1, right - left), 1);
    p.fillRect(upper, colour.lighter(150));
    p.fillRect(upper.translated(0, 1), colour);
  }
}

QImage randomDesign() {
  QImage image = blank(kWidth, kHeight, ink::kNight);
  QPainter p(&image);
  field(p);
  // Rows borrowed from designs picked at random, dimmed behind a question mark.
  Dice dice(0xd1ce);
  for (int row = 0; row < designs::kRows; ++row) {
    const int design = 1 + dice.below(designs::kDesignCount);
    QColor colour = rowColor(dice.below(10));
    colour = colour.darker(160);
    drawRow(p, design, row, colour);
  }
  prepare(p);
  fittedText(p, QStringLiteral("?"), dejaVu(40, true), QRectF(24.5, 2.5, 18, 25), goldRamp(2, 28),
             ink::kInk, 1.4);
  return image;
}

}  // namespace

QImage designPicture(int design) {
  if (design == 0) return randomDesign();
  QImage image = blank(kWidth, kHeight, ink::kNight);
  QPainter p(&image);
  field(p);
  for (int row = 0; row < designs::kRows; ++row) {
    drawRow(p, design, row, rowColor(row));
  }
  return image;
}

}  // namespace mediagen::art
