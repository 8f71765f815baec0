// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// A review sheet of every picture: first each one at double size under its
// file name, then the pictures as the game's panes, bricks and dialogs show
// them (scaled, stretched, cut), so that a look at one file shows them all.
#include <QFontMetrics>
#include <QMap>
#include <algorithm>

#include "game/field_layout.h"
#include "pictures_common.h"
#include "pictures_families.h"

namespace mediagen::art {
namespace {

// Tiles wrap to a new row when they would pass this width less the margin. The field pair below
// takes 16 + 666 + 16 + 366 = 1064 pixels of it.
constexpr int kSheetWidth = 1500;
constexpr int kMargin = 16;

using Library = QMap<QString, QImage>;

QImage picture(const Library& library, const QString& name) {
  // QMap::value gives a null QImage for a name not in the library, so a scene keeps drawing around
  // a missing picture.
  return library.value(name);
}

// The pane drawing steps of the game, reduced to what the sheet needs.
void whiteCard(QPainter& p, const QRect& r) {
  // A one-pixel pen's drawRect covers width + 1 pixels, so the rectangle is shrunk by one to keep
  // the border inside r.
  p.fillRect(r, Qt::white);
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

// Draws the border the same way and scales only the `source` part of the image into the pixels
// inside it.
void framedPicture(QPainter& p, const QRect& r, const QImage& image, const QRect& source) {
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.drawImage(QRect(r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 2), image, source);
}

// The control panel and the decoration pane at the window's initial size,
// with a sample game state.
QImage panelScene(const Library& lib) {
  QImage scene = blank(700, 120, QColor(0xef, 0xef, 0xef));
  QPainter p(&scene);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // The background is placed with a shift that is taken back at once, so later rectangles are in
  // scene pixels. Its 358 × 105 source is scaled to the 360 × 106 inside the frame.
  p.translate(14, 9);
  framedPicture(p, QRect(0, 0, 362, 108), picture(lib, "controlbackground.jpg"),
                QRect(0, 0, 358, 105));
  p.translate(-14, -9);
  // Only builds a point; pane positions are already scene pixels.
  auto pane = [&](int x, int y) { return QPoint(x, y); };
  // Balls in reserve: three discs.
  {
    const QRect r(pane(20, 15), QSize(102, 32));
    whiteCard(p, r);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor discs[3] = {Qt::red, Qt::green, Qt::blue};
    // Discs at x offsets 4, 24 and 44 in the card, 14 pixels each.
    for (int i = 1; i <= 3; ++i) {
      p.setBrush(discs[i - 1]);
      p.setPen(Qt::black);
      p.drawEllipse(QRect(r.x() + 20 * i - 16, r.y() + 9, 14, 14));
    }
    // Antialiasing goes off again so later card borders stay on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
  }
  // Score 0012345.
  {
    const QRect r(pane(128, 15), QSize(185, 32));
    whiteCard(p, r);
    const QString score = QStringLiteral("0012345");
    // Each character picks the picture named "d" plus that digit. Starting i at 1 puts the first
    // at x + 16, then steps of 22.
    for (int i = 1; i <= 7; ++i) {
      p.drawImage(QPoint(r.x() + 22 * i - 6, r.y() + 6),
                  picture(lib, QStringLiteral("d") + score[i - 1]));
    }
  }
  p.drawImage(QRect(319, 15, 50, 69), picture(lib, "bonus4.png"));
  // Only the 30 × 18 source is stretched into a 32 × 32 square.
  p.drawImage(QRect(20, 52, 32, 32), picture(lib, "speed3.png"), QRect(0, 0, 30, 18));
  {
    const QRect r(pane(58, 52), QSize(80, 32));
    whiteCard(p, r);
    p.fillRect(QRect(r.x() + 7, r.y() + 12, 35, 10), Qt::black);
  }
  {
    const QRect r(pane(144, 52), QSize(32, 32));
    whiteCard(p, r);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::black);
    p.drawEllipse(QRect(r.x() + 6, r.y() + 6, 12, 12));
    p.setRenderHint(QPainter::Antialiasing, false);
  }
  const QImage rainbow = picture(lib, "rainbowicon.jpg");
  framedPicture(p, QRect(182, 52, 25, 32), rainbow, rainbow.rect());
  const QImage multi = picture(lib, "MultiIndicatorPic.jpg");
  framedPicture(p, QRect(213, 52, 25, 32), multi, multi.rect());
  {
    const QRect r(pane(244, 52), QSize(69, 32));
    whiteCard(p, r);
    const QImage design = picture(lib, "Design5.jpg");
    p.drawImage(r.adjusted(1, 1, -1, -1), design, design.rect());
  }
  {
    const QRect r(pane(20, 89), QSize(349, 20));
    whiteCard(p, r);
    QFont font = dejaVu(12, false);
    p.setFont(font);
    const QString text = QStringLiteral("Click in the Game Area to Begin...");
    // Centred horizontally from the measured advance; the baseline sits 14 pixels below the card's
    // top.
    const int w = QFontMetrics(font).horizontalAdvance(text);
    p.drawText(QPointF(r.x() + (r.width() - w) / 2.0, r.y() + 14), text);
  }
  // The 38 × 18 face is stretched over the whole 299 × 108 pane.
  framedPicture(p, QRect(381, 9, 299, 108), picture(lib, "zt_point25.png"), QRect(0, 0, 38, 18));
  return scene;
}

// A playing field in the given design, with special bricks sprinkled in.
QImage fieldScene(const Library& lib, int width, int height, int design, bool fourPaddles) {
  namespace designs = game::designs;
  QImage scene = blank(width, height, Qt::black);
  QPainter p(&scene);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.setPen(Qt::black);
  p.drawRect(0, 0, width - 1, height - 1);
  // Brick placement uses the game's own layout calls (top, per-row spans, row tops), so the
  // picture matches what the game computes for this width and paddle count.
  const std::int64_t top = designs::brickTop(height, !fourPaddles);
  for (int row = 0; row < designs::kRows; ++row) {
    const auto spans = designs::layOutRow(designs::rowPattern(design, row), width, fourPaddles);
    for (int c = 0; c < designs::kColumns; ++c) {
      const QRect r(static_cast<int>(spans[c].left), static_cast<int>(designs::rowTop(top, row)),
                    static_cast<int>(spans[c].width), static_cast<int>(designs::kBrickHeight));
      // A fixed pattern, not random: kinds 1, 2 and 3 give the three special faces, the other 20
      // plain bricks. Row 0, column 0 of design 1 gives 1, a 5-point brick; column 1 gives 4,
      // plain.
      const int kind = (row * 7 + c * 3 + design) % 23;
      QString face;
      if (kind == 1) face = QStringLiteral("zt_point5.png");
      if (kind == 2) face = QStringLiteral("zt_point25.png");
      if (kind == 3) face = QStringLiteral("zt_soundchanger.png");
      // Overrides the pattern's choice: design 1 shows bonus3.png, design 5 bonus7.png.
      if (row == 4 && c == 5) face = QStringLiteral("bonus%1.png").arg(2 + design % 9);
      if (!face.isEmpty()) {
        const QImage image = picture(lib, face);
        p.drawImage(r, image, image.rect());
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
      } else {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // The fill is inset by one pixel on each side, so the border drawn just before stays
        // visible.
        p.fillRect(r.adjusted(1, 1, -1, -1), rowColor(row).darker(110));
      }
    }
  }
  const QColor paddleColour(0xff, 0xcc, 0x33);
  // Bottom paddle 70 × 10, centred, 10 pixels above the lower edge; with four paddles the same bar
  // goes at the top and, turned upright, at both sides.
  p.fillRect(QRect(width / 2 - 35, height - 20, 70, 10), paddleColour);
  if (fourPaddles) {
    p.fillRect(QRect(width / 2 - 35, 10, 70, 10), paddleColour);
    p.fillRect(QRect(10, height / 2 - 35, 10, 70), paddleColour);
    p.fillRect(QRect(width - 20, height / 2 - 35, 10, 70), paddleColour);
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setBrush(Qt::white);
  p.drawEllipse(QRect(width / 2 + 40, height - 90, 12, 12));
  return scene;
}

// The twelve special bricks (5, 25, sound changer, bonus x2..x10) squeezed
// into bricks of the default width (63 x 20) and the narrowest (13 x 20),
// followed by two plain bricks, on a black and on the default cyan ground;
// then the same strips magnified, to judge them pixel by pixel.
QImage specialBrickScene(const Library& lib) {
  // A brick: a face picture, or a plain colour when the name is empty.
  struct Brick {
    QString face;
    QColor colour;
  };
  // Fourteen bricks: three faces, nine bonus multipliers 2..10, then two plain colours. An empty
  // face marks a plain brick.
  std::vector<Brick> bricks = {
      {"zt_point5.png", {}}, {"zt_point25.png", {}}, {"zt_soundchanger.png", {}}};
  for (int m = 2; m <= 10; ++m) bricks.push_back({QStringLiteral("bonus%1.png").arg(m), {}});
  bricks.push_back({QString(), QColor(0xff, 0x00, 0x00)});
  bricks.push_back({QString(), QColor(0x00, 0xcc, 0x33)});
  constexpr int kGap = 4;

  // One strip: bricks [first, last) at one width on one ground.
  auto strip = [&](std::size_t first, std::size_t last, int brickWidth, const QColor& ground) {
    const int n = static_cast<int>(last - first);
    // Fourteen bricks at 63 make 4 + 14 × 67 = 942 pixels, and at 13 make 4 + 14 × 17 = 242; the
    // height is 28 either way.
    QImage image = blank(kGap + n * (brickWidth + kGap), 20 + 2 * kGap, ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    int x = kGap;
    for (std::size_t i = first; i < last; ++i) {
      const QRect r(x, kGap, brickWidth, 20);
      if (bricks[i].face.isEmpty()) {
        p.fillRect(r, bricks[i].colour);
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
      } else {
        const QImage picture = lib.value(bricks[i].face);
        p.drawImage(r, picture, picture.rect());
      }
      x += brickWidth + kGap;
    }
    return image;
  };

  const std::size_t all = bricks.size();
  // With fourteen bricks, half is 7, so the magnified wide strips hold bricks 0..6 and 7..13.
  const std::size_t half = all / 2;
  struct Placed {
    QImage image;
    int zoom;
  };
  std::vector<Placed> rows;
  // Four strips at full size (wide and narrow on each ground), then six magnified: each half of
  // the wide strip doubled (473 to 946 pixels) and the narrow strip tripled (242 to 726).
  for (const QColor ground : {QColor(Qt::black), QColor(0x00, 0xff, 0xff)}) {
    rows.push_back({strip(0, all, 63, ground), 1});
    rows.push_back({strip(0, all, 13, ground), 1});
  }
  for (const QColor ground : {QColor(Qt::black), QColor(0x00, 0xff, 0xff)}) {
    rows.push_back({strip(0, half, 63, ground), 2});
    rows.push_back({strip(half, all, 63, ground), 2});
    rows.push_back({strip(0, all, 13, ground), 3});
  }
  int width = 0;
  int height = 0;
  // The scene is as wide as the widest scaled strip and as tall as all of them stacked.
  for (const Placed& r : rows) {
    width = std::max(width, r.image.width() * r.zoom);
    height += r.image.height() * r.zoom;
  }
  QImage scene = blank(width, height, QColor(0x30, 0x30, 0x30));
  QPainter p(&scene);
  int y = 0;
  for (const Placed& r : rows) {
    // This painter leaves smooth scaling off, so zoomed strips show each source pixel as a solid
    // block.
    p.drawImage(QRect(0, y, r.image.width() * r.zoom, r.image.height() * r.zoom), r.image);
    y += r.image.height() * r.zoom;
  }
  return scene;
}

// Dialog icons as their windows draw them, on the window background.
QImage dialogScene(const Library& lib) {
  QImage scene = blank(760, 140, QColor(0xef, 0xef, 0xef));
  QPainter p(&scene);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(QPoint(10, 10), picture(lib, "zt1p82x82.jpg"));
  p.drawImage(QPoint(100, 10), picture(lib, "qorlogo82x82.jpg"));
  p.drawImage(QPoint(190, 10), picture(lib, "pref120"));
  p.drawImage(QPoint(320, 10), picture(lib, "help120"));
  int x = 450;
  for (const char* name : {"ztp1.png", "ztp2.png", "ztp4.png"}) {
    // Three game-kind icons scaled to 64 × 64, 72 pixels apart.
    p.drawImage(QRect(x, 10, 64, 64), picture(lib, name));
    x += 72;
  }
  p.drawImage(QPoint(450, 90), picture(lib, "ztp1.png"));
  p.drawImage(QPoint(494, 93), picture(lib, "GoodOnes29"));
  p.drawImage(QPoint(540, 90), picture(lib, "ztp1.png"));
  p.drawImage(QPoint(584, 93), picture(lib, "BadOnes29"));
  return scene;
}

QImage checkerboard(int width, int height) {
  QImage image = blank(width, height, QColor(0xcc, 0xcc, 0xcc));
  QPainter p(&image);
  // Squares of 6 pixels: each band starts at x 0 or 6 by parity (y 6 starts at 6) and steps by 12,
  // white over the grey ground.
  for (int y = 0; y < height; y += 6) {
    for (int x = (y / 6) % 2 * 6; x < width; x += 12) p.fillRect(x, y, 6, 6, Qt::white);
  }
  return image;
}

}  // namespace

QImage contactSheet(const std::vector<NamedPicture>& pictures) {
  Library library;
  // With duplicate file names the map keeps the last picture for the scenes, while every entry
  // still gets its own tile.
  for (const auto& named : pictures) library.insert(named.fileName, named.image);

  // Lay out the tiles first to learn the sheet's height.
  const QFont label = dejaVu(11, false);
  // Two spare pixels separate a picture from its label.
  const int labelHeight = QFontMetrics(label).height() + 2;
  struct Tile {
    QPoint at;
    const NamedPicture* named;
  };
  std::vector<Tile> tiles;
  int x = kMargin;
  int y = kMargin;
  int rowHeight = 0;
  for (const auto& named : pictures) {
    const QSize size = named.image.size() * 2;
    // A cell is as wide as the doubled picture or its label, whichever is wider.
    const int cellWidth =
        std::max(size.width(), QFontMetrics(label).horizontalAdvance(named.fileName));
    // Wraps before placing, so no tile starts past the right margin. The next row drops by the
    // tallest tile of the row before plus a margin.
    if (x + cellWidth > kSheetWidth - kMargin) {
      x = kMargin;
      y += rowHeight + kMargin;
      rowHeight = 0;
    }
    tiles.push_back({QPoint(x, y), &named});
    x += cellWidth + kMargin;
    rowHeight = std::max(rowHeight, size.height() + labelHeight);
  }
  // Scenes begin a double margin below the last tile row; with no pictures this is 16 + 0 + 32 =
  // 48.
  const int scenesTop = y + rowHeight + 2 * kMargin;
  const QImage panel = panelScene(library);
  const QImage field1 = fieldScene(library, 666, 436, 1, false);
  const QImage field4 = fieldScene(library, 366, 356, 5, true);
  const QImage bonuses = specialBrickScene(library);
  const QImage dialogs = dialogScene(library);
  // Only the one-paddle field's height counts, since the shorter four-paddle field (356) stands
  // beside it; the panel counts doubled because it is drawn at double size.
  const int height = scenesTop + panel.height() * 2 + kMargin + field1.height() + kMargin +
                     bonuses.height() + kMargin + dialogs.height() + kMargin;

  QImage sheet = blank(kSheetWidth, height, QColor(0x44, 0x46, 0x4c));
  QPainter p(&sheet);
  p.setFont(label);
  for (const auto& tile : tiles) {
    const QSize size = tile.named->image.size() * 2;
    // A checkerboard under each picture makes its transparent pixels visible.
    p.drawImage(QRect(tile.at, size), checkerboard(size.width(), size.height()));
    p.drawImage(QRect(tile.at, size), tile.named->image);  // nearest pixels, to judge them
    p.setPen(Qt::white);
    // The label's baseline lies labelHeight − 4 below the picture's lower edge.
    p.drawText(tile.at + QPoint(0, size.height() + labelHeight - 4), tile.named->fileName);
  }
  int sceneY = scenesTop;
  // Panel scene at double size, like the tiles.
  p.drawImage(QRect(kMargin, sceneY, panel.width() * 2, panel.height() * 2), panel);
  sceneY += panel.height() * 2 + kMargin;
  p.drawImage(kMargin, sceneY, field1);
  p.drawImage(kMargin + field1.width() + kMargin, sceneY, field4);
  sceneY += field1.height() + kMargin;
  p.drawImage(kMargin, sceneY, bonuses);
  sceneY += bonuses.height() + kMargin;
  p.drawImage(kMargin, sceneY, dialogs);
  return sheet;
}

}  // namespace mediagen::art
