// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "app/prefs_rules.h"

#include "app/zt_mod.h"

namespace ZTMod {
namespace {

// Both bounds are inclusive.
bool inRange(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

// Any other byte, such as 2 read from a file, fails.
bool isFlag(PrefsBool value) {
  return value == 0 || value == 1;
}

}  // namespace

// Every value set here passes isValid: version 200, choices 3 within 1..4, colours within 0..24,
// one paddle, design 1, 25 phrases of each kind, and window 5, 50, 700×580 within its bounds.
void setDefaults(ThePrefsStruct& record) {
  record.prefsversion = 200;
  record.ballchoice = 3;
  record.paddlechoice = 3;
  record.speedchoice = 3;
  // true is stored as the byte 1.
  record.soundon = true;
  record.ballcolorindex = 0;
  record.paddlecolorindex = 0;
  record.pelloriacolorindex = 2;
  record.backgroundcolorindex = 5;
  record.numpaddles = 1;
  record.multicolorflag = true;
  record.designchoice = 1;
  record.numwinphrases = 25;
  record.numlosephrases = 25;
  // Slots 25..49 keep whatever the player or the last file left there.
  for (int i = 0; i < kDefaultPhraseCount; ++i) record.winphrases.Set(i, defgoodones[i]);
  for (int i = 0; i < kDefaultPhraseCount; ++i) record.losephrases.Set(i, defbadones[i]);
  record.thedeflocation.Set(QString());
  record.thedefname.Set(QString());
  record.reserved1 = 0;
  // All 30 entries are cleared, so indices 0..29 reach every Set call within range.
  for (int i = 0; i < ThePrefsStruct::kHighScoreEntries; ++i) clearHighScoreEntry(record, i);
  record.throttled = true;
  record.windowleft = kDefaultWindowLeft;
  record.windowtop = kDefaultWindowTop;
  record.windowwidth = kDefaultWindowWidth;
  record.windowheight = kDefaultWindowHeight;
}

// An out-of-range index throws at the first Set, before any of the five arrays is changed.
void clearHighScoreEntry(ThePrefsStruct& record, std::int32_t index) {
  record.highscore.Set(index, 0);
  record.highballchoice.Set(index, 0);
  record.highpaddlechoice.Set(index, 0);
  record.highspeedchoice.Set(index, 0);
  record.highname.Set(index, QString());
}

bool isValid(const ThePrefsStruct& record) {
  // Uses &= rather than returning early, so every field is checked; the result is the same, and
  // Get with 0..29 never throws.
  bool ok = true;
  ok &= record.prefsversion == 200;
  ok &= inRange(record.ballchoice, 1, 4);
  ok &= inRange(record.paddlechoice, 1, 4);
  ok &= inRange(record.speedchoice, 1, 4);
  ok &= isFlag(record.soundon);
  ok &= inRange(record.ballcolorindex, 0, kLastColorIndex);
  ok &= inRange(record.paddlecolorindex, 0, kLastColorIndex);
  ok &= inRange(record.pelloriacolorindex, 0, kLastColorIndex);
  ok &= inRange(record.backgroundcolorindex, 0, kLastColorIndex);
  ok &= record.numpaddles == 1 || record.numpaddles == 2 || record.numpaddles == 4;
  ok &= isFlag(record.multicolorflag);
  ok &= inRange(record.designchoice, 0, 13);
  ok &= inRange(record.numwinphrases, 1, 50);
  ok &= inRange(record.numlosephrases, 1, 50);
  for (int i = 0; i < ThePrefsStruct::kHighScoreEntries; ++i) {
    ok &= inRange(record.highscore.Get(i), 0, ThePrefsStruct::kScoreCeiling);
    ok &= inRange(record.highballchoice.Get(i), 0, 4);
    ok &= inRange(record.highpaddlechoice.Get(i), 0, 4);
    ok &= inRange(record.highspeedchoice.Get(i), 0, 4);
  }
  ok &= isFlag(record.throttled);
  // Position fields accept 0, but the size fields need at least 400 wide and 500 high.
  ok &= inRange(record.windowtop, 0, kWindowPositionMax);
  ok &= inRange(record.windowleft, 0, kWindowPositionMax);
  ok &= inRange(record.windowwidth, kWindowMinWidth, kWindowSizeMax);
  ok &= inRange(record.windowheight, kWindowMinHeight, kWindowSizeMax);
  return ok;
}

}  // namespace ZTMod
