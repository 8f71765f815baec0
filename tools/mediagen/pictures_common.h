// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

// Shared look of the game's pictures: one palette, one way to draw a bevelled
// brick, fitted outline text. Everything is drawn by code, deterministically.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace mediagen::art {

// The house palette: a deep night-blue ground, warm gold accents and a
// rainbow of brick colours from red (top row) to violet.
namespace ink {
inline const QColor kNight{0x0b, 0x14, 0x30};
inline const QColor kNavy{0x14, 0x24, 0x52};
inline const QColor kNavyLight{0x2a, 0x44, 0x86};
inline const QColor kSteel{0xc9, 0xd4, 0xe4};
inline const QColor kSteelDark{0x6f, 0x7f, 0x9a};
inline const QColor kGold{0xff, 0xc9, 0x3c};
inline const QColor kGoldDeep{0xd0, 0x86, 0x10};
inline const QColor kCream{0xff, 0xf6, 0xdc};
inline const QColor kInk{0x10, 0x12, 0x1c};
}  // namespace ink

// Brick colour of a field row 0..9 (red at the top down to violet).
QColor rowColor(int row);

// A blank picture: opaque in the given colour, or fully transparent.
QImage blank(int width, int height, const QColor& fill);
QImage transparent(int width, int height);

// A painter with antialiasing and smooth text set up.
void prepare(QPainter& p);

// The font files the lettering is drawn with, loaded by path so that the
// pictures do not depend on the fonts the host has configured.
struct FontFiles {
  const char* sans;               // DejaVu Sans
  const char* sansBold;           // DejaVu Sans Bold
  const char* sansCondensedBold;  // DejaVu Sans Condensed Bold
  const char* serifBold;          // DejaVu Serif Bold
};

// Loads the files; false, with a message, when one cannot be loaded. Needs
// the application object, and comes before any lettering is drawn.
bool loadFonts(const FontFiles& files);

// A font of the loaded DejaVu families at a pixel size.
QFont dejaVu(int pixelSize, bool bold = true, bool condensed = false, bool serif = false);

// A ramp between two colours from one point to another.
QLinearGradient ramp(const QPointF& from, const QPointF& to, const QColor& first,
                     const QColor& last);

// `colour` at the centre fading out to nothing at `radius`.
QRadialGradient fadeOut(const QPointF& centre, qreal radius, const QColor& colour);

// Polished gold running down from `top` to `bottom`, for lettering.
QLinearGradient goldRamp(qreal top, qreal bottom);

// The night-blue ground of the panel's switch faces, `height` pixels high.
QLinearGradient switchGround(qreal height);

// A speed dial: four zones, green (slow) round to red (fast), on a circle of
// `radius` round `hub`, those past the first `lit` dimmed, and a needle
// pointing `needle` zones round from the slow end.
void speedDial(QPainter& p, const QPointF& hub, qreal radius, qreal thickness, int lit,
               qreal needle);

// A bevelled, glossy brick filling `r`: lighter top and left edges, darker
// bottom and right edges, a soft vertical shading. `bevel` is the edge width.
void brick(QPainter& p, const QRectF& r, const QColor& base, qreal bevel);

// Text as a path scaled to fit `box` (keeping its proportions unless
// `stretch`), centred there, filled with `fill` over an outline of `outline`.
void fittedText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
                const QBrush& fill, const QColor& outline, qreal outlineWidth,
                bool stretch = false);

// The same, but at the font's own size with its visual centre at `centre`.
void centredText(QPainter& p, const QString& text, const QFont& font, const QPointF& centre,
                 const QBrush& fill, const QColor& outline, qreal outlineWidth);

// A small reproducible random source (a linear congruential generator), so
// that the scattered details of a picture are the same on every build.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed) {}
  int below(int n);  // 0..n-1
  double unit();     // [0, 1)

 private:
  std::uint32_t state_;
};

}  // namespace mediagen::art
