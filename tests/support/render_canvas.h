// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegion>

#include "platform/canvas.h"

namespace pelloria::test {

// What a canvas paints, over a ground of one colour (transparent unless
// given), as a straight-alpha image. It is painted in `format`: smoothed
// edges round as they do in a picture painted in that same format, which a
// test compares it with.
inline QImage renderCanvas(platform::Canvas& canvas, const QColor& ground = Qt::transparent,
                           QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
  QImage image(canvas.size(), format);
  image.fill(ground);
  canvas.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace pelloria::test
