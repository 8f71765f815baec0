// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>

namespace mediagen {

// Draws every picture of the game into the folder; false on the first failure.
bool writePictures(const QDir& out);

// Draws the program's desktop icon as `<size>x<size>/apps/<name>.png` under
// `out` (the layout of an icon theme), in each size a desktop asks for.
bool writeApplicationIcons(const QDir& out, const QString& name);

}  // namespace mediagen
