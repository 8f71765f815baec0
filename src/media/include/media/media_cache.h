// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

namespace media {

// Forgets what every accessor holds: its picture, sound or text, whether it
// has made its one attempt, and which damaged pictures it has already tried.
// Each accessor's next call loads its file afresh, as in a new run. For tests
// that change the resources between cases; the game never calls it. Items
// that callers keep (the main window's tables) stay with them.
void forgetLoadedMedia();

}  // namespace media
