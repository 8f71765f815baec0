// Special bricks: the bonus multipliers (also shown in the bonus pane), the
// 5- and 25-point bricks and the sound changer. Brick faces are drawn to
// survive being stretched into bricks of any width at 20 pixels high.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "pictures_common.h"
#include "pictures_families.h"

namespace mediagen::art {
namespace {

// Colour of each multiplier 1..10: cool to hot as the bonus grows; 1 (no
// bonus yet) is plain steel.
QColor bonusColour(int multiplier) {
  static const std::array<QColor, 10> colours = {
      QColor(0x6c, 0x7a, 0x96), QColor(0x2f, 0xb4, 0x5a), QColor(0x17, 0xa8, 0xa0),
      QColor(0x23, 0x94, 0xe0), QColor(0x3f, 0x5f, 0xd8), QColor(0x7b, 0x4f, 0xd0),
      QColor(0xc4, 0x3f, 0xa8), QColor(0xe0, 0x33, 0x3a), QColor(0xf0, 0x6c, 0x1a),
      QColor(0xf5, 0xb4, 0x1a)};
  return colours[static_cast<std::size_t>(std::clamp(multiplier, 1, 10) - 1)];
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
  const QColor base = bonusColour(multiplier);
  QImage image = blank(kWidth, kHeight, base);
  QPainter p(&image);
  prepare(p);
  brick(p, QRectF(0, 0, kWidth, kHeight), base, 3);
  // A glow behind the number and a gloss over the upper half: a gem.
  p.fillRect(QRectF(3, 3, kWidth - 6, kHeight - 6),
             fadeOut(QPointF(25, 36), 28, QColor(255, 255, 255, 80)));
  p.fillRect(
      QRectF(3, 3, kWidth - 6, 29),
      ramp(QPointF(0, 3), QPointF(0, 32), QColor(255, 255, 255, 95), QColor(255, 255, 255, 10)));

  // The multiplier fills the whole height, so that it still reads when the
  // face is squeezed into a brick 20 pixels high; a small "x" in two corners
  // marks it as a multiplier, as on a playing card.
  const QColor outline(0x10, 0x0c, 0x20, 220);
  const QBrush face = creamFace(11, 58);
  if (multiplier >= 10) {
    fittedText(p, QString::number(multiplier), dejaVu(60, true, true), QRectF(7, 11, 36, 47), face,
               outline, 1.5, true);
  } else {
    fittedText(p, QString::number(multiplier), dejaVu(60, true, true), QRectF(11, 11, 28, 47), face,
               outline, 1.6);
  }
  for (const QRectF corner : {QRectF(4.5, 4.5, 6.5, 6.5), QRectF(39, 58, 6.5, 6.5)}) {
    fittedText(p, QStringLiteral("×"), dejaVu(30, true), corner, face, outline, 0.7);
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
