// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/wav_file.h"

#include <QFile>
#include <QtEndian>

namespace platform {

bool isReadableWav(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(12);
  if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return false;
  // Walk the chunks until the format chunk turns up.
  for (int i = 0; i < 64; ++i) {
    const QByteArray chunk = file.read(8);
    if (chunk.size() < 8) return false;
    const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
    if (chunk.startsWith("fmt ")) return size >= 16;
    if (!file.seek(file.pos() + size + (size & 1))) return false;
  }
  return false;
}

}  // namespace platform
