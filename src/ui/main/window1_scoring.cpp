// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The score's consequences: the bonus multiplier, extra balls, the bar for a
// high score, the loss of a ball and game over with its table entry.
#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "game/high_scores.h"
#include "game/sound_rule.h"
#include "media/sounds.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/dialogs/high_score_window.h"
#include "ui/main/window1.h"

using game::playIfSoundOn;

void Window1::setbonusmultiplier(std::int64_t multiplier) {
  bonusmultiplier = multiplier;
  BonusIndicator()->refresh();
}

void Window1::setlohiscore() {
  lohiscore = ZTMod::ps.highscore.Get(game::highScoreIndex(optionnum, game::kRanksPerKind));
}

void Window1::checkfreeball() {
  std::int64_t game::GameState::*given = game::dueExtraBall(*this);
  if (!given) return;
  numballs += 1;
  BallsIndicator()->refresh();
  writemess(ExtraBallAdded);
  MessageArea()->refresh();
  playIfSoundOn(media::newball);
  this->*given = 1;
}

void Window1::dooops() {
  writemess(OopsString);
  playIfSoundOn(media::loseball);
  numballs -= 1;
  paniccounter = 0;  // the next ball may use the panic key again
  eraseball();

  if (numballs != -1) {
    serveball();
    if (goflag == 1 && numballs == 0) writemess(LastBallString);
    return;
  }

  // Game over. The waits and dialogs below let the player start a new game,
  // which resets these; the entry must be judged and filed as this game ended.
  const std::int32_t finalScore = score;
  const std::int64_t bar = lohiscore;
  const std::int64_t slot = optionnum;

  writemess(GameOverString);
  playIfSoundOn(media::loseball);
  delay(10);
  goflag = 0;
  showthecursor();

  if (!game::isNewHighScore(bar, finalScore)) {
    talkarandombad();
    return;
  }
  playIfSoundOn(media::highscore);
  talkarandomgood();
  GetHighNameWindow::instance().ShowModal();

  TheMostRecentHighScore = finalScore;
  const game::HighScoreEntry entry = game::highScoreEntry(*this, ZTMod::ps, finalScore);
  ZTMod::TheMostRecentHighName = entry.name;
  game::fileHighScore(ZTMod::ps, slot, entry);

  // On disk at once, so that no crash or failed save at close can lose it.
  App()->savetheprefs();

  HiliteTheHighScoreFlag = true;
  HighScoreWindow::instance().ShowModal();
  HiliteTheHighScoreFlag = false;
}

void Window1::sortscores() {
  game::sortHighScores(ZTMod::ps, optionnum);
}
