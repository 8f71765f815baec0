// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "game/run_control.h"

namespace game {

bool firstServeDue(const GameState& s) {
  return s.numballs == s.maxballs && s.count2kflag == 0 && s.count5kflag == 0 &&
         s.count9kflag == 0 && s.count14kflag == 0 && s.count20kflag == 0 && s.count27kflag == 0 &&
         s.count35kflag == 0 && s.count44kflag == 0;
}

void clearExtraBallFlags(GameState& s) {
  s.count2kflag = 0;
  s.count5kflag = 0;
  s.count9kflag = 0;
  s.count14kflag = 0;
  s.count20kflag = 0;
  s.count27kflag = 0;
  s.count35kflag = 0;
  s.count44kflag = 0;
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

NextFiring nextFiring(const GameState& s, bool throttled) {
  if (s.goflag != 1) return {};
  if (!throttled) return {NextFiring::Kind::EveryPass, 0};
  return {NextFiring::Kind::AtTick, s.LastBallMoveTick + 1};
}

bool throttledStepDue(const GameState& s, std::int64_t now) {
  return s.LastBallMoveTick + 1 <= now;
}

}  // namespace game
