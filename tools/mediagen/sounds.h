// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>

namespace mediagen {

// Synthesises every sound of the game into the folder; false on the first failure.
bool writeSounds(const QDir& out);

}  // namespace mediagen
