// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The control panel: its background plate, the faces of its switches and the
// drums of the score counter.
#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "pictures_common.h"
#include "pictures_families.h"

namespace mediagen::art {
namespace {

// Where the panes lie on the panel, in panel pixels (the panel is 362 x 108
// and draws the picture into its inside, 1 pixel in from each edge).
constexpr std::array<std::array<int, 4>, 10> kPanes = {{
    {6, 6, 102, 32},    // balls in reserve
    {114, 6, 185, 32},  // score
    {305, 6, 50, 69},   // bonus
    {6, 43, 32, 32},    // speed
    {44, 43, 80, 32},   // paddle size
    {130, 43, 32, 32},  // ball size
    {168, 43, 25, 32},  // random colours
    {199, 43, 25, 32},  // multi-colour
    {230, 43, 69, 32},  // design
    {6, 80, 349, 20},   // message line
}};

// A recessed well around a pane: shadow above and left, light below and right.
void well(QPainter& p, const QRectF& pane) {
  const QRectF outer = pane.adjusted(-3, -3, 3, 3);
  p.save();
  p.setPen(Qt::NoPen);
  QPainterPath ring;
  ring.addRoundedRect(outer, 3, 3);
  QPainterPath inner;
  inner.addRect(pane);
  ring = ring.subtracted(inner);
  QLinearGradient g(outer.topLeft(), outer.bottomRight());
  g.setColorAt(0.0, QColor(0x04, 0x08, 0x18, 230));
  g.setColorAt(0.55, QColor(0x0a, 0x12, 0x2c, 200));
  g.setColorAt(1.0, QColor(0x8a, 0xa6, 0xe0, 170));
  p.fillPath(ring, g);
  p.setPen(QPen(QColor(0xff, 0xd0, 0x60, 90), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(outer.adjusted(-0.5, -0.5, 0.5, 0.5), 3.5, 3.5);
  p.restore();
}

}  // namespace

QImage controlBackground() {
  constexpr int kWidth = 358;
  constexpr int kHeight = 105;
  QImage image = blank(kWidth, kHeight, ink::kNavy);
  QPainter p(&image);
  prepare(p);

  QLinearGradient plate(0, 0, 0, kHeight);
  plate.setColorAt(0.0, QColor(0x33, 0x51, 0x9a));
  plate.setColorAt(0.5, QColor(0x1d, 0x33, 0x6c));
  plate.setColorAt(1.0, QColor(0x12, 0x20, 0x48));
  p.fillRect(image.rect(), plate);

  // Fine brushed grain, the same on every build.
  Dice dice(0x5eed01);
  for (int y = 0; y < kHeight; ++y) {
    const int alpha = 6 + dice.below(10);
    const bool light = dice.below(2) == 0;
    p.setPen(QColor(light ? 255 : 0, light ? 255 : 0, light ? 255 : 20, alpha));
    p.drawLine(QPointF(0, y + 0.5), QPointF(kWidth, y + 0.5));
  }
  // A soft sheen across the upper half.
  p.fillRect(image.rect(),
             fadeOut(QPointF(kWidth * 0.3, -30), kWidth * 0.7, QColor(255, 255, 255, 60)));

  // Raised rim of the plate.
  p.setPen(QPen(QColor(255, 255, 255, 70), 1));
  p.drawLine(QPointF(0.5, 0.5), QPointF(kWidth - 0.5, 0.5));
  p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, kHeight - 0.5));
  p.setPen(QPen(QColor(0, 0, 0, 110), 1));
  p.drawLine(QPointF(0.5, kHeight - 0.5), QPointF(kWidth - 0.5, kHeight - 0.5));
  p.drawLine(QPointF(kWidth - 0.5, 0.5), QPointF(kWidth - 0.5, kHeight - 0.5));

  // The wells under the panes, drawn in panel pixels.
  p.save();
  p.scale(kWidth / 360.0, kHeight / 106.0);
  p.translate(-1, -1);
  for (const auto& pane : kPanes) well(p, QRectF(pane[0], pane[1], pane[2], pane[3]));
  p.restore();
  return image;
}

QImage scoreDigit(int digit) {
  QImage image = blank(22, 20, Qt::white);
  QPainter p(&image);
  prepare(p);
  // A counter drum: dark in its shadowed top and bottom, lit in the middle.
  QLinearGradient drum(0, 0, 0, 20);
  drum.setColorAt(0.0, QColor(0x05, 0x09, 0x1a));
  drum.setColorAt(0.22, QColor(0x1e, 0x30, 0x62));
  drum.setColorAt(0.5, QColor(0x2c, 0x45, 0x88));
  drum.setColorAt(0.78, QColor(0x1e, 0x30, 0x62));
  drum.setColorAt(1.0, QColor(0x05, 0x09, 0x1a));
  p.fillRect(QRect(0, 0, 22, 20), drum);
  // Grooves between drums: light on the left, dark on the right.
  p.fillRect(QRect(0, 0, 1, 20), QColor(0x4a, 0x62, 0xa6));
  p.fillRect(QRect(21, 0, 1, 20), QColor(0x02, 0x04, 0x0c));

  fittedText(p, QString::number(digit), dejaVu(40, true), QRectF(3, 3, 16, 14), goldRamp(3, 19),
             QColor(0, 0, 0, 140), 0.8);
  return image;
}

QImage speedFace(int speed) {
  // Drawn on a 32 x 32 square and squeezed into 30 x 18: the speed pane
  // stretches the picture back to 32 x 32, so the dial shows round.
  QImage image = blank(30, 18, ink::kNight);
  QPainter p(&image);
  prepare(p);
  p.scale(30.0 / 32.0, 18.0 / 32.0);

  p.fillRect(QRectF(0, 0, 32, 32), switchGround(32));

  // The zones up to this speed lit, the needle in the middle of its zone.
  const QPointF hub(16, 19);
  speedDial(p, hub, 12, 4.5, speed, speed - 0.5);
  p.setPen(Qt::NoPen);
  QRadialGradient cap(hub - QPointF(1, 1), 4);
  cap.setColorAt(0.0, Qt::white);
  cap.setColorAt(1.0, ink::kGoldDeep);
  p.setBrush(cap);
  p.drawEllipse(hub, 3.2, 3.2);
  return image;
}

QImage rainbowIcon() {
  QImage image = blank(23, 30, ink::kNight);
  QPainter p(&image);
  prepare(p);
  p.fillRect(image.rect(), switchGround(30));

  // A colour wheel: the palette spun at random.
  const QPointF centre(11.5, 15);
  QConicalGradient wheel(centre, 90);
  for (int i = 0; i <= 12; ++i) {
    wheel.setColorAt(i / 12.0, QColor::fromHsvF(std::fmod(i / 12.0, 1.0), 0.85, 1.0));
  }
  p.setPen(QPen(QColor(0, 0, 0, 160), 1.2));
  p.setBrush(wheel);
  p.drawEllipse(centre, 9.6, 9.6);
  // White heart and a gloss so it reads as a dial.
  QRadialGradient heart(centre, 5);
  heart.setColorAt(0.0, Qt::white);
  heart.setColorAt(0.55, QColor(255, 255, 255, 230));
  heart.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(heart);
  p.drawEllipse(centre, 5, 5);
  p.setBrush(
      ramp(QPointF(0, 5), QPointF(0, 15), QColor(255, 255, 255, 150), QColor(255, 255, 255, 0)));
  p.drawEllipse(QRectF(5, 6, 13, 8));
  return image;
}

QImage multiColourIcon() {
  QImage image = blank(23, 30, ink::kNight);
  QPainter p(&image);
  prepare(p);
  p.fillRect(image.rect(), switchGround(30));
  // A little wall of bricks, each its own colour.
  constexpr std::array<int, 10> kOrder = {0, 6, 3, 8, 1, 9, 4, 2, 7, 5};
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 2; ++c) {
      const QColor colour = rowColor(kOrder[static_cast<std::size_t>(r * 2 + c)]);
      brick(p, QRectF(1 + c * 11, 1 + r * 6, 10, 4), colour, 1);
    }
  }
  return image;
}

}  // namespace mediagen::art
