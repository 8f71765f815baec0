// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Logos, the game-kind icons, the high-score banner and the dialog icons.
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

constexpr qreal kPi = std::numbers::pi;

// A shiny ball: a sphere lit from the upper left.
void ball(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour) {
  p.save();
  p.setPen(Qt::NoPen);
  QRadialGradient body(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.3);
  body.setColorAt(0.0, Qt::white);
  body.setColorAt(0.25, colour.lighter(130));
  body.setColorAt(0.75, colour);
  body.setColorAt(1.0, colour.darker(220));
  p.setBrush(body);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

// A golden paddle bar.
void paddle(QPainter& p, const QRectF& r) {
  p.save();
  p.setPen(QPen(QColor(0x4a, 0x28, 0x00, 200), 0.6));
  const bool vertical = r.height() > r.width();
  QLinearGradient g = vertical ? QLinearGradient(r.topLeft(), r.topRight())
                               : QLinearGradient(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, QColor(0xff, 0xf1, 0xb8));
  g.setColorAt(0.5, ink::kGold);
  g.setColorAt(1.0, ink::kGoldDeep);
  p.setBrush(g);
  const qreal radius = std::min(r.width(), r.height()) / 2;
  p.drawRoundedRect(r, radius, radius);
  p.restore();
}

// The night-blue ground of the playing field.
QBrush fieldGround(const QRectF& r) {
  QRadialGradient g(QPointF(r.center().x(), r.top() + r.height() * 0.3), r.width() * 0.9);
  g.setColorAt(0.0, QColor(0x2a, 0x42, 0x84));
  g.setColorAt(1.0, QColor(0x08, 0x10, 0x2a));
  return g;
}

}  // namespace

QImage gameKindIcon(int paddles) {
  QImage image = transparent(32, 32);
  QPainter p(&image);
  prepare(p);
  const QRectF frame(0.5, 0.5, 31, 31);
  p.setPen(QPen(QColor(0x05, 0x0a, 0x1c), 1));
  p.setBrush(fieldGround(frame));
  p.drawRoundedRect(frame, 4, 4);

  // Bricks: near the top with one paddle, centred with more.
  const bool four = paddles >= 4;
  const int brickWidth = four ? 3 : 5;  // narrower bricks between side paddles
  const int columns = 4;
  const int span = columns * brickWidth + (columns - 1) * 2;
  const int left = (32 - span) / 2;
  const int top = paddles <= 1 ? 5 : 12;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < columns; ++c) {
      const QColor colour = rowColor(r * 3 + (paddles == 2 ? 1 : 0));
      p.fillRect(QRect(left + c * (brickWidth + 2), top + r * 3, brickWidth, 1),
                 colour.lighter(140));
      p.fillRect(QRect(left + c * (brickWidth + 2), top + r * 3 + 1, brickWidth, 1), colour);
    }
  }

  paddle(p, QRectF(11, 27.5, 10, 2.5));
  if (paddles >= 2) paddle(p, QRectF(11, 2, 10, 2.5));
  if (four) {
    paddle(p, QRectF(2, 11, 2.5, 10));
    paddle(p, QRectF(27.5, 11, 2.5, 10));
  }
  const QPointF at = paddles <= 1 ? QPointF(21, 20) : QPointF(21, 23);
  ball(p, at, 2.3, QColor(0xe8, 0xee, 0xff));
  return image;
}

QImage applicationIcon(int size) {
  QImage image = transparent(size, size);
  QPainter p(&image);
  prepare(p);
  // Drawn on a 256-unit grid and scaled, so that every size shows the same scene.
  p.scale(size / 256.0, size / 256.0);
  const QRectF frame(8, 8, 240, 240);
  p.setPen(QPen(QColor(0x05, 0x0a, 0x1c), 6));
  p.setBrush(fieldGround(frame));
  p.drawRoundedRect(frame, 40, 40);

  // Four rows of bricks with a gap where the ball broke through.
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      if ((r == 3 && (c == 2 || c == 3)) || (r == 2 && c == 3)) continue;
      brick(p, QRectF(30 + c * 40, 40 + r * 24, 36, 20), rowColor(r * 2 + (c % 2)), 4);
    }
  }
  // The ball rising from the paddle towards the gap, with its trail.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    p.setBrush(QColor(255, 255, 255, 30 + i * 25));
    p.drawEllipse(QPointF(104 + i * 12, 190 - i * 12), 4.0 + i * 1.6, 4.0 + i * 1.6);
  }
  ball(p, QPointF(172, 126), 17, QColor(0xe8, 0xee, 0xff));
  paddle(p, QRectF(68, 206, 96, 18));
  return image;
}

QImage gameLogo() {
  QImage image = blank(82, 82, ink::kNight);
  QPainter p(&image);
  prepare(p);
  p.fillRect(image.rect(), fieldGround(QRectF(0, 0, 82, 82)));
  // A wall of bricks with a few knocked out where the ball broke through.
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 6; ++c) {
      if ((r == 3 && (c == 3 || c == 4)) || (r == 2 && c == 4)) continue;
      brick(p, QRectF(6 + c * 12, 7 + r * 7, 10, 5), rowColor(r * 2 + (c % 2)), 1);
    }
  }
  // The ball's path: up from the paddle into the gap.
  for (int i = 0; i < 6; ++i) {
    QColor trail(255, 255, 255, 25 + i * 22);
    p.setPen(Qt::NoPen);
    p.setBrush(trail);
    p.drawEllipse(QPointF(30 + i * 3.6, 62 - i * 3.3), 1.2 + i * 0.45, 1.2 + i * 0.45);
  }
  ball(p, QPointF(55, 38), 5.5, QColor(0xd8, 0xe4, 0xff));
  paddle(p, QRectF(16, 64, 28, 5));
  // The wordmark along the bottom.
  fittedText(p, QStringLiteral("PELLORIA"), dejaVu(40, true, false, true), QRectF(6, 72, 48, 7),
             goldRamp(72, 79), QColor(0, 0, 0, 160), 0.6);
  QPainterPath tag;
  tag.addRoundedRect(QRectF(57, 70.5, 20, 10), 2.5, 2.5);
  p.fillPath(tag, goldRamp(70, 81));
  fittedText(p, QStringLiteral("PRO"), dejaVu(40, true), QRectF(60, 72.5, 14, 6), ink::kNavy,
             Qt::transparent, 0);
  return image;
}

QImage makerLogo() {
  QImage image = blank(82, 82, ink::kNight);
  QPainter p(&image);
  prepare(p);
  p.fillRect(image.rect(), ramp(QPointF(0, 0), QPointF(82, 82), QColor(0x16, 0x6c, 0x7c),
                                QColor(0x0c, 0x1c, 0x44)));
  // A bouncing ball's arcs, each lower than the last, over a floor line.
  p.setBrush(Qt::NoBrush);
  constexpr std::array<std::array<qreal, 3>, 4> kArcs = {
      {{8, 30, 38}, {30, 22, 26}, {52, 15, 16}, {67, 10, 9}}};
  for (std::size_t i = 0; i < kArcs.size(); ++i) {
    const qreal x = kArcs[i][0];
    const qreal w = kArcs[i][1];
    const qreal h = kArcs[i][2];
    p.setPen(QPen(QColor(255, 255, 255, 220 - 45 * static_cast<int>(i)), 2, Qt::SolidLine,
                  Qt::RoundCap));
    QPainterPath arc;
    arc.moveTo(x, 60);
    arc.quadTo(x + w / 2, 60 - 2 * h, x + w, 60);
    p.drawPath(arc);
  }
  p.setPen(QPen(QColor(255, 255, 255, 140), 1.5));
  p.drawLine(QPointF(6, 61.5), QPointF(76, 61.5));
  ball(p, QPointF(23, 22), 7, ink::kGold);  // at the top of its first bounce
  // Three small bricks as the floor's end-stone.
  for (int i = 0; i < 3; ++i) brick(p, QRectF(14 + i * 19, 66, 16, 7), rowColor(i * 3), 1);
  return image;
}

QImage hallOfFameBanner() {
  constexpr int kWidth = 408;
  constexpr int kHeight = 29;
  QImage image = blank(kWidth, kHeight, ink::kNavy);
  QPainter p(&image);
  prepare(p);
  QLinearGradient ground(0, 0, 0, kHeight);
  ground.setColorAt(0.0, QColor(0x2e, 0x4a, 0x92));
  ground.setColorAt(0.5, QColor(0x16, 0x28, 0x5a));
  ground.setColorAt(1.0, QColor(0x0a, 0x14, 0x34));
  p.fillRect(image.rect(), ground);
  // Gold rules along the top and bottom edges.
  p.fillRect(QRectF(0, 0, kWidth, 2), goldRamp(0, 2));
  p.fillRect(QRectF(0, kHeight - 2, kWidth, 2), goldRamp(kHeight - 2, kHeight));
  p.fillRect(QRectF(0, 2, kWidth, 1), QColor(0, 0, 0, 90));

  // Little brick walls at both ends.
  for (int side = 0; side < 2; ++side) {
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 4; ++c) {
        const qreal x = side == 0 ? 8 + c * 14 : kWidth - 8 - 12 - c * 14;
        brick(p, QRectF(x, 6 + r * 6, 12, 5), rowColor(r * 3 + c % 2 + side * 2), 1);
      }
    }
  }
  const QLinearGradient gold = goldRamp(7, 23);
  fittedText(p, QStringLiteral("PELLORIA PRO  HALL OF FAME"), dejaVu(60, true, false, true),
             QRectF(88, 7.5, 232, 14), gold, QColor(0x05, 0x08, 0x18, 220), 1.0);
  for (const qreal x : {76.0, kWidth - 76.0}) {
    fittedText(p, QStringLiteral("★"), dejaVu(40, true), QRectF(x - 6, 8.5, 12, 12), gold,
               QColor(0x05, 0x08, 0x18, 200), 0.8);
  }
  return image;
}

QImage phraseIcon(bool winning) {
  QImage image = transparent(29, 29);
  QPainter p(&image);
  prepare(p);
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(1.5, 1.5, 26, 19.5), 7, 7);
  QPainterPath tail;
  tail.moveTo(6.5, 17);
  tail.lineTo(4.5, 27.5);
  tail.lineTo(14, 19);
  tail.closeSubpath();
  bubble = bubble.united(tail).simplified();
  QLinearGradient body(0, 1, 0, 27);
  if (winning) {
    body.setColorAt(0.0, QColor(0x7c, 0xe8, 0x8e));
    body.setColorAt(1.0, QColor(0x17, 0x86, 0x3e));
  } else {
    body.setColorAt(0.0, QColor(0xff, 0x8c, 0x6a));
    body.setColorAt(1.0, QColor(0xb0, 0x1c, 0x26));
  }
  p.setPen(QPen(QColor(0x0a, 0x10, 0x20, 220), 1.2));
  p.setBrush(body);
  p.drawPath(bubble);
  // Gloss on the upper half.
  p.setPen(Qt::NoPen);
  p.setBrush(
      ramp(QPointF(0, 2), QPointF(0, 11), QColor(255, 255, 255, 140), QColor(255, 255, 255, 0)));
  p.drawRoundedRect(QRectF(4, 3, 21, 8), 4, 4);
  // The face.
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(10, 9), 1.8, 2.1);
  p.drawEllipse(QPointF(19, 9), 1.8, 2.1);
  QPainterPath mouth;
  if (winning) {
    mouth.moveTo(8, 13);
    mouth.quadTo(14.5, 19.5, 21, 13);
  } else {
    mouth.moveTo(9, 17.5);
    mouth.quadTo(14.5, 12.5, 20, 17.5);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(mouth);
  return image;
}

QImage preferencesIcon() {
  QImage image = transparent(120, 120);
  QPainter p(&image);
  prepare(p);
  const QPointF centre(60, 60);
  // A steel cog with twelve teeth.
  QPainterPath cog;
  constexpr int kTeeth = 12;
  for (int i = 0; i < kTeeth * 4; ++i) {
    const qreal a = (i / (kTeeth * 4.0)) * 2 * kPi;
    const bool outer = (i % 4) == 1 || (i % 4) == 2;
    const qreal r = outer ? 57 : 48;
    const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    if (i == 0) {
      cog.moveTo(pt);
    } else {
      cog.lineTo(pt);
    }
  }
  cog.closeSubpath();
  QLinearGradient steel(0, 0, 120, 120);
  steel.setColorAt(0.0, QColor(0xf2, 0xf5, 0xfa));
  steel.setColorAt(0.5, ink::kSteel);
  steel.setColorAt(1.0, ink::kSteelDark);
  p.setPen(QPen(QColor(0x20, 0x28, 0x3a), 1.5));
  p.setBrush(steel);
  p.drawPath(cog);

  // The dial in the middle of the cog: a speed gauge.
  QRadialGradient dial(centre - QPointF(8, 10), 48);
  dial.setColorAt(0.0, QColor(0x33, 0x52, 0x9c));
  dial.setColorAt(1.0, QColor(0x08, 0x10, 0x2a));
  p.setPen(QPen(QColor(0x10, 0x16, 0x28), 2));
  p.setBrush(dial);
  p.drawEllipse(centre, 40, 40);
  // Ticks, and the needle held back short of the red zone: the throttle.
  speedDial(p, centre, 30, 7, 4, 2.56);
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
  for (int t = 0; t <= 10; ++t) {
    const qreal a = (215 - t * 25.0) * kPi / 180;
    const QPointF dir(std::cos(a), -std::sin(a));
    p.drawLine(centre + dir * 21, centre + dir * (t % 5 == 0 ? 15 : 18));
  }
  ball(p, centre, 7, ink::kGold);
  paddle(p, QRectF(44, 80, 32, 6));
  return image;
}

QImage helpIcon() {
  QImage image = transparent(120, 120);
  QPainter p(&image);
  prepare(p);
  // Soft shadow under the ball.
  p.setPen(Qt::NoPen);
  p.setBrush(fadeOut(QPointF(60, 111), 40, QColor(0, 0, 0, 110)));
  p.drawEllipse(QPointF(60, 111), 44, 8);
  ball(p, QPointF(60, 56), 52, QColor(0x2a, 0x5c, 0xd8));
  // Gold ring round the equator of the ball.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xff, 0xd2, 0x5a, 200), 3));
  p.drawEllipse(QPointF(60, 56), 45, 45);
  fittedText(p, QStringLiteral("?"), dejaVu(100, true), QRectF(38, 20, 44, 70), goldRamp(20, 90),
             QColor(0x06, 0x0c, 0x24), 2.2);
  // A highlight on the upper left of the sphere.
  p.setPen(Qt::NoPen);
  p.setBrush(fadeOut(QPointF(40, 30), 22, QColor(255, 255, 255, 150)));
  p.drawEllipse(QPointF(40, 30), 22, 16);
  return image;
}

}  // namespace mediagen::art
