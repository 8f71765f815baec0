// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/prefs_record.h"

// The defaults and the validation of a preferences record, apart from the
// application object so that they can be run on any record.
namespace ZTMod {

// The window bounds a record accepts (content area, screen pixels).
inline constexpr std::int32_t kWindowPositionMax = 32000;
inline constexpr std::int32_t kWindowMinWidth = 400;
inline constexpr std::int32_t kWindowMinHeight = 500;
inline constexpr std::int32_t kWindowSizeMax = 32000;

// The window bounds of a new record, which the reset command restores too.
inline constexpr std::int32_t kDefaultWindowLeft = 5;
inline constexpr std::int32_t kDefaultWindowTop = 50;
inline constexpr std::int32_t kDefaultWindowWidth = 700;
inline constexpr std::int32_t kDefaultWindowHeight = 580;

// Sets every field that has a default. Phrase slots 25..49 and the reserved
// fields from reserved2 on keep what they hold.
void setDefaults(ThePrefsStruct& record);

// Empties one high-score entry (0..kHighScoreEntries - 1): score 0, no
// name, every settings code 0.
void clearHighScoreEntry(ThePrefsStruct& record, std::int32_t index);

// True when every validated field is in its range. Phrase texts, names and
// reserved fields are not looked at.
bool isValid(const ThePrefsStruct& record);

}  // namespace ZTMod
