// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/graphics.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>

namespace platform {

Graphics::Graphics(QPainter& painter, int width, int height, const QRegion& asked)
    : painter_(painter), width_(width), height_(height), asked_(asked) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

bool Graphics::reaches(int x, int y, int w, int h) const {
  return asked_.isEmpty() || asked_.intersects(QRect(x, y, w, h));
}

void Graphics::setForeColor(const QColor& color) {
  color_ = color;
}

void Graphics::fillRect(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  painter_.fillRect(x, y, w, h, color_);
}

void Graphics::drawRect(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  // Four fills, not a pen: at a device pixel ratio above 1 a pen's line is
  // centred on the pixel's edge and leaves a device pixel of what lies below
  // between the outline and a fill inside it. Fills meet without a seam at
  // any ratio.
  fillRect(x, y, w, 1);
  fillRect(x, y + h - 1, w, 1);
  fillRect(x, y + 1, 1, h - 2);
  fillRect(x + w - 1, y + 1, 1, h - 2);
}

void Graphics::fillOval(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(color_);
  painter_.drawEllipse(QRectF(x, y, w, h));
  painter_.restore();
}

void Graphics::drawOval(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(QPen(color_, 1));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawEllipse(QRectF(x + 0.5, y + 0.5, w - 1, h - 1));
  painter_.restore();
}

void Graphics::drawPicture(const Picture& picture, int x, int y) {
  if (!picture) return;
  painter_.drawImage(QPoint(x, y), *picture);
}

void Graphics::drawPicture(const Picture& picture, int dx, int dy, int dw, int dh, int sx, int sy,
                           int sw, int sh) {
  if (!picture || dw <= 0 || dh <= 0) return;
  painter_.drawImage(QRect(dx, dy, dw, dh), *picture, QRect(sx, sy, sw, sh));
}

void Graphics::drawPictureScaled(const Picture& picture, int dx, int dy, int dw, int dh) {
  if (!picture) return;
  drawPicture(picture, dx, dy, dw, dh, 0, 0, picture->width(), picture->height());
}

void Graphics::drawString(const QString& text, int x, int y) {
  painter_.setPen(color_);
  painter_.drawText(QPoint(x, y), text);
}

void Graphics::drawString(const QString& text, const QPointF& baseline) {
  painter_.setPen(color_);
  painter_.drawText(baseline, text);
}

double Graphics::stringWidth(const QString& text) const {
  return QFontMetricsF(painter_.font()).horizontalAdvance(text);
}

void Graphics::shrinkTextToFit(const QString& text, double width, double above, double below) {
  const auto overflow = [&](const QFont& font) {
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    return std::max(
        {metrics.horizontalAdvance(text) / width, -ink.top() / above, ink.bottom() / below});
  };
  QFont font = painter_.font();
  double over = overflow(font);
  if (text.isEmpty() || over <= 1.0) return;
  // Sizes in points, which may be fractional, whatever the font was given in.
  double size = QFontInfo(font).pointSizeF() / over;
  for (;;) {
    font.setPointSizeF(size);
    over = overflow(font);
    // Hinting keeps widths from following the size exactly: step down.
    if (over <= 1.0 || size < 2.0) break;
    size *= 0.97;
  }
  painter_.setFont(font);
}

}  // namespace platform
