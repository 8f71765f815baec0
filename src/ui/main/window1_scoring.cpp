// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The score's consequences: the bonus multiplier, extra balls, the bar for a
// high score, the loss of a ball and game over with its table entry.
#include <utility>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "game/high_scores.h"
#include "game/run_control.h"
#include "media/sounds.h"
#include "platform/account.h"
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

game::Steps Window1::dooops() {
  writemess(OopsString);
  playIfSoundOn(media::loseball);
  const game::BallLoss loss = game::loseBall(*this, ZTMod::ps);
  eraseball();

  if (!loss.gameOver) {
    co_await serveball();
    if (game::lastBallInPlay(*this)) writemess(LastBallString);
    co_return;
  }
  // The game stopped with its last ball. Its game-over steps are its own: a
  // new game chosen during them does not end them.
  gameOverSteps_.start(gameOverSteps(loss));
  scheduleTick();
}

game::Steps Window1::gameOverSteps(game::BallLoss loss) {
  // A close from here on files the entry; the name dialog's OK files it
  // otherwise.
  if (loss.newHighScore) endedEntry_ = EndedEntry{loss.slot, loss.entry};
  writemess(GameOverString);
  playIfSoundOn(media::loseball);
  co_await delay(10);
  showthecursor();

  if (!loss.newHighScore) {
    talkarandombad();
    co_return;
  }
  // The name dialog's icon and the table shown are this game's kind, as it
  // ended, whatever game was chosen since.
  TheMostRecentHighSlot = loss.slot;
  playIfSoundOn(media::highscore);
  talkarandomgood();
  co_await UntilClosed(*this, GetHighNameWindow::instance());
  fileEndedEntry(ZTMod::ps.thedefname.Get());  // as the name dialog left it
  // On disk at once, so that no crash or failed save at close can lose it.
  App()->savetheprefs();

  HiliteTheHighScoreFlag = true;
  co_await UntilClosed(*this, HighScoreWindow::instance());
  HiliteTheHighScoreFlag = false;
}

void Window1::fileEndedEntry(const QString& name) {
  EndedEntry ended = *std::exchange(endedEntry_, std::nullopt);
  ended.entry.name = name;
  TheMostRecentHighScore = ended.entry.score;
  ZTMod::TheMostRecentHighName = name;
  game::fileHighScore(ZTMod::ps, ended.slot, ended.entry);
}

QString Window1::nameAtClose() const {
  if (const GetHighNameWindow* dialog = GetHighNameWindow::openInstance()) {
    const QString typed = dialog->NameText()->text();
    if (GetHighNameWindow::checkhightext(typed)) return typed;
  }
  const QString offered = ZTMod::ps.thedefname.Get();
  if (GetHighNameWindow::checkhightext(offered)) return offered;
  const QString account = GetHighNameWindow::acceptableName(platform::accountName());
  return account.isEmpty() ? QStringLiteral("Player") : account;
}

Window1::UntilClosed::UntilClosed(Window1& window, QDialog& dialog)
    : window_(window), dialog_(&dialog) {}

Window1::UntilClosed::~UntilClosed() {
  QObject::disconnect(closed_);
}

void Window1::UntilClosed::await_suspend(std::coroutine_handle<game::Steps::promise_type> frame) {
  game::Sequence& steps = *frame.promise().sequence;
  steps.suspend(frame, {game::StepWait::For::Signal, 0, false});
  // Steps ended while they ran open nothing more.
  if (steps.ending()) return;
  closed_ = platform::connectHandler(dialog_.data(), &QDialog::finished, &window_, [&steps, this] {
    steps.signal();
    window_.scheduleTick();
  });
  dialogs::showModalWithoutWaiting(*dialog_);
}

void Window1::sortscores() {
  game::sortHighScores(ZTMod::ps, optionnum);
}
