// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace platform {

// A decoded picture; none is the null pointer.
using Picture = std::shared_ptr<const QImage>;

// Opens a picture file (JPEG, PNG, or a name without extension decoded by its
// content). None when the file is missing or cannot be decoded.
Picture openPicture(const QString& path);

}  // namespace platform
