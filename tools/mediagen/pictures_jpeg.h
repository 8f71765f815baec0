#pragma once

#include <QByteArray>
#include <QImage>

namespace mediagen::jpeg {

// A baseline JPEG (JFIF) of an opaque picture with full-resolution colour
// (no chroma subsampling): the game's small pictures carry colour detail one
// or two pixels wide, which halved colour planes would wash out. `quality` is
// 1..100 on the usual scale of the standard's example tables.
QByteArray encode(const QImage& image, int quality);

}  // namespace mediagen::jpeg
