// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <memory>

namespace platform {

// A decoded picture; none is the null pointer.
using Picture = std::shared_ptr<const QImage>;

// Opens a picture file (JPEG, PNG, or a name without extension decoded by its
// content). None when the file is missing or cannot be decoded.
Picture openPicture(const QString& path);

// The program's icon for the desktop, from the icon theme folder beside the
// media folder (resourcesFolder()): "icons/hicolor" in its parent, which
// holds <n>x<n>/apps/pelloria-pro.png at 48, 64, 128 and 256 pixels, in the
// build tree as in the installed data folder. A size whose file is missing
// or cannot be decoded is left out; with none, the null icon.
QIcon applicationIcon();

}  // namespace platform
