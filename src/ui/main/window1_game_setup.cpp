// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The engine's one-time set-up and its small helpers: the random draw, the
// yes/no/cancel question, the random brick colours and the timer's start.
#include <QRgb>
#include <array>

#include "app/prefs_record.h"
#include "game/brick_kinds.h"
#include "game/field_layout.h"
#include "media/pictures.h"
#include "media/sounds.h"
#include "platform/alerts.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "ui/main/window1.h"

namespace {

// Palette entries 8..24; entries 0..7 are the window's named colours.
constexpr std::array<QRgb, 17> kPaletteTail = {
    0xFF9999, 0xCC99CC, 0x99FFFF, 0x99FF99, 0x999933, 0xFFCC33, 0xFF9900, 0xFFFF99, 0x33CC99,
    0xCCCCCC, 0x999999, 0x00CC33, 0x6699CC, 0xFF6699, 0x66FF33, 0xCC6666, 0xFF6666,
};
static_assert(8 + kPaletteTail.size() - 1 == ZTMod::kLastColorIndex);

using PictureAccessor = platform::Picture (*)();
using SoundAccessor = platform::SoundRef (*)();

// Design pictures by design number; 0 is the random design.
constexpr std::array<PictureAccessor, 14> kDesignPictures = {
    media::DesignRandom, media::Design1,  media::Design2,  media::Design3,  media::Design4,
    media::Design5,      media::Design6,  media::Design7,  media::Design8,  media::Design9,
    media::Design10,     media::Design11, media::Design12, media::Design13,
};

// Bonus pictures by multiplier - 1.
constexpr std::array<PictureAccessor, 10> kBonusPictures = {
    media::bonus1, media::bonus2, media::bonus3, media::bonus4, media::bonus5,
    media::bonus6, media::bonus7, media::bonus8, media::bonus9, media::bonus10,
};

// The plain-brick sounds' accessors, by sound index.
constexpr std::array<SoundAccessor, 44> kPlainBrickSoundAccessors = {
    media::s1,  media::s2,  media::s3,  media::s4,  media::s5,  media::s6,  media::s7,  media::s8,
    media::s9,  media::s10, media::s11, media::s12, media::s13, media::s14, media::s15, media::s16,
    media::s17, media::s18, media::s19, media::s20, media::s21, media::s22, media::s23, media::s24,
    media::s25, media::s26, media::s27, media::s28, media::s29, media::s30, media::s31, media::s32,
    media::s33, media::s34, media::s35, media::s36, media::s37, media::s38, media::s39, media::s40,
    media::s41, media::s42, media::s43, media::s44,
};
static_assert(kPlainBrickSoundAccessors.size() == game::kinds::kPlainBrickSoundCount);

}  // namespace

void Window1::initializestuff() {
  // The palette.
  const QColor named[] = {blackcolor, whitecolor, redcolor,     greencolor,
                          bluecolor,  cyancolor,  magentacolor, yellowcolor};
  std::int64_t index = 0;
  for (const QColor& c : named) thecolors(index++) = c;
  for (QRgb rgb : kPaletteTail) thecolors(index++) = QColor(rgb);

  // The default phrase tables are constants from program start: nothing to do.

  TotalBricks = 100;

  // Fresh rectangles; their bounds are set when a field, paddle or ball is laid out.
  for (int row = 0; row < game::designs::kRows; ++row) {
    for (int column = 0; column < game::designs::kColumns; ++column) BrickRect(row, column) = {};
  }
  BottomPaddleRect = {};
  TopPaddleRect = {};
  LeftPaddleRect = {};
  RightPaddleRect = {};
  BallRect = {};

  // Each entry is fetched at its first use; the window fetches the sounds
  // once it is shown (Window1::build), so that no brick hit waits for a
  // file. The pictures are decoded when their pane first shows them. A
  // missing item leaves its entry empty.
  DesignPictures = game::lazyTableFrom(kDesignPictures);
  BonusPictures = game::lazyTableFrom(kBonusPictures);
  PelloriaSounds = game::lazyTableFrom(kPlainBrickSoundAccessors);

  platform::TimerControl* timer = MyTimer();
  timer->setEnabled(false);
  timer->setMode(platform::TimerControl::Multiple);
  timer->setPeriod(0);

  numballs = maxballs;
  theglobrand = std::make_unique<platform::RandomGenerator>();
  setrandomcolors();
}

std::int64_t Window1::getrandomnumber(std::int64_t lo, std::int64_t hi) {
  if (!theglobrand) throw platform::NilObjectException("the random generator is not made yet");
  return theglobrand->inRange(lo, hi);
}

game::DrawNumber Window1::randomDraw() {
  return [this](std::int64_t lo, std::int64_t hi) { return getrandomnumber(lo, hi); };
}

bool Window1::yesnocancel(const QString& question) {
  return platform::alerts().askYesNoCancel(question) == platform::Answer::Yes;
}

void Window1::setrandomcolors() {
  for (int row = 0; row < game::designs::kRows; ++row) {
    for (int column = 0; column < game::designs::kColumns; ++column) {
      RandomColors(row, column) = getrandomnumber(0, ZTMod::kLastColorIndex);
    }
  }
}

void Window1::StartTheTimer() {
  MyTimer()->setEnabled(true);
}
