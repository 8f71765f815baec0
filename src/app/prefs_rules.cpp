/*
 * Gives the preferences record its default values and checks every numeric and flag field against
 * its allowed range. setDefaults writes fixed values into the fields it names, and isValid tests
 * those fields one by one, combining all the results so that a single call reports any number of
 * bad fields. The application calls setDefaults, lays the file's bytes over the record and then
 * runs isValid, going back to the defaults when the check fails. Names, phrases, thedeflocation,
 * thedefname and reserved1 are written by setDefaults but never tested by isValid.
 */
#include "app/prefs_rules.h"

#include "app/zt_mod.h"

namespace ZTMod {
namespace {

// Inclusive at both ends: inRange(4, 1, 4) is true and inRange(0, 1, 4) is false.
bool inRange(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

// Only 0 and 1 pass, so a stored 2 in a flag field fails the check even though it would read as
// true.
bool isFlag(PrefsBool value) {
  return value == 0 || value == 1;
}

}  // namespace

// The 30 high-score rows are zeroed and their names emptied, so going back to the defaults also
// wipes the scores.
void setDefaults(ThePrefsStruct& ps) {
  ps.prefsversion = 200;
  ps.ballchoice = 3;
  ps.paddlechoice = 3;
  ps.speedchoice = 3;
  ps.soundon = true;
  ps.ballcolorindex = 0;
  ps.paddlecolorindex = 0;
  ps.pelloriacolorindex = 2;
  ps.backgroundcolorindex = 5;
  ps.numpaddles = 1;
  ps.multicolorflag = true;
  ps.designchoice = 1;
  ps.numwinphrases = 25;
  ps.numlosephrases = 25;
  // Slots 25..49 keep whatever the player or the last file left there.
  for (int i = 0; i < kDefaultPhraseCount; ++i) ps.winphrases.Set(i, defgoodones[i]);
  for (int i = 0; i < kDefaultPhraseCount; ++i) ps.losephrases.Set(i, defbadones[i]);
  ps.thedeflocation.Set(QString());
  ps.thedefname.Set(QString());
  ps.reserved1 = 0;
  for (int i = 0; i < 30; ++i) {
    ps.highscore.Set(i, 0);
    ps.highballchoice.Set(i, 0);
    ps.highpaddlechoice.Set(i, 0);
    ps.highspeedchoice.Set(i, 0);
    ps.highname.Set(i, QString());
  }
  ps.throttled = true;
  ps.windowleft = 5;
  ps.windowtop = 50;
  ps.windowwidth = 700;
  ps.windowheight = 580;
}

// Uses &= instead of returning early, so every field is tested and the result is false when any
// one of them is out of range.
bool isValid(const ThePrefsStruct& ps) {
  bool ok = true;
  ok &= ps.prefsversion == 200;
  ok &= inRange(ps.ballchoice, 1, 4);
  ok &= inRange(ps.paddlechoice, 1, 4);
  ok &= inRange(ps.speedchoice, 1, 4);
  ok &= isFlag(ps.soundon);
  ok &= inRange(ps.ballcolorindex, 0, 24);
  ok &= inRange(ps.paddlecolorindex, 0, 24);
  ok &= inRange(ps.pelloriacolorindex, 0, 24);
  ok &= inRange(ps.backgroundcolorindex, 0, 24);
  // Only the counts 1, 2 and 4 pass, matching the File menu's three new-game items; 3 fails.
  ok &= ps.numpaddles == 1 || ps.numpaddles == 2 || ps.numpaddles == 4;
  ok &= isFlag(ps.multicolorflag);
  ok &= inRange(ps.designchoice, 0, 13);
  ok &= inRange(ps.numwinphrases, 1, 50);
  ok &= inRange(ps.numlosephrases, 1, 50);
  // A row left all zero by setDefaults passes, because 0 is allowed for the choices here but not
  // in ballchoice's 1..4.
  for (int i = 0; i < 30; ++i) {
    ok &= inRange(ps.highscore.Get(i), 0, ThePrefsStruct::kScoreCeiling);
    ok &= inRange(ps.highballchoice.Get(i), 0, 4);
    ok &= inRange(ps.highpaddlechoice.Get(i), 0, 4);
    ok &= inRange(ps.highspeedchoice.Get(i), 0, 4);
  }
  ok &= isFlag(ps.throttled);
  ok &= inRange(ps.windowtop, 0, kWindowPositionMax);
  ok &= inRange(ps.windowleft, 0, kWindowPositionMax);
  ok &= inRange(ps.windowwidth, kWindowMinWidth, kWindowSizeMax);
  ok &= inRange(ps.windowheight, kWindowMinHeight, kWindowSizeMax);
  return ok;
}

}  // namespace ZTMod
