// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The one drawing of the playing field: every paint draws the whole area
// from the game state, frame, background, paddles, bricks and ball, and Qt
// keeps the pixels inside the parts asked for. Motion asks for the parts it
// changed only, and bricks outside those parts are not drawn at all.
#include <array>

#include "app/zt_mod.h"
#include "game/brick_kinds.h"
#include "game/field_layout.h"
#include "game/motion_math.h"
#include "game/run_control.h"
#include "media/pictures.h"
#include "ui/main/window1.h"

namespace designs = game::designs;

namespace {

using PictureAccessor = platform::Picture (*)();

// Faces of the special kinds 1..12; a bonus brick of kind k shows the bonus
// picture numbered k - 2.
constexpr std::array<PictureAccessor, 12> kFaces = {
    media::zt_point5, media::zt_point25, media::zt_soundchanger, media::bonus2,
    media::bonus3,    media::bonus4,     media::bonus5,          media::bonus6,
    media::bonus7,    media::bonus8,     media::bonus9,          media::bonus10,
};

// The ball is a smoothed disc: its edge may tint one pixel around its square.
constexpr int kBallEdge = 1;

int px(std::int64_t v) {
  return static_cast<int>(v);
}

void fill(platform::Graphics& g, const game::GameRect& r) {
  g.fillRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

void fillInset(platform::Graphics& g, const game::GameRect& r) {
  g.fillRect(px(r.left + 1), px(r.top + 1), px(r.width - 2), px(r.height - 2));
}

void outline(platform::Graphics& g, const game::GameRect& r) {
  g.drawRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

}  // namespace

void Window1::GameArea_Paint(platform::Canvas& c, platform::Graphics& g) {
  g.setForeColor(blackcolor);
  const std::int64_t width = c.width();
  const std::int64_t height = c.height();
  g.drawRect(0, 0, px(width), px(height));
  const QColor background = thecolors(ZTMod::ps.backgroundcolorindex);
  g.setForeColor(background);
  g.fillRect(1, 1, px(width - 2), px(height - 2));
  g.setForeColor(blackcolor);

  const bool changed = width != oldw || height != oldh;
  if (changed) {
    oldw = width;
    oldh = height;
  }
  // A new size while the game stands still: paddles and ball start again.
  const bool restart = !game::isRunning(*this) && changed;
  if (restart) {
    initpaddle();
    MovePaddle();
  }

  g.setForeColor(thecolors(ZTMod::ps.paddlecolorindex));
  for (int i = 0; i < game::paddlesShown(optionnum); ++i) fill(g, this->*game::kPaddleRects[i]);

  g.setForeColor(blackcolor);
  initbricks(false);
  const bool multicoloured = ZTMod::ps.multicolorflag;
  const QColor brickColour = thecolors(ZTMod::ps.pelloriacolorindex);
  for (int row = 0; row < designs::kRows; ++row) {
    for (int column = 0; column < designs::kColumns; ++column) {
      const game::GameRect& r = BrickRect(row, column);
      // A ball step asks for a few small squares: most bricks lie outside.
      if (!g.reaches(px(r.left), px(r.top), px(r.width), px(r.height))) continue;
      if (BrickHit(row, column) != 0) {
        g.setForeColor(background);
        fillInset(g, r);
      } else if (BrickType(row, column) != game::kinds::kPlain) {
        drawsinglebrickpict(g, column, row);
      } else {
        g.setForeColor(blackcolor);
        outline(g, r);
        g.setForeColor(multicoloured ? thecolors(RandomColors(row, column)) : brickColour);
        fillInset(g, r);
      }
    }
  }

  g.setForeColor(blackcolor);
  if (restart) initball();
  g.setForeColor(thecolors(ZTMod::ps.ballcolorindex));
  g.fillOval(px(BallRect.left), px(BallRect.top), px(BallRect.width), px(BallRect.height));
}

void Window1::GameArea_Resize(platform::Canvas& c) {
  // Before any ball step or paint on the new size: no ball runs on below a
  // paddle left on the old line, or outside a smaller area.
  game::fitToArea(*this, c.width(), c.height());
}

void Window1::drawsinglebrickpict(platform::Graphics& g, std::int64_t column, std::int64_t row) {
  g.setForeColor(blackcolor);
  const game::GameRect& r = BrickRect(row, column);
  const std::int64_t kind = BrickType(row, column);
  // A face whose file is missing is simply not drawn; the outline still is.
  if (kind >= 1 && kind <= game::kinds::kLastBonus) {
    g.drawPictureScaled(kFaces[static_cast<std::size_t>(kind - 1)](), px(r.left), px(r.top),
                        px(r.width), px(r.height));
  }
  outline(g, r);
}

void Window1::eraseball() {
  GameArea()->invalidate();
}

void Window1::invalidateBallMove(const game::GameRect& before) {
  for (const game::GameRect& r : {before, BallRect}) {
    GameArea()->invalidate(px(r.left) - kBallEdge, px(r.top) - kBallEdge,
                           px(r.width) + 2 * kBallEdge, px(r.height) + 2 * kBallEdge);
  }
}

void Window1::invalidateFieldRect(const game::GameRect& r) {
  GameArea()->invalidate(px(r.left), px(r.top), px(r.width), px(r.height));
}
