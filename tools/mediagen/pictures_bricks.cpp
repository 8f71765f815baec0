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
  // A glow behind the number.
  QRadialGradient glow(QPointF(25, 35), 26);
  glow.setColorAt(0.0, QColor(255, 255, 255, 90));
  glow.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(3, 3, kWidth - 6, kHeight - 6), glow);

  // "BONUS" on a dark band at the top.
  const QRectF band(3, 4, kWidth - 6, 11);
  p.fillRect(band, QColor(0, 0, 0, 90));
  fittedText(p, QStringLiteral("BONUS"), dejaVu(20, true, true), band.adjusted(3, 2, -3, -2),
             QColor(0xff, 0xf0, 0xc0), Qt::transparent, 0);

  // The multiplier, as large as the face allows.
  const QString text = QStringLiteral("×%1").arg(multiplier);
  const QRectF numberBox = multiplier >= 10 ? QRectF(5, 19, 40, 30) : QRectF(6, 18, 38, 32);
  fittedText(p, text, dejaVu(60, true, multiplier >= 10), numberBox, creamFace(18, 50),
             QColor(0x10, 0x0c, 0x20, 220), 1.6);

  // One pip per step of the bonus along the bottom.
  const qreal pitch = 4.4;
  const qreal first = kWidth / 2.0 - (multiplier - 1) * pitch / 2.0;
  p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
  for (int i = 0; i < multiplier; ++i) {
    QRadialGradient pip(QPointF(first + i * pitch - 0.5, 58.5), 2);
    pip.setColorAt(0.0, Qt::white);
    pip.setColorAt(1.0, ink::kGold);
    p.setBrush(pip);
    p.drawEllipse(QPointF(first + i * pitch, 59), 1.6, 1.6);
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
