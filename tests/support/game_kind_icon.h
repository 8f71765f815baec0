// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include "media/pictures.h"
#include "platform/canvas.h"
#include "platform/graphics.h"

namespace pelloria::test {

// How far apart two pictures of the same size are.
inline qint64 pictureDistance(const QImage& a, const QImage& b) {
  qint64 sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
    }
  }
  return sum;
}

// The game-kind icon a canvas shows: 0 for one paddle, 1 for two, 2 for
// four; the icon that, drawn scaled over the window's ground, comes closest
// to the canvas's pixels. -1 when an icon is missing.
inline int gameKindIconShown(platform::Canvas& canvas, const QColor& ground) {
  const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const platform::Picture icons[] = {media::ztp1(), media::ztp2(), media::ztp4()};
  int closest = -1;
  qint64 best = -1;
  for (int i = 0; i < 3; ++i) {
    if (!icons[i]) return -1;
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(ground);
    QPainter painter(&expected);
    platform::Graphics g(painter, expected.width(), expected.height());
    g.drawPictureScaled(icons[i], 0, 0, expected.width(), expected.height());
    painter.end();
    const qint64 distance = pictureDistance(shown, expected);
    if (best < 0 || distance < best) {
      best = distance;
      closest = i;
    }
  }
  return closest;
}

}  // namespace pelloria::test
