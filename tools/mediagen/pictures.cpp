// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The game's 54 pictures, each under the file name the game asks for: names
// ending in ".jpg" are written as JPEG, all others (".png" and bare names) as
// PNG. A review sheet of them all goes beside the output folder.
#include "pictures.h"

#include <QBuffer>
#include <QSaveFile>
#include <cmath>
#include <cstdio>
#include <vector>

#include "pictures_families.h"
#include "pictures_jpeg.h"

namespace mediagen {
namespace {

using art::NamedPicture;

// Builds the name and picture pairs in the order they are written and laid out on the sheet. File
// names without ".jpg", such as "Design1" or "d0", end up as PNG.
std::vector<NamedPicture> catalogue() {
  std::vector<NamedPicture> pictures;
  auto add = [&pictures](const QString& name, const QImage& image) {
    pictures.push_back({name, image});
  };
  add(QStringLiteral("zt1p82x82.jpg"), art::gameLogo());
  add(QStringLiteral("qorlogo82x82.jpg"), art::makerLogo());
  add(QStringLiteral("controlbackground.jpg"), art::controlBackground());
  add(QStringLiteral("rainbowicon.jpg"), art::rainbowIcon());
  add(QStringLiteral("MultiIndicatorPic.jpg"), art::multiColourIcon());
  for (int speed = 1; speed <= 4; ++speed) {
    add(QStringLiteral("speed%1.png").arg(speed), art::speedFace(speed));
  }
  for (int digit = 0; digit <= 9; ++digit) {
    add(QStringLiteral("d%1").arg(digit), art::scoreDigit(digit));
  }
  add(QStringLiteral("DesignRandom.jpg"), art::designPicture(0));
  add(QStringLiteral("Design1"), art::designPicture(1));
  for (int design = 2; design <= 13; ++design) {
    add(QStringLiteral("Design%1.jpg").arg(design), art::designPicture(design));
  }
  for (int multiplier = 1; multiplier <= 10; ++multiplier) {
    add(QStringLiteral("bonus%1.png").arg(multiplier), art::bonusPicture(multiplier));
  }
  add(QStringLiteral("zt_point5.png"), art::pointsFace(5));
  add(QStringLiteral("zt_point25.png"), art::pointsFace(25));
  add(QStringLiteral("zt_soundchanger.png"), art::soundChangerFace());
  add(QStringLiteral("ztp1.png"), art::gameKindIcon(1));
  add(QStringLiteral("ztp2.png"), art::gameKindIcon(2));
  add(QStringLiteral("ztp4.png"), art::gameKindIcon(4));
  add(QStringLiteral("ZTHOFS.jpg"), art::hallOfFameBanner());
  add(QStringLiteral("GoodOnes29"), art::phraseIcon(true));
  add(QStringLiteral("BadOnes29"), art::phraseIcon(false));
  add(QStringLiteral("pref120"), art::preferencesIcon());
  add(QStringLiteral("help120"), art::helpIcon());
  return pictures;
}

// Prints the reason and returns false, so callers can return its result directly.
bool fail(const QString& path, const char* why) {
  std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), why);
  return false;
}

// Average difference per colour channel between two pictures of one size.
double meanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  double total = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      total += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
               std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
  }
  return total / (3.0 * x.width() * x.height());
}

// JPEG data comes from the project's encoder at quality 98 and is accepted only if Qt decodes it
// to the same size with a mean channel difference of at most 2. QSaveFile replaces the target only
// on commit, so a failure leaves no partial file.
bool write(const QImage& image, const QString& path, bool jpeg) {
  QByteArray data;
  if (jpeg) {
    QString error;
    data = jpeg::encode(image, 98, &error);
    if (data.isEmpty()) return fail(path, qPrintable(error));
    // The game reads it with Qt's decoder, which must give back the picture drawn.
    const QImage decoded = QImage::fromData(data, "JPEG");
    if (decoded.size() != image.size() || meanDifference(decoded, image) > 2.0) {
      return fail(path, "the JPEG does not decode to the picture");
    }
  } else {
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return fail(path, "PNG encoding failed");
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
    return fail(path, qPrintable(file.errorString()));
  }
  return true;
}

}  // namespace

// The format is chosen only by a case-sensitive ".jpg" suffix. The first failure stops the run,
// leaving later pictures unwritten and the sheet unmade.
bool writePictures(const QDir& out) {
  const std::vector<NamedPicture> pictures = catalogue();
  for (const auto& named : pictures) {
    const bool jpeg = named.fileName.endsWith(QStringLiteral(".jpg"));
    if (!write(named.image, out.filePath(named.fileName), jpeg)) return false;
  }
  // The review sheet stays out of the resources folder, which holds only the
  // game's own files.
  const QString sheet = QDir(out.absolutePath() + QStringLiteral("/.."))
                            .absoluteFilePath(QStringLiteral("mediagen-contact-sheet.png"));
  return write(art::contactSheet(pictures), QDir::cleanPath(sheet), false);
}

// Each size gets its own folder, for example out/64x64/apps/<name>.png, made before writing. A
// failure at any size stops the loop and returns false.
bool writeApplicationIcons(const QDir& out, const QString& name) {
  for (const int size : {48, 64, 128, 256}) {
    const QString folder = out.filePath(QStringLiteral("%1x%1/apps").arg(size));
    if (!QDir().mkpath(folder)) return fail(folder, "cannot make the folder");
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!write(art::applicationIcon(size), path, false)) return false;
  }
  return true;
}

}  // namespace mediagen
