// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "pictures_common.h"

#include <QFontDatabase>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace mediagen::art {

QColor rowColor(int row) {
  // Built once, on the first call, and shared by every later call.
  static const std::array<QColor, 10> colors = {QColor(0xe8, 0x3b, 0x2e), QColor(0xf2, 0x71, 0x1f),
                                                QColor(0xf7, 0xa3, 0x1c), QColor(0xf4, 0xcf, 0x22),
                                                QColor(0x97, 0xc9, 0x3b), QColor(0x2f, 0xb4, 0x5a),
                                                QColor(0x1f, 0xb2, 0xaa), QColor(0x23, 0x9b, 0xe0),
                                                QColor(0x3f, 0x68, 0xd8), QColor(0x7b, 0x4f, 0xd0)};
  // Wraps any int, negatives included, onto the ten colours: row 12 gives index 2, and row -1
  // gives ((-1 % 10) + 10) % 10 = 9, because C++ % keeps the sign of the dividend.
  return colors[static_cast<std::size_t>(((row % 10) + 10) % 10)];
}

// Premultiplied ARGB keeps an alpha channel, so pictures started by transparent() can hold clear
// and partly clear pixels. The fill sets every pixel before anything is painted.
QImage blank(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

QImage transparent(int width, int height) {
  return blank(width, height, Qt::transparent);
}

// Turns on antialiased edges, antialiased text and smooth scaling of drawn images. The hints stay
// on the painter until changed, so this goes once, right after the painter is made.
void prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {

// The families of the loaded font files, as the font database names them.
struct Families {
  QString sans;
  QString condensed;
  QString serif;
};

// A function-local static made on the first call, so loadFonts fills the one record that dejaVu
// later reads; a second loadFonts call overwrites it.
Families& loadedFamilies() {
  static Families families;
  return families;
}

// Registers one file with Qt's font database and returns the first family name it provides. On a
// failed load (a negative id, or a file with no families) it prints the path and returns an empty
// string, which loadFonts counts as failure.
QString loadFont(const char* path) {
  const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(path));
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (id < 0 || families.isEmpty()) {
    std::fprintf(stderr, "%s: cannot load the font\n", path);
    return {};
  }
  return families.first();
}

}  // namespace

// Every file is tried even after one fails, so each unreadable file gets its own message before
// false comes back. The bold family is not stored: dejaVu reaches the bold face by setting bold on
// the plain family, which works only when both files name one family, hence the check below.
bool loadFonts(const FontFiles& files) {
  Families& loaded = loadedFamilies();
  loaded.sans = loadFont(files.sans);
  const QString sansBold = loadFont(files.sansBold);
  loaded.condensed = loadFont(files.sansCondensedBold);
  loaded.serif = loadFont(files.serifBold);
  if (loaded.sans.isEmpty() || sansBold.isEmpty() || loaded.condensed.isEmpty() ||
      loaded.serif.isEmpty()) {
    return false;
  }
  // The plain and the bold face are drawn with as one family in two styles.
  if (loaded.sans != sansBold) {
    std::fprintf(stderr, "%s and %s are not of one family\n", files.sans, files.sansBold);
    return false;
  }
  return true;
}

QFont dejaVu(int pixelSize, bool bold, bool condensed, bool serif) {
  const Families& loaded = loadedFamilies();
  // Serif wins over condensed when both are asked for; the condensed flag still sets a condensed
  // stretch below.
  QFont font(serif ? loaded.serif : condensed ? loaded.condensed : loaded.sans);
  if (condensed) font.setStretch(QFont::Condensed);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // Without hinting, glyph outlines are not snapped to the pixel grid, so their shapes scale
  // evenly with the pixel size.
  font.setHintingPreference(QFont::PreferNoHinting);
  // Only the loaded files: no glyph may come from a font the host happens to have.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
  return font;
}

QLinearGradient ramp(const QPointF& from, const QPointF& to, const QColor& first,
                     const QColor& last) {
  // Stops only at 0 and 1, so beyond the two points the gradient keeps its end colours (Qt's
  // default pad spread).
  QLinearGradient g(from, to);
  g.setColorAt(0.0, first);
  g.setColorAt(1.0, last);
  return g;
}

QRadialGradient fadeOut(const QPointF& centre, qreal radius, const QColor& colour) {
  // The outer stop is the same colour at alpha 0, so the fade reaches transparency without
  // drifting toward another hue.
  QColor clear = colour;
  clear.setAlpha(0);
  QRadialGradient g(centre, radius);
  g.setColorAt(0.0, colour);
  g.setColorAt(1.0, clear);
  return g;
}

QLinearGradient goldRamp(qreal top, qreal bottom) {
  // Vertical only: x is 0 at both ends, so every column gets the same colours, pale at the top and
  // the house gold a little above the middle.
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0.0, QColor(0xff, 0xf6, 0xd0));
  g.setColorAt(0.45, ink::kGold);
  g.setColorAt(1.0, QColor(0xc8, 0x6e, 0x08));
  return g;
}

QLinearGradient switchGround(qreal height) {
  // Runs from y 0 to height, so it suits a face whose painter origin sits at its top edge.
  return ramp(QPointF(0, 0), QPointF(0, height), QColor(0x2c, 0x45, 0x88),
              QColor(0x0c, 0x16, 0x36));
}

void speedDial(QPainter& p, const QPointF& hub, qreal radius, qreal thickness, int lit,
               qreal needle) {
  static const std::array<QColor, 4> zones = {QColor(0x3b, 0xd1, 0x6f), QColor(0xc6, 0xe0, 0x2e),
                                              QColor(0xff, 0xa8, 0x1e), QColor(0xff, 0x3e, 0x2e)};
  constexpr qreal kStart = 215;  // degrees, counter-clockwise from 3 o'clock
  constexpr qreal kZone = 62.5;
  constexpr qreal kGap = 5;
  // save/restore keeps the pens set here from leaking to the caller.
  p.save();
  const QRectF box(hub.x() - radius, hub.y() - radius, 2 * radius, 2 * radius);
  for (int z = 0; z < 4; ++z) {
    QColor c = zones[static_cast<std::size_t>(z)];
    // Zones from index lit on are darkened: lit 4 lights them all, lit 0 none.
    if (z >= lit) c = c.darker(330);
    p.setPen(QPen(c, thickness, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(box, static_cast<int>((kStart - z * kZone - kGap / 2) * 16),
              static_cast<int>(-(kZone - kGap) * 16));
  }
  // needle counts zones from the start angle: 2.56 gives 215 − 160 = 55 degrees.
  const qreal angle = (kStart - needle * kZone) * std::numbers::pi / 180.0;
  // The sine is negated because screen y grows downward. The tip stops a fifth of a thickness
  // short of the arc radius.
  const QPointF tip = hub + QPointF(std::cos(angle), -std::sin(angle)) * (radius - thickness * 0.2);
  const qreal width = thickness * 0.55;
  // A translucent, wider copy is drawn first, shifted down and right, as the needle's shadow under
  // the white line.
  const QPointF drop(radius * 0.04, radius * 0.07);
  p.setPen(QPen(QColor(0, 0, 0, 115), width * 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hub + drop, tip + drop);
  p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hub, tip);
  p.restore();
}

// The body is shaded light at the top to dark at the bottom. With a positive bevel, four
// trapezoids meet at the corners on 45-degree lines: top and left light, bottom and right dark.
// Top and bottom use alpha 200 so the body shading shows through. A bevel of 0 or less leaves only
// the shaded body.
void brick(QPainter& p, const QRectF& r, const QColor& base, qreal bevel) {
  p.save();
  p.setPen(Qt::NoPen);
  QLinearGradient body(r.topLeft(), r.bottomLeft());
  body.setColorAt(0.0, base.lighter(135));
  body.setColorAt(0.45, base);
  body.setColorAt(1.0, base.darker(125));
  p.fillRect(r, body);
  if (bevel > 0) {
    const QColor light = base.lighter(175);
    const QColor dark = base.darker(190);
    QPainterPath top;
    top.moveTo(r.topLeft());
    top.lineTo(r.topRight());
    top.lineTo(r.right() - bevel, r.top() + bevel);
    top.lineTo(r.left() + bevel, r.top() + bevel);
    top.closeSubpath();
    QPainterPath left;
    left.moveTo(r.topLeft());
    left.lineTo(r.left() + bevel, r.top() + bevel);
    left.lineTo(r.left() + bevel, r.bottom() - bevel);
    left.lineTo(r.bottomLeft());
    left.closeSubpath();
    QPainterPath bottom;
    bottom.moveTo(r.bottomLeft());
    bottom.lineTo(r.left() + bevel, r.bottom() - bevel);
    bottom.lineTo(r.right() - bevel, r.bottom() - bevel);
    bottom.lineTo(r.bottomRight());
    bottom.closeSubpath();
    QPainterPath right;
    right.moveTo(r.topRight());
    right.lineTo(r.bottomRight());
    right.lineTo(r.right() - bevel, r.bottom() - bevel);
    right.lineTo(r.right() - bevel, r.top() + bevel);
    right.closeSubpath();
    QColor l2 = light;
    l2.setAlpha(200);
    QColor d2 = dark;
    d2.setAlpha(200);
    p.fillPath(top, l2);
    p.fillPath(left, light.darker(108));
    p.fillPath(bottom, d2);
    p.fillPath(right, dark.lighter(110));
  }
  p.restore();
}

namespace {

QPainterPath textOutline(const QString& text, const QFont& font) {
  QPainterPath path;
  // addText puts the baseline at y 0, so most of the path lies above it at negative y. Callers
  // centre on the bounding box, not on the baseline.
  path.addText(0, 0, font, text);
  return path;
}

void paintPath(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline,
               qreal outlineWidth) {
  p.save();
  if (outlineWidth > 0) {
    // The pen is twice the width because a stroke straddles the outline. The fill drawn after it
    // covers the inner half, leaving outlineWidth of outline outside the glyphs.
    QPen pen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(path, pen);
  }
  p.fillPath(path, fill);
  p.restore();
}

}  // namespace

// The transform's steps act on a point in reverse order: the path's box centre goes to the origin,
// is scaled, then moves to the box's centre. Example: bounds 30 × 40 fitted into 18 × 25 give sx
// 0.6 and sy 0.625. Without stretch both become 0.6, so the text is 18 × 24 with half a pixel
// spare above and below.
void fittedText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
                const QBrush& fill, const QColor& outline, qreal outlineWidth, bool stretch) {
  QPainterPath path = textOutline(text, font);
  const QRectF bounds = path.boundingRect();
  qreal sx = box.width() / bounds.width();
  qreal sy = box.height() / bounds.height();
  if (!stretch) sx = sy = std::min(sx, sy);
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(sx, sy);
  t.translate(-bounds.center().x(), -bounds.center().y());
  paintPath(p, t.map(path), fill, outline, outlineWidth);
}

void centredText(QPainter& p, const QString& text, const QFont& font, const QPointF& centre,
                 const QBrush& fill, const QColor& outline, qreal outlineWidth) {
  QPainterPath path = textOutline(text, font);
  const QRectF bounds = path.boundingRect();
  // Shifts by the difference between centre and the ink's box centre, keeping the font's own size;
  // the centre is that of the glyphs, not of the line height.
  path.translate(centre - bounds.center());
  paintPath(p, path, fill, outline, outlineWidth);
}

// Each draw advances the 32-bit state by multiply-and-add, wrapping modulo 2^32 through unsigned
// arithmetic. The low 8 bits are dropped and the other 24 taken modulo n, so n must be positive.
// below and unit share one state, so their calls form a single sequence from the seed.
int Dice::below(int n) {
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
}

double Dice::unit() {
  state_ = state_ * 1664525u + 1013904223u;
  // The 24 kept bits, 0..16777215, divided by 2^24 give a value from 0 up to but not including 1.
  return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
}

}  // namespace mediagen::art
