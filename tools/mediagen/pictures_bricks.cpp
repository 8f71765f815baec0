// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Special bricks: the bonus multipliers (also shown in the bonus pane), the
// 5- and 25-point bricks and the sound changer. Brick faces are drawn to
// survive being stretched into bricks of any width at 20 pixels high.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <utility>

#include "pictures_common.h"
#include "pictures_families.h"

namespace mediagen::art {
namespace {

// The bonus family: a dark emerald jewel with a bright mint rim, a colour
// that no point brick (silver 5, gold 25) nor the violet sound changer uses.
// The ground deepens a little as the multiplier grows; 1 (no bonus yet) is
// the same jewel, dulled.
QColor bonusGround(int multiplier) {
  const int m = std::clamp(multiplier, 1, 10);
  if (m == 1) return QColor(0x2e, 0x55, 0x46);
  return QColor::fromHsv(150 + 2 * (m - 2), 235, 150 - 5 * (m - 2));
}

// A bold "x" made of two thick strokes filling `box`; drawn as strokes, not as
// a glyph, so that it stays bold when the face is squeezed into a brick.
void multiplySign(QPainter& p, const QRectF& box, qreal stroke, const QColor& fill,
                  const QColor& outline) {
  const QRectF r = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
  for (const auto& [pen, width] : {std::pair{outline, stroke + 2.4}, std::pair{fill, stroke}}) {
    p.setPen(QPen(pen, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
  }
}

QBrush creamFace(qreal top, qreal bottom) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0.0, Qt::white);
  g.setColorAt(0.6, ink::kCream);
  g.setColorAt(1.0, QColor(0xff, 0xd9, 0x8a));
  return g;
}

}  // namespace

QImage bonusPicture(int multiplier) {
  constexpr int kWidth = 50;
  constexpr int kHeight = 69;
  // The face is squeezed to about a third of its height on a brick (63 x 20
  // and narrower), so the rim is thicker at top and bottom than at the
  // sides, and the sign and the number fill the height side by side.
  const QColor ground = bonusGround(multiplier);
  const QColor rim = multiplier == 1 ? QColor(0x8f, 0xb8, 0xa4) : QColor(0x5c, 0xf5, 0xa0);
  QImage image = blank(kWidth, kHeight, rim);
  QPainter p(&image);
  prepare(p);
  p.fillRect(QRectF(0, 0, kWidth, kHeight),
             ramp(QPointF(0, 0), QPointF(0, kHeight), rim.lighter(130), rim.darker(150)));
  const QRectF inner(3, 6, kWidth - 6, kHeight - 12);
  p.fillRect(inner,
             ramp(inner.topLeft(), inner.bottomLeft(), ground.lighter(125), ground.darker(170)));
  p.fillRect(QRectF(inner.left(), inner.top(), inner.width(), inner.height() * 0.45),
             ramp(inner.topLeft(), QPointF(0, inner.top() + inner.height() * 0.45),
                  QColor(255, 255, 255, 70), QColor(255, 255, 255, 0)));

  const QColor outline(0x02, 0x1a, 0x10, 230);
  const QColor sign = multiplier == 1 ? QColor(0xd8, 0xe8, 0xe0) : QColor(0xe4, 0xff, 0x4a);
  QLinearGradient digits(0, 10, 0, 59);
  digits.setColorAt(0.0, Qt::white);
  digits.setColorAt(1.0, QColor(0xc8, 0xff, 0xe0));
  const QFont font = dejaVu(60, true, true);
  if (multiplier >= 10) {
    multiplySign(p, QRectF(5, 16, 12, 37), 4.2, sign, outline);
    fittedText(p, QString::number(multiplier), font, QRectF(19, 10, 27, 49), digits, outline, 1.3,
               true);
  } else {
    multiplySign(p, QRectF(5, 15, 15, 39), 5.0, sign, outline);
    fittedText(p, QString::number(multiplier), font, QRectF(23, 10, 22, 49), digits, outline, 1.4,
               true);
  }
  return image;
}

QImage pointsFace(int points) {
  constexpr int kWidth = 38;
  constexpr int kHeight = 18;
  const bool gold = points >= 25;
  const QColor base = gold ? QColor(0xf2, 0xb3, 0x22) : QColor(0xb8, 0xc6, 0xdc);
  QImage image = blank(kWidth, kHeight, base);
  QPainter p(&image);
  prepare(p);
  brick(p, QRectF(0, 0, kWidth, kHeight), base, 2);
  // A metallic glint across the upper half.
  QLinearGradient glint(0, 0, kWidth, kHeight);
  glint.setColorAt(0.0, QColor(255, 255, 255, 0));
  glint.setColorAt(0.35, QColor(255, 255, 255, 110));
  glint.setColorAt(0.5, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(2, 2, kWidth - 4, kHeight / 2 - 1), glint);

  const QColor ink = gold ? QColor(0x5a, 0x2a, 0x00) : ink::kNavy;
  const QColor rim = gold ? QColor(0xff, 0xf0, 0xb0) : QColor(0xff, 0xff, 0xff);
  const QRectF box = gold ? QRectF(9, 3.5, 20, 11) : QRectF(13, 3.5, 12, 11);
  fittedText(p, QString::number(points), dejaVu(40, true), box, ink, rim, 0.9);
  return image;
}

QImage soundChangerFace() {
  constexpr int kWidth = 38;
  constexpr int kHeight = 18;
  const QColor base(0x8e, 0x2f, 0xb8);
  QImage image = blank(kWidth, kHeight, base);
  QPainter p(&image);
  prepare(p);
  brick(p, QRectF(0, 0, kWidth, kHeight), base, 2);
  // A note with sound waves either side.
  fittedText(p, QStringLiteral("♫"), dejaVu(40, true), QRectF(13, 3, 12, 12), creamFace(3, 15),
             QColor(0x20, 0x00, 0x30, 200), 0.8);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 2; ++i) {
    const qreal r = 4 + 3 * i;
    p.setPen(QPen(QColor(0xff, 0xe6, 0x9a, 220 - 60 * i), 1.2, Qt::SolidLine, Qt::RoundCap));
    const QRectF right(19 + 5 - r, 9 - r, 2 * r, 2 * r);
    p.drawArc(right.translated(4, 0), -40 * 16, 80 * 16);
    p.drawArc(right.translated(-14, 0), 140 * 16, 80 * 16);
  }
  return image;
}

}  // namespace mediagen::art
