// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPainter>
#include <QRegion>
#include <QString>

#include "platform/pictures.h"

namespace platform {

// The drawing context handed to paint handlers. Rectangles are given as left,
// top, width and height in pixels; outlines are one pixel wide and lie inside
// the rectangle, fills cover exactly width x height pixels.
class Graphics {
 public:
  // `asked`: the part of the area this paint is for (empty: all of it);
  // what lies outside it is kept as it is, whatever is drawn there.
  Graphics(QPainter& painter, int width, int height, const QRegion& asked = QRegion());

  int width() const { return width_; }
  int height() const { return height_; }
  // Whether a rectangle reaches into the part of the area this paint is
  // for; drawing that does not need not be done.
  bool reaches(int x, int y, int w, int h) const;

  // Holds for the later calls of the same paint.
  void setForeColor(const QColor& color);

  void fillRect(int x, int y, int w, int h);
  void drawRect(int x, int y, int w, int h);
  void fillOval(int x, int y, int w, int h);
  void drawOval(int x, int y, int w, int h);

  // A picture at its own size; none draws nothing.
  void drawPicture(const Picture& picture, int x, int y);
  // The source rectangle of a picture scaled into the destination; none draws nothing.
  void drawPicture(const Picture& picture, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                   int sh);
  // The whole picture scaled into the destination; none draws nothing.
  void drawPictureScaled(const Picture& picture, int dx, int dy, int dw, int dh);

  // One line of text in the default font with its baseline at y.
  void drawString(const QString& text, int x, int y);
  // The same at a baseline that may fall between pixels.
  void drawString(const QString& text, const QPointF& baseline);
  double stringWidth(const QString& text) const;
  // Makes the font of the later text smaller, if need be, until the text's
  // advance is at most `width` and its ink rises at most `above` and sinks
  // at most `below` from the baseline. A text that fits keeps the font.
  void shrinkTextToFit(const QString& text, double width, double above, double below);

 private:
  QPainter& painter_;
  int width_;
  int height_;
  QRegion asked_;  // empty: the whole area
  QColor color_ = Qt::black;
};

}  // namespace platform
