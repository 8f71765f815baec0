// The design pictures: each design's real brick layout in miniature, drawn
// from the same table the game lays its fields out with.
#include <QLinearGradient>

#include "design_layouts.h"
#include "pictures_common.h"
#include "pictures_families.h"

namespace mediagen::art {
namespace {

namespace designs = pelloria::designs;

// The layout rules reproduce the game's own measures on its usual field.
static_assert(designs::layOutRow(designs::rowPattern(1, 0), 666, false)[0].left == 4);
static_assert(designs::layOutRow(designs::rowPattern(1, 0), 666, false)[0].width == 63);
static_assert(designs::layOutRow(designs::rowPattern(1, 9), 666, false)[9].left == 598);
static_assert(designs::layOutRow(designs::rowPattern(1, 0), 666, true)[0].left == 59);
static_assert(designs::layOutRow(designs::rowPattern(1, 0), 666, true)[0].width == 52);
static_assert(designs::layOutRow(designs::rowPattern(5, 1), 666, false)[0].left == 37);
static_assert(designs::layOutRow(designs::rowPattern(5, 0), 666, false)[0].width == 30);
static_assert(designs::layOutRow(designs::rowPattern(11, 2), 666, false)[1].left == 72);
static_assert(designs::layOutRow(designs::rowPattern(6, 9), 666, false)[0].width == 32);
static_assert(designs::brickTop(437, false) == 108 && designs::brickTop(356, false) == 68);

constexpr int kWidth = 67;
constexpr int kHeight = 30;
constexpr int kRowPitch = 3;  // 2-pixel bricks, 1-pixel gaps
constexpr int kGap = 1;

void field(QPainter& p) {
  p.fillRect(
      QRect(0, 0, kWidth, kHeight),
      ramp(QPointF(0, 0), QPointF(0, kHeight), QColor(0x1a, 0x2c, 0x5e), QColor(0x08, 0x10, 0x28)));
}

// One row of the miniature: 2-pixel bricks with a lit upper edge.
void drawRow(QPainter& p, const designs::RowPattern& pattern, int row, const QColor& colour) {
  const auto spans = designs::layOutRow(pattern, kWidth, false, kGap);
  const int top = 1 + row * kRowPitch;
  for (const auto& span : spans) {
    const QRect upper(static_cast<int>(span.left), top, static_cast<int>(span.width), 1);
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
    drawRow(p, designs::rowPattern(design, row), row, colour);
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
    drawRow(p, designs::rowPattern(design, row), row, rowColor(row));
  }
  return image;
}

}  // namespace mediagen::art
