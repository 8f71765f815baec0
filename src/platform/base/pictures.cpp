// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include "platform/files.h"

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

QIcon applicationIcon() {
  const QDir theme(QDir::cleanPath(resourcesFolder() + QStringLiteral("/../icons/hicolor")));
  QIcon icon;
  for (const int size : {48, 64, 128, 256}) {
    const Picture picture =
        openPicture(theme.filePath(QStringLiteral("%1x%1/apps/pelloria-pro.png").arg(size)));
    if (picture) icon.addPixmap(QPixmap::fromImage(*picture));
  }
  return icon;
}

}  // namespace platform
