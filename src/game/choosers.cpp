// Applying a chosen setting: sizes, speed, colours, design, the menus' check
// marks, and the stored preferences at start-up.
#include <array>

#include "app/zt_mod.h"
#include "game/sound_rule.h"
#include "media/sounds.h"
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
  theballsize = 4 * std::int64_t{ZTMod::ps.ballchoice} + 4;
  BallSizeIndicator()->refresh();
  if (interactive) game::playIfSoundOn(ballchange);
  if (interactive) GameArea()->refresh();
}

void Window1::ChoosePaddleSize(std::int64_t code, bool interactive) {
  markChoice(*this, kPaddleItems, code, ZTMod::ps.paddlechoice);
  thepaddlesize = 35 * std::int64_t{ZTMod::ps.paddlechoice};
  PaddleSizeIndicator()->refresh();
  if (interactive) game::playIfSoundOn(paddlechange);
  if (interactive) GameArea()->refresh();
}

void Window1::ChooseSpeed(std::int64_t code, bool interactive) {
  platform::Canvas* pane = SpeedIndicator();
  const int width = pane->width();
  const int height = pane->height();
  markChoice(*this, kSpeedItems, code, ZTMod::ps.speedchoice);
  pane->invalidate(0, 0, width, height);
  // The ball reads the speed at its next step; the field needs no repaint.
  if (interactive) game::playIfSoundOn(speedchange);
}

void Window1::docolorchange() {
  ZTMod::ThePrefsStruct& ps = ZTMod::ps;
  // Ball, paddles and bricks may share a colour; none may vanish into the
  // background.
  do {
    ps.ballcolorindex = static_cast<std::int32_t>(getrandomnumber(0, 24));
    ps.paddlecolorindex = static_cast<std::int32_t>(getrandomnumber(0, 24));
    ps.backgroundcolorindex = static_cast<std::int32_t>(getrandomnumber(0, 24));
    ps.pelloriacolorindex = static_cast<std::int32_t>(getrandomnumber(0, 24));
  } while (ps.ballcolorindex == ps.backgroundcolorindex ||
           ps.paddlecolorindex == ps.backgroundcolorindex ||
           ps.pelloriacolorindex == ps.backgroundcolorindex);
  game::playIfSoundOn(colorchange);
}

void Window1::dodesignchange() {
  // 1, 2, ..., 13, then 0 (a random design), then 1 again.
  ZTMod::ps.designchoice += 1;
  if (ZTMod::ps.designchoice >= 14) ZTMod::ps.designchoice = 0;
  chooserandomdesign();
  initbricks(false);
  game::playIfSoundOn(columnchange);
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

  FileNew1PaddleGame()->setChecked(false);
  FileNew2PaddleGame()->setChecked(false);
  FileNew4PaddleGame()->setChecked(false);
  if (ps.numpaddles == 1) {
    FileNew1PaddleGame()->setChecked(true);
    optionnum = 0;
  } else if (ps.numpaddles == 2) {
    FileNew2PaddleGame()->setChecked(true);
    optionnum = 1;
  } else if (ps.numpaddles == 4) {
    FileNew4PaddleGame()->setChecked(true);
    optionnum = 2;
  }
}

void Window1::postprefs() {
  const ZTMod::ThePrefsStruct& ps = ZTMod::ps;
  optionnum = 0;
  if (ps.numpaddles == 2) optionnum = 1;
  if (ps.numpaddles == 4) optionnum = 2;
  theballsize = 4 * std::int64_t{ps.ballchoice} + 4;
  thepaddlesize = 35 * std::int64_t{ps.paddlechoice};
  chooserandomdesign();
  setLeft(ps.windowleft);
  setTop(ps.windowtop);
  setWidth(ps.windowwidth);
  setHeight(ps.windowheight);
  donewgame(ps.numpaddles);
}
