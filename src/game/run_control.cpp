// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "game/run_control.h"

#include "game/high_scores.h"

namespace game {

bool isRunning(const GameState& s) {
  // Only goflag 1 counts as running here, while clickInGameArea pauses on any non-zero goflag.
  return s.goflag == 1;
}

bool isOver(const GameState& s) {
  // numballs reaches -1 only when a ball is lost with the reserve already at 0.
  return s.numballs == -1;
}

ClickOutcome clickInGameArea(GameState& s) {
  if (s.goflag != 0) {
    stopRunning(s);
    return ClickOutcome::Paused;
  }
  // After the last ball only a new game leaves there.
  if (isOver(s)) return ClickOutcome::Ignored;
  s.goflag = 1;
  return ClickOutcome::Running;
}

bool pauseIfRunning(GameState& s) {
  if (!isRunning(s)) return false;
  stopRunning(s);
  return true;
}

void stopRunning(GameState& s) {
  s.goflag = 0;
}

bool firstServeDue(const GameState& s) {
  // An earned extra ball could bring numballs back to maxballs, hence the flag check. For example,
  // maxballs 3 gives numballs 3 before the first serve and 2 after it.
  if (s.numballs != s.maxballs) return false;
  for (const ExtraBallRow& row : kExtraBallRows) {
    if (s.*row.given != 0) return false;
  }
  return true;
}

bool takeFirstServe(GameState& s) {
  if (!firstServeDue(s)) return false;
  s.numballs -= 1;
  return true;
}

void clearExtraBallFlags(GameState& s) {
  for (const ExtraBallRow& row : kExtraBallRows) s.*row.given = 0;
}

void clearChangeFlags(GameState& s) {
  s.ballchangeflag = false;
  s.paddlechangeflag = false;
  s.speedchangeflag = false;
}

std::int64_t optionnumFor(std::int64_t paddles) {
  if (paddles == 2) return kTwoPaddleSlot;
  if (paddles == 4) return kFourPaddleSlot;
  return kOnePaddleSlot;
}

void startNewGame(GameState& s, std::int64_t paddles) {
  s.gamenumber += 1;
  s.optionnum = optionnumFor(paddles);
  s.score = 0;
  // The refilled reserve makes firstServeDue hold again until the first serve.
  s.numballs = s.maxballs;
  s.paniccounter = 0;
  s.completedlevelscounter = 0;
  clearExtraBallFlags(s);
  clearChangeFlags(s);
  s.pelloriasoundresourceindex = 0;
  s.bonusmultiplier = 1;
}

BallLoss loseBall(GameState& s, const ZTMod::ThePrefsStruct& record) {
  // For example, numballs 0 (the last ball in play) becomes -1 and the game ends, while 2 becomes
  // 1 and the default BallLoss is returned.
  s.numballs -= 1;
  s.paniccounter = 0;  // the next ball may use the panic key again
  BallLoss loss;
  if (!isOver(s)) return loss;
  loss.gameOver = true;
  // The game stops before the entry is built, so a click during the game-over pause finds isOver
  // true and is ignored.
  stopRunning(s);
  loss.newHighScore = isNewHighScore(s.lohiscore, s.score);
  loss.slot = s.optionnum;
  loss.entry = highScoreEntry(s, record, s.score);
  return loss;
}

bool lastBallInPlay(const GameState& s) {
  return isRunning(s) && s.numballs == 0;
}

NextFiring nextFiring(const GameState& s, bool throttled, const StepWait* waiting) {
  if (waiting) {
    // While steps wait, their wait alone decides the firing, and a running game gets no firings of
    // its own.
    switch (waiting->what) {
      case StepWait::For::Tick:
        return {NextFiring::Kind::AtTick, waiting->tick};
      case StepWait::For::Play:
        return isRunning(s) ? NextFiring{NextFiring::Kind::AtOnce, 0} : NextFiring{};
      case StepWait::For::Signal:
        return waiting->signalled ? NextFiring{NextFiring::Kind::AtOnce, 0} : NextFiring{};
      case StepWait::For::Nothing:
        return {};
    }
  }
  if (!isRunning(s)) return {};
  if (!throttled) return {NextFiring::Kind::EveryPass, 0};
  // Throttled play steps once per tick after the last step, the same test throttledStepDue makes.
  return {NextFiring::Kind::AtTick, s.LastBallMoveTick + 1};
}

bool throttledStepDue(const GameState& s, std::int64_t now) {
  // For example, a last step at tick 40 makes a step due at tick 41 or any later tick.
  return s.LastBallMoveTick + 1 <= now;
}

}  // namespace game
