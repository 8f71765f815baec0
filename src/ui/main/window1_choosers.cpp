// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Applying a chosen setting: sizes, speed, colours, design, the menus' check
// marks, and the stored preferences at start-up.
#include <QRect>
#include <array>

#include "app/zt_mod.h"
#include "game/color_scheme.h"
#include "game/design_choice.h"
#include "game/run_control.h"
#include "game/setting_sizes.h"
#include "media/sounds.h"
#include "sound_rule.h"
#include "ui/main/window1.h"

namespace {

using ItemAccessor = QAction* (Window1::*)() const;
using Items = std::array<ItemAccessor, 4>;

// The items of one menu for the codes 1..4, in menu order.
constexpr Items kBallItems = {&Window1::BallTiny, &Window1::BallSmall, &Window1::BallLarge,
                              &Window1::BallHuge};
constexpr Items kPaddleItems = {&Window1::PaddleTiny, &Window1::PaddleSmall, &Window1::PaddleLarge,
                                &Window1::PaddleHuge};
constexpr Items kSpeedItems = {&Window1::SpeedSlower, &Window1::SpeedSlow, &Window1::SpeedFast,
                               &Window1::SpeedFaster};

// Moves the menu's check mark to the item of the code and stores the code.
// A code outside 1..4 checks nothing and leaves the stored code as it is.
void markChoice(Window1& w, const Items& items, std::int64_t code, std::int32_t& stored) {
  for (ItemAccessor item : items) (w.*item)()->setChecked(false);
  if (code < 1 || code > 4) return;
  (w.*items[static_cast<std::size_t>(code - 1)])()->setChecked(true);
  stored = static_cast<std::int32_t>(code);
}

}  // namespace

void Window1::ChooseBallSize(std::int64_t code, bool interactive) {
  markChoice(*this, kBallItems, code, ZTMod::ps.ballchoice);
  theballsize = game::ballSizeFor(ZTMod::ps.ballchoice);
  BallSizeIndicator()->refresh();
  if (interactive) ui::playIfSoundOn(media::ballchange);
  if (interactive) GameArea()->refresh();
}

void Window1::ChoosePaddleSize(std::int64_t code, bool interactive) {
  markChoice(*this, kPaddleItems, code, ZTMod::ps.paddlechoice);
  thepaddlesize = game::paddleSizeFor(ZTMod::ps.paddlechoice);
  PaddleSizeIndicator()->refresh();
  if (interactive) ui::playIfSoundOn(media::paddlechange);
  if (interactive) GameArea()->refresh();
}

void Window1::ChooseSpeed(std::int64_t code, bool interactive) {
  platform::Canvas* pane = SpeedIndicator();
  const int width = pane->width();
  const int height = pane->height();
  markChoice(*this, kSpeedItems, code, ZTMod::ps.speedchoice);
  pane->invalidate(0, 0, width, height);
  // The ball reads the speed at its next step; the field needs no repaint.
  if (interactive) ui::playIfSoundOn(media::speedchange);
}

void Window1::docolorchange() {
  game::drawColorScheme(ZTMod::ps, randomDraw());
  ui::playIfSoundOn(media::colorchange);
}

void Window1::dodesignchange() {
  game::stepDesign(ZTMod::ps);
  chooserandomdesign();
  initbricks(false);
  ui::playIfSoundOn(media::columnchange);
  DesignIndicator()->refresh();
  GameArea()->refresh();
}

void Window1::updatethemenus() {
  const ZTMod::ThePrefsStruct& ps = ZTMod::ps;
  ChooseBallSize(ps.ballchoice, false);
  ChoosePaddleSize(ps.paddlechoice, false);
  ChooseSpeed(ps.speedchoice, false);

  SoundSoundOffOn()->setChecked(false);
  if (ps.soundon) SoundSoundOffOn()->setChecked(true);

  // The New Game items by game-kind slot.
  QAction* const kindItems[] = {FileNew1PaddleGame(), FileNew2PaddleGame(), FileNew4PaddleGame()};
  for (QAction* item : kindItems) item->setChecked(false);
  // Any other number of paddles checks none and leaves the slot as it is.
  if (ps.numpaddles == 1 || ps.numpaddles == 2 || ps.numpaddles == 4) {
    optionnum = game::optionnumFor(ps.numpaddles);
    kindItems[optionnum]->setChecked(true);
  }
}

void Window1::postprefs() {
  const ZTMod::ThePrefsStruct& ps = ZTMod::ps;
  optionnum = game::optionnumFor(ps.numpaddles);
  theballsize = game::ballSizeFor(ps.ballchoice);
  thepaddlesize = game::paddleSizeFor(ps.paddlechoice);
  chooserandomdesign();
  // Stored on another screen, or at another scale, the bounds may not fit
  // this one: the window lands within its free area.
  placeOnScreen(QRect(ps.windowleft, ps.windowtop, ps.windowwidth, ps.windowheight));
  // The panes show the values just applied from here on, the new game's
  // animation included: the design and the game kind have no chooser here
  // that would repaint their panes.
  ControlBackgroundCanvas()->invalidate();
  // The menus show the settings from the start, before any menu opens.
  updatethemenus();
  donewgame(ps.numpaddles);
}
