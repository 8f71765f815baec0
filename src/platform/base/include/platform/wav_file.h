// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace platform {

// True when the file exists and starts like a PCM WAV file (RIFF, WAVE and a
// "fmt " chunk). Qt decodes sounds asynchronously, so this gives the
// synchronous answer "a sound or none" at open time.
bool isReadableWav(const QString& path);

}  // namespace platform
