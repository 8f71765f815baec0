#pragma once

#include <QDir>

namespace mediagen {

// Draws every picture of the game into the folder; false on the first failure.
bool writePictures(const QDir& out);

}  // namespace mediagen
