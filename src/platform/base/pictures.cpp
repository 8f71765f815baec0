// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform {

Picture openPicture(const QString& path) {
  // Only the exact name counts: the reader would otherwise also try the name
  // with every picture suffix added.
  if (!QFileInfo(path).isFile()) return nullptr;
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) return nullptr;
  return std::make_shared<const QImage>(std::move(image));
}

}  // namespace platform
