// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <array>

#include "app/prefs_record.h"

// The program's globals.
namespace ZTMod {

// The one preferences record; all zero bytes until the defaults are set.
extern ThePrefsStruct ps;

// The default winning and losing phrases, entries 0..24, constant.
inline constexpr int kDefaultPhraseCount = 25;
extern const std::array<QString, kDefaultPhraseCount> defgoodones;
extern const std::array<QString, kDefaultPhraseCount> defbadones;

// The name entered for the newest high score of this run ("" until then).
extern QString TheMostRecentHighName;

// Set after the pointer was moved to the window's centre, so that the paddle
// ignores the jump that follows; cleared by the paddle motion.
extern bool justcenteredflag;

}  // namespace ZTMod
