// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The control panel's panes: what each paints and what a click on it does.
// A pane that gets no picture from its accessor skips only that drawing; its
// background and frame still draw.
#include <QPointF>
#include <array>

#include "app/zt_mod.h"
#include "game/setting_changes.h"
#include "media/pictures.h"
#include "media/sounds.h"
#include "pause.h"
#include "sound_rule.h"
#include "ui/main/window1.h"

using platform::Canvas;
using platform::Graphics;
using platform::Picture;

namespace {

constexpr QRgb kFlashGrey = 0x999999;

constexpr std::array<platform::Picture (*)(), 10> kDigitPictures = {
    media::d0, media::d1, media::d2, media::d3, media::d4,
    media::d5, media::d6, media::d7, media::d8, media::d9};

// White background in a black frame; the drawing colour ends black.
void whiteCard(Window1& w, Graphics& g) {
  g.setForeColor(w.whitecolor);
  g.fillRect(0, 0, g.width(), g.height());
  g.setForeColor(w.blackcolor);
  g.drawRect(0, 0, g.width(), g.height());
}

// A frame in the colour the paint starts with, and inside it the source
// rectangle of the picture scaled to the rest of the pane.
void framedPicture(Graphics& g, const Picture& picture, int sx, int sy, int sw, int sh) {
  g.drawRect(0, 0, g.width(), g.height());
  g.drawPicture(picture, 1, 1, g.width() - 2, g.height() - 2, sx, sy, sw, sh);
}

void framedWholePicture(Graphics& g, const Picture& picture) {
  g.drawRect(0, 0, g.width(), g.height());
  g.drawPictureScaled(picture, 1, 1, g.width() - 2, g.height() - 2);
}

// One click on a step switch: the game library moves the code on and notes
// the change; the chooser applies the new code.
void stepSwitch(Window1& w, game::Setting setting, void (Window1::*choose)(std::int64_t, bool)) {
  (w.*choose)(game::stepSetting(w, ZTMod::ps, setting), true);
}

}  // namespace

// ---- Paint handlers ---------------------------------------------------------

void Window1::ControlBackgroundCanvas_Paint(Canvas&, Graphics& g) {
  framedPicture(g, media::controlbackground(), 0, 0, 358, 105);
}

void Window1::StretchableIndicator_Paint(Canvas&, Graphics& g) {
  framedPicture(g, media::zt_point25(), 0, 0, 38, 18);
}

void Window1::ColorIndicator_Paint(Canvas&, Graphics& g) {
  framedWholePicture(g, media::rainbowicon());
}

void Window1::MultiIndicator_Paint(Canvas&, Graphics& g) {
  // The face stays the same whatever the setting; the field shows it.
  framedWholePicture(g, media::MultiIndicatorPic());
}

void Window1::PaddleSizeIndicator_Paint(Canvas&, Graphics& g) {
  whiteCard(*this, g);
  g.fillRect(7, 12, 15 * ZTMod::ps.paddlechoice + 5, 10);
}

void Window1::BallSizeIndicator_Paint(Canvas&, Graphics& g) {
  whiteCard(*this, g);
  const int size = static_cast<int>(theballsize);
  g.fillOval(6, 6, size, size);
}

void Window1::MessageArea_Paint(Canvas&, Graphics& g) {
  whiteCard(*this, g);
  const int baseline = g.height() - 6;
  // A text too large for the pane, at a larger desktop font or a long
  // message, is drawn smaller, with a white pixel inside the frame all round.
  g.shrinkTextToFit(MessageText, g.width() - 4, baseline - 2, g.height() - 2 - baseline);
  const int textWidth = static_cast<int>(g.stringWidth(MessageText));
  // Centred to the half pixel.
  const double x = (g.width() - textWidth) / 2.0;
  g.drawString(MessageText, QPointF(x, baseline));
}

void Window1::ScoreIndicator_Open(Canvas&) {
  // Fetched at first use, or once the window is shown (Window1::build).
  ScoreDigitPicts = game::lazyTableFrom(kDigitPictures);
}

void Window1::ScoreIndicator_Paint(Canvas&, Graphics& g) {
  whiteCard(*this, g);
  const QString digits = QStringLiteral("%1").arg(score, 7, 10, QLatin1Char('0'));
  for (int i = 1; i <= 7; ++i) {
    const std::int64_t d = digits.at(i - 1).unicode() - u'0';
    g.drawPicture(ScoreDigitPicts(d), 22 * i - 6, 6);
  }
}

void Window1::BallsIndicator_Paint(Canvas&, Graphics& g) {
  g.setForeColor(BallsBackgroundChangeFlag ? QColor(kFlashGrey) : whitecolor);
  g.fillRect(0, 0, g.width(), g.height());
  g.setForeColor(blackcolor);
  g.drawRect(0, 0, g.width(), g.height());
  const QColor discColours[] = {redcolor, greencolor, bluecolor, cyancolor, magentacolor};
  const std::int64_t shown = numballs + (BallBeingServed ? 1 : 0);
  for (int i = 1; i <= 5; ++i) {
    if (shown < i) break;
    g.setForeColor(discColours[i - 1]);
    g.fillOval(20 * i - 16, 9, 14, 14);
    g.setForeColor(blackcolor);
    g.drawOval(20 * i - 16, 9, 14, 14);
  }
}

void Window1::SpeedIndicator_Paint(Canvas&, Graphics& g) {
  Picture picture;
  switch (ZTMod::ps.speedchoice) {
    case 1:
      picture = media::speed1();
      break;
    case 2:
      picture = media::speed2();
      break;
    case 3:
      picture = media::speed3();
      break;
    case 4:
      picture = media::speed4();
      break;
    default:
      return;
  }
  g.drawPicture(picture, 0, 0, 32, 32, 0, 0, 30, 18);
}

void Window1::DesignIndicator_Paint(Canvas&, Graphics& g) {
  whiteCard(*this, g);
  g.drawPictureScaled(DesignPictures(ZTMod::ps.designchoice), 1, 1, g.width() - 2, g.height() - 2);
}

void Window1::BonusIndicator_Paint(Canvas&, Graphics& g) {
  g.drawPictureScaled(BonusPictures(bonusmultiplier - 1), 0, 0, g.width(), g.height());
}

// ---- Mouse-down handlers ----------------------------------------------------
// A click while the game runs only pauses it; otherwise the pane acts, if it
// has an action. Every handler answers false (the click is not claimed); the
// window does not pass that answer on and keeps every click with the pane it
// lands on (see Window1::CreateControls0).

bool Window1::ControlBackgroundCanvas_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  ui::pauseIfRunning(*this);
  return false;
}

bool Window1::MessageArea_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  ui::pauseIfRunning(*this);
  return false;
}

bool Window1::ScoreIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  ui::pauseIfRunning(*this);
  return false;
}

bool Window1::BallsIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  ui::pauseIfRunning(*this);
  return false;
}

bool Window1::BonusIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  ui::pauseIfRunning(*this);
  return false;
}

bool Window1::StretchableIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  ui::pauseIfRunning(*this);
  return false;
}

bool Window1::PaddleSizeIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  if (ui::pauseIfRunning(*this)) return false;
  stepSwitch(*this, game::Setting::Paddle, &Window1::ChoosePaddleSize);
  return false;
}

bool Window1::BallSizeIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  if (ui::pauseIfRunning(*this)) return false;
  stepSwitch(*this, game::Setting::Ball, &Window1::ChooseBallSize);
  return false;
}

bool Window1::SpeedIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  if (ui::pauseIfRunning(*this)) return false;
  stepSwitch(*this, game::Setting::Speed, &Window1::ChooseSpeed);
  return false;
}

bool Window1::ColorIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  if (ui::pauseIfRunning(*this)) return false;
  docolorchange();
  GameArea()->invalidate();
  return false;
}

bool Window1::MultiIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  if (ui::pauseIfRunning(*this)) return false;
  ZTMod::ps.multicolorflag = ZTMod::ps.multicolorflag ? 0 : 1;
  GameArea()->invalidate();
  ui::playIfSoundOn(media::multisound);
  return false;
}

bool Window1::DesignIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  if (ui::pauseIfRunning(*this)) return false;
  dodesignchange();
  return false;
}
