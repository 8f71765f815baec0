// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace mediagen::jpeg {

// A baseline JPEG (JFIF) of an opaque picture with full-resolution colour
// (4:4:4, no chroma subsampling): the game's small pictures carry colour
// detail one or two pixels wide, which halved colour planes would wash out.
// `quality` is 1..100 on the usual scale of the standard's example tables.
// Empty when the library fails; `error` then tells why.
QByteArray encode(const QImage& image, int quality, QString* error = nullptr);

}  // namespace mediagen::jpeg
