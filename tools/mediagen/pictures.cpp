#include "pictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace mediagen {
namespace {

bool save(const QImage& image, const QDir& out, const QString& name, const char* format) {
  if (image.save(out.filePath(name), format, 95)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
  return false;
}

// A score digit: dark numeral on white, 22 x 20.
QImage digit(int d) {
  QImage image(22, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setPixelSize(18);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0x20, 0x20, 0x60));
  p.drawText(image.rect(), Qt::AlignCenter, QString::number(d));
  return image;
}

}  // namespace

bool writePictures(const QDir& out) {
  for (int d = 0; d <= 9; ++d) {
    if (!save(digit(d), out, QStringLiteral("d%1").arg(d), "PNG")) return false;
  }
  return true;
}

}  // namespace mediagen
