// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The score's consequences: the bonus multiplier, extra balls, the bar for a
// high score, the loss of a ball and game over with its table entry.
#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "game/high_scores.h"
#include "game/run_control.h"
#include "media/sounds.h"
#include "sound_rule.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/dialogs/high_score_window.h"
#include "ui/main/window1.h"

using ui::playIfSoundOn;

void Window1::setbonusmultiplier(std::int64_t multiplier) {
  bonusmultiplier = multiplier;
  BonusIndicator()->refresh();
}

void Window1::setlohiscore() {
  lohiscore = game::highScoreBar(ZTMod::ps, optionnum);
}

void Window1::checkfreeball() {
  if (!game::giveExtraBall(*this)) return;
  BallsIndicator()->refresh();
  writemess(ExtraBallAdded);
  MessageArea()->refresh();
  playIfSoundOn(media::newball);
}

void Window1::dooops() {
  writemess(OopsString);
  playIfSoundOn(media::loseball);
  const game::BallLoss loss = game::loseBall(*this, ZTMod::ps);
  eraseball();

  if (!loss.gameOver) {
    serveball();
    if (game::lastBallInPlay(*this)) writemess(LastBallString);
    return;
  }

  // Game over; the game stopped with its last ball. The pause and the
  // dialogs below let the player start a new game or change a setting: what
  // they show and file is the game that ended, as it ended. Only a close
  // ends them early; the entry is then filed with the name on offer and
  // nothing more opens.
  const WaitScope scope(*this);
  const std::int64_t endedGame = gamenumber;
  writemess(GameOverString);
  playIfSoundOn(media::loseball);
  bool open = waitTicks(10, std::nullopt);
  showthecursor();

  if (loss.newHighScore) {
    // The name dialog's icon and the table shown are this game's kind.
    TheMostRecentHighSlot = loss.slot;
    if (open) {
      playIfSoundOn(media::highscore);
      talkarandomgood();
      GetHighNameWindow::instance().ShowModal();
      open = !waitsMustEnd();
    }

    game::HighScoreEntry entry = loss.entry;
    entry.name = ZTMod::ps.thedefname.Get();  // as the name dialog left it
    TheMostRecentHighScore = entry.score;
    ZTMod::TheMostRecentHighName = entry.name;
    game::fileHighScore(ZTMod::ps, loss.slot, entry);

    // On disk at once, so that no crash or failed save at close can lose it.
    App()->savetheprefs();

    if (open) {
      HiliteTheHighScoreFlag = true;
      HighScoreWindow::instance().ShowModal();
      HiliteTheHighScoreFlag = false;
    }
  } else if (open) {
    talkarandombad();
  }

  // A new game chosen meanwhile stands as it was made: the rest of the tick
  // was the ended game's.
  if (!game::sameGame(*this, endedGame)) throw GameLeft{};
}

void Window1::sortscores() {
  game::sortHighScores(ZTMod::ps, optionnum);
}
