// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The brick field: the thirteen designs laid out for the game area's size and
// game kind, the design pictures against the layout, the choice of design and
// the kinds of a new field.
#include <QDir>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

#include "game/brick_kinds.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "support/game_fixture.h"
#include "support/test_main.h"

using pelloria::test::bricksWhere;
using pelloria::test::GameFixture;

namespace {

// Lays out design `design` for a game area of the given size and game kind.
void layOut(Window1& w, int width, int height, std::int64_t optionnum, std::int64_t design) {
  w.GameArea()->resize(width, height);
  w.optionnum = optionnum;
  w.thedtype = design;
  w.initbricks(false);
}

}  // namespace

class TestField : public QObject {
  Q_OBJECT

 private slots:
  void geometry_data();
  void geometry();
  void designLayout_data();
  void designLayout();
  void narrowestBrickAtSmallestArea();
  void resetMakesEveryBrickPresent();
  void designPicturesShowTheLayout_data();
  void designPicturesShowTheLayout();
  void designChoice();
  void kindOfADraw_data();
  void kindOfADraw();
  void newFieldHasOneBonusBrick_data();
  void newFieldHasOneBonusBrick();
  void theBonusBrickReachesEveryRowAndColumn();
  void levelStartAnimationOnAPlainField_data();
  void levelStartAnimationOnAPlainField();
  void levelStartAnimationLastsByItsFlashes();
};

void TestField::geometry_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("paddles");
  QTest::addColumn<int>("design");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::addColumn<qint64>("left");
  QTest::addColumn<qint64>("top");
  QTest::addColumn<qint64>("brickWidth");
  auto add = [](const char* name, int width, int height, int paddles, int design, int row,
                int column, qint64 left, qint64 top, qint64 brickWidth) {
    QTest::newRow(name) << width << height << paddles << design << row << column << left << top
                        << brickWidth;
  };
  add("d1 1p first", 666, 436, 1, 1, 0, 0, 4, 36, 63);
  add("d1 1p col 1", 666, 436, 1, 1, 0, 1, 70, 36, 63);
  add("d1 1p last", 666, 436, 1, 1, 9, 9, 598, 234, 63);
  add("d1 1p row 1", 666, 436, 1, 1, 1, 3, 202, 58, 63);
  add("d1 2p", 666, 436, 2, 1, 0, 0, 4, 108, 63);
  add("d1 2p last row", 666, 436, 2, 1, 9, 0, 4, 306, 63);
  add("d1 4p", 666, 436, 4, 1, 0, 0, 59, 108, 52);
  add("d1 4p last", 666, 436, 4, 1, 0, 9, 554, 108, 52);
  add("437 high 2p", 666, 437, 2, 1, 0, 0, 4, 108, 63);
  add("356 high 2p", 666, 356, 2, 1, 0, 0, 4, 68, 63);
  add("356 high 1p", 666, 356, 1, 1, 0, 0, 4, 36, 63);
  add("d2 before gap", 666, 436, 1, 2, 0, 4, 244, 36, 57);
  add("d2 after gap", 666, 436, 1, 2, 0, 5, 364, 36, 57);
  add("d3 first gap", 666, 436, 1, 3, 0, 3, 224, 36, 52);
  add("d3 second gap", 666, 436, 1, 3, 0, 7, 499, 36, 52);
  add("d4", 666, 436, 1, 4, 5, 0, 99, 146, 44);
  add("d5 even row", 666, 436, 1, 5, 0, 0, 4, 36, 30);
  add("d5 even row last", 666, 436, 1, 5, 0, 9, 598, 36, 30);
  add("d5 odd row shifted", 666, 436, 1, 5, 1, 0, 37, 58, 30);
  add("d5 odd row last", 666, 436, 1, 5, 1, 9, 631, 58, 30);
  add("d6 row 0", 666, 436, 1, 6, 0, 0, 4, 36, 63);
  add("d6 row 9", 666, 436, 1, 6, 9, 0, 159, 234, 32);
  add("d7 row 0", 666, 436, 1, 7, 0, 0, 159, 36, 32);
  add("d7 row 9", 666, 436, 1, 7, 9, 0, 4, 234, 63);
  add("d8 waist", 666, 436, 1, 8, 4, 0, 149, 124, 34);
  add("d8 row 9", 666, 436, 1, 8, 9, 0, 4, 234, 63);
  add("d9 full row", 666, 436, 1, 9, 3, 0, 4, 102, 63);
  add("d9 row 1 odd slots", 666, 436, 1, 9, 1, 0, 37, 58, 30);
  add("d9 row 2 even slots", 666, 436, 1, 9, 2, 0, 4, 80, 30);
  add("d9 row 5 odd slots", 666, 436, 1, 9, 5, 0, 37, 146, 30);
  add("d9 row 8 even slots", 666, 436, 1, 9, 8, 0, 4, 212, 30);
  add("d10 full row", 666, 436, 1, 10, 1, 0, 4, 58, 63);
  add("d10 row 2", 666, 436, 1, 10, 2, 0, 4, 80, 30);
  add("d10 row 3", 666, 436, 1, 10, 3, 0, 37, 102, 30);
  add("d11 spaced row", 666, 436, 1, 11, 2, 1, 72, 80, 32);
  add("d11 spaced first", 666, 436, 1, 11, 2, 0, 2, 80, 32);
  add("d11 full row", 666, 436, 1, 11, 8, 0, 4, 212, 63);
  add("d12 spaced last", 666, 436, 1, 12, 0, 9, 632, 36, 32);
  add("d13 full row", 666, 436, 1, 13, 4, 0, 4, 124, 63);
  add("d13 spaced row", 666, 436, 1, 13, 3, 0, 2, 102, 32);
  add("d5 4p smallest", 366, 356, 4, 5, 0, 0, 24, 68, 13);
}

void TestField::geometry() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(int, paddles);
  QFETCH(int, design);
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(qint64, left);
  QFETCH(qint64, top);
  QFETCH(qint64, brickWidth);
  GameFixture f;
  Window1& w = f.window();
  layOut(w, width, height, paddles == 4 ? 2 : paddles - 1, design);
  const game::GameRect r = w.BrickRect(row, column);
  QCOMPARE(r.left, left);
  QCOMPARE(r.top, top);
  QCOMPARE(r.width, brickWidth);
  QCOMPARE(r.height, qint64(20));
  QCOMPARE(w.bricktop, w.BrickRect(0, 0).top);
}

// Each design written out row by row as "<divisor> <cells>": one character
// per slot of the row, '#' where a brick lies (columns 0..9 from the left)
// and '.' where the slot stays empty.
void TestField::designLayout_data() {
  QTest::addColumn<int>("design");
  QTest::addColumn<QStringList>("rows");
  const QString full = QStringLiteral("10 ##########");
  const QString even = QStringLiteral("20 #.#.#.#.#.#.#.#.#.#.");
  const QString odd = QStringLiteral("20 .#.#.#.#.#.#.#.#.#.#");
  const QString spaced = QStringLiteral("19 #.#.#.#.#.#.#.#.#.#");
  auto tight = [](int divisor) { return QStringLiteral("%1 ##########").arg(divisor); };
  auto same = [](const QString& row) { return QStringList(10, row); };
  auto add = [](int design, const QStringList& rows) {
    QTest::addRow("design %d", design) << design << rows;
  };

  add(1, same(full));
  add(2, same(QStringLiteral("11 #####.#####")));
  add(3, same(QStringLiteral("12 ###.####.###")));
  add(4, same(tight(14)));
  add(5, QStringList{even, odd, even, odd, even, odd, even, odd, even, odd});
  add(6, QStringList{tight(10), tight(11), tight(12), tight(13), tight(14), tight(15), tight(16),
                     tight(17), tight(18), tight(19)});
  add(7, QStringList{tight(19), tight(18), tight(17), tight(16), tight(15), tight(14), tight(13),
                     tight(12), tight(11), tight(10)});
  add(8, QStringList{tight(10), tight(12), tight(14), tight(16), tight(18), tight(18), tight(16),
                     tight(14), tight(12), tight(10)});
  add(9, QStringList{full, odd, even, full, even, odd, full, odd, even, full});
  add(10, QStringList{full, full, even, odd, even, odd, even, odd, full, full});
  add(11, QStringList{full, full, spaced, spaced, spaced, spaced, spaced, spaced, full, full});
  add(12, same(spaced));
  add(13, QStringList{spaced, spaced, spaced, spaced, full, full, spaced, spaced, spaced, spaced});
}

// Lays each design out at the usual game-area size in a one-paddle game and
// reads back, row by row, the brick width its divisor gives, the slot of every
// column and that the row of slots is centred.
void TestField::designLayout() {
  QFETCH(int, design);
  QFETCH(QStringList, rows);
  QCOMPARE(rows.size(), 10);
  // Brick widths at 666 pixels, trunc(666 / d - 3), worked out by hand.
  const std::map<int, qint64> widthAt666 = {{10, 63}, {11, 57}, {12, 52}, {13, 48},
                                            {14, 44}, {15, 41}, {16, 38}, {17, 36},
                                            {18, 34}, {19, 32}, {20, 30}};
  GameFixture f;
  Window1& w = f.window();
  layOut(w, 666, 436, 0, design);

  for (int row = 0; row < 10; ++row) {
    const int divisor = rows[row].section(' ', 0, 0).toInt();
    const QString cells = rows[row].section(' ', 1);
    QCOMPARE(cells.count(u'#'), 10);  // every design has all 100 bricks
    const qint64 width = widthAt666.at(divisor);
    const qint64 pitch = width + 3;
    // The left edge of slot 0, from where column 0 lies.
    const qint64 slot0 = w.BrickRect(row, 0).left - pitch * cells.indexOf(u'#');
    int column = 0;
    for (int slot = 0; slot < cells.size(); ++slot) {
      if (cells[slot] != u'#') continue;
      const game::GameRect r = w.BrickRect(row, column);
      const QString where = QStringLiteral("row %1 column %2").arg(row).arg(column);
      QVERIFY2(r.width == width, qPrintable(where + QStringLiteral(": width %1").arg(r.width)));
      QVERIFY2(r.left == slot0 + pitch * slot,
               qPrintable(where + QStringLiteral(": not in slot %1").arg(slot)));
      QCOMPARE(r.top, qint64(36 + 22 * row));
      QCOMPARE(r.height, qint64(20));
      ++column;
    }
    // The cells span s * pitch - 3 pixels, centred; an odd pixel goes right.
    const qint64 rightMargin = 666 - (slot0 + pitch * cells.size() - 3);
    QVERIFY2(rightMargin - slot0 == 0 || rightMargin - slot0 == 1,
             qPrintable(QStringLiteral("row %1 not centred: %2 left, %3 right")
                            .arg(row)
                            .arg(slot0)
                            .arg(rightMargin)));
  }
}

void TestField::narrowestBrickAtSmallestArea() {
  GameFixture f;
  Window1& w = f.window();
  std::int64_t narrowest = 1000;
  for (std::int64_t design = 1; design <= 13; ++design) {
    layOut(w, 366, 356, 2, design);
    for (int row = 0; row < 10; ++row) narrowest = std::min(narrowest, w.BrickRect(row, 0).width);
  }
  QCOMPARE(narrowest, qint64(13));
}

void TestField::resetMakesEveryBrickPresent() {
  GameFixture f;
  Window1& w = f.window();
  w.GameArea()->resize(666, 436);
  w.initbricks(true);
  w.BrickHit(3, 4) = 1;
  w.BrickHit(9, 9) = 1;
  w.bricks = 98;
  w.BrickType(2, 2) = 7;

  // A layout without reset, even of another design, keeps hits and kinds.
  w.thedtype = 6;
  w.initbricks(false);
  QCOMPARE(w.BrickHit(3, 4), qint64(1));
  QCOMPARE(w.BrickHit(9, 9), qint64(1));
  QCOMPARE(w.bricks, qint64(98));
  QCOMPARE(w.BrickRect(9, 0).width, qint64(32));

  w.initbricks(true);
  QCOMPARE(w.bricks, qint64(100));
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) QCOMPARE(w.BrickHit(row, column), qint64(0));
  }
  QCOMPARE(w.BrickType(2, 2), qint64(7));
}

void TestField::designPicturesShowTheLayout_data() {
  QTest::addColumn<int>("design");
  QTest::addColumn<QString>("fileName");
  QTest::newRow("1") << 1 << "Design1";
  for (int d = 2; d <= 13; ++d)
    QTest::newRow(qPrintable(QString::number(d))) << d << QStringLiteral("Design%1.jpg").arg(d);
}

// The design picture is the field of the usual game area (666 x 436, one
// paddle) scaled down: 67 pixels across, one brick row every 3 pixels from
// y = 1, each 2 pixels high, bright bricks on a dark ground.
void TestField::designPicturesShowTheLayout() {
  QFETCH(int, design);
  QFETCH(QString, fileName);
  const platform::Picture picture =
      platform::openPicture(QDir(platform::resourcesFolder()).filePath(fileName));
  QVERIFY(picture);
  QCOMPARE(picture->size(), QSize(67, 30));

  GameFixture f;
  Window1& w = f.window();
  layOut(w, 666, 436, 0, design);
  const double scale = 67.0 / 666.0;
  auto bright = [&](int x, int y) {
    const QRgb c = picture->pixel(x, y);
    return qRed(c) + qGreen(c) + qBlue(c) > 230;
  };
  for (int row = 0; row < 10; ++row) {
    const int y = 2 + 3 * row;  // the lower, unlit line of the row
    for (int column = 0; column < 10; ++column) {
      const game::GameRect r = w.BrickRect(row, column);
      const int centre = static_cast<int>((r.left + r.width / 2.0) * scale);
      QVERIFY2(bright(centre, y),
               qPrintable(QStringLiteral("no brick at row %1 column %2").arg(row).arg(column)));
    }
    // Where the field has no brick within a picture pixel, the picture has none.
    for (int x = 0; x < 67; ++x) {
      const double from = (x - 1) / scale;
      const double to = (x + 2) / scale;
      bool nearBrick = false;
      for (int column = 0; column < 10; ++column) {
        const game::GameRect r = w.BrickRect(row, column);
        if (r.left < to && r.left + r.width > from) nearBrick = true;
      }
      if (!nearBrick) {
        QVERIFY2(!bright(x, y),
                 qPrintable(QStringLiteral("a brick at row %1, x %2 where the field has none")
                                .arg(row)
                                .arg(x)));
      }
    }
  }
}

void TestField::designChoice() {
  GameFixture f;
  Window1& w = f.window();
  ZTMod::ps.designchoice = 0;
  std::set<std::int64_t> seen;
  for (int i = 0; i < 1000; ++i) {
    w.chooserandomdesign();
    QVERIFY(w.thedtype >= 1 && w.thedtype <= 13);
    seen.insert(w.thedtype);
  }
  QCOMPARE(seen.size(), std::size_t(13));
  QCOMPARE(ZTMod::ps.designchoice, 0);

  ZTMod::ps.designchoice = 7;
  for (int i = 0; i < 20; ++i) {
    w.chooserandomdesign();
    QCOMPARE(w.thedtype, qint64(7));
  }
}

void TestField::kindOfADraw_data() {
  QTest::addColumn<int>("draw");
  QTest::addColumn<int>("kind");
  QTest::newRow("1000") << 1000 << 2;
  QTest::newRow("25") << 25 << 3;
  QTest::newRow("26") << 26 << 1;
  QTest::newRow("0") << 0 << 2;
  QTest::newRow("24") << 24 << 0;
  QTest::newRow("200") << 200 << 2;
  QTest::newRow("975") << 975 << 3;
  QTest::newRow("976") << 976 << 1;
  QTest::newRow("201") << 201 << 1;
  QTest::newRow("2") << 2 << 0;
}

void TestField::kindOfADraw() {
  QFETCH(int, draw);
  QFETCH(int, kind);
  QCOMPARE(game::kinds::ofDraw(draw), qint64(kind));
}

void TestField::newFieldHasOneBonusBrick_data() {
  QTest::addColumn<int>("completed");
  QTest::addColumn<int>("bonusKind");
  QTest::newRow("first field") << 0 << 4;
  QTest::newRow("second field") << 1 << 5;
  QTest::newRow("ninth field") << 8 << 12;
  QTest::newRow("21st field") << 20 << 12;
}

void TestField::newFieldHasOneBonusBrick() {
  QFETCH(int, completed);
  QFETCH(int, bonusKind);
  GameFixture f;
  Window1& w = f.window();
  w.completedlevelscounter = completed;
  for (int field = 0; field < 20; ++field) {
    w.setbricktypes();
    int bonusBricks = 0;
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 10; ++column) {
        const std::int64_t kind = w.BrickType(row, column);
        QVERIFY(kind >= 0 && kind <= 12);
        if (kind > 3) {
          ++bonusBricks;
          QCOMPARE(kind, qint64(bonusKind));
          QCOMPARE(w.thesavedbonusyposition, qint64(row));
          QCOMPARE(w.thesavedbonusxposition, qint64(column));
        }
      }
    }
    QCOMPARE(bonusBricks, 1);
    QCOMPARE(w.thesavedbonustype, qint64(bonusKind));
  }
}

// The bonus brick can stand in any row and any column of the grid.
void TestField::theBonusBrickReachesEveryRowAndColumn() {
  GameFixture f;
  Window1& w = f.window();
  QSet<qint64> rows;
  QSet<qint64> columns;
  for (int field = 0; field < 400; ++field) {
    w.setbricktypes();
    rows.insert(w.thesavedbonusyposition);
    columns.insert(w.thesavedbonusxposition);
  }
  const QSet<qint64> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  QCOMPARE(rows, all);
  QCOMPARE(columns, all);
}

namespace {

// A field of one kind everywhere but its bonus cell (3, 4), of kind 6.
Window1& fieldOfKind(GameFixture& f, std::int64_t kind) {
  Window1& w = f.window();
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) w.BrickType(row, column) = kind;
  }
  w.BrickType(3, 4) = 6;
  w.thesavedbonusyposition = 3;
  w.thesavedbonusxposition = 4;
  w.thesavedbonustype = 6;
  f.platform.audio.played.clear();
  return w;
}

// How many bricks show the bonus face of kind 6.
int bonusFaces(const Window1& w) {
  return static_cast<int>(
      bricksWhere([&w](int row, int column) { return w.BrickType(row, column) == 6; }).size());
}

}  // namespace

// On a field of plain bricks every one of the seven draws flashes: 7 x 10
// ticks, then 8 blinks of 10 ticks on the bonus cell.
void TestField::levelStartAnimationOnAPlainField_data() {
  QTest::addColumn<bool>("soundOn");
  QTest::addColumn<QStringList>("sounds");
  QStringList on(7, QStringLiteral("doublenote.wav"));
  on << QStringLiteral("bonus4.wav");
  QTest::newRow("sound on") << true << on;
  QTest::newRow("sound off") << false << QStringList();
}

void TestField::levelStartAnimationOnAPlainField() {
  QFETCH(bool, soundOn);
  QFETCH(QStringList, sounds);
  GameFixture f;
  Window1& w = fieldOfKind(f, 0);
  ZTMod::ps.soundon = soundOn;
  // The bonus face is on one brick at most at any time: its own cell is
  // plain while the face jumps to the others.
  int mostFaces = 0;
  f.platform.clock.whilePassing = [&] { mostFaces = std::max(mostFaces, bonusFaces(w)); };
  const std::int64_t start = f.platform.clock.ticks();
  f.run(w.dopizzazz());
  f.platform.clock.whilePassing = nullptr;
  QCOMPARE(f.platform.clock.ticks() - start, qint64(150));
  QCOMPARE(f.platform.audio.played, sounds);
  QCOMPARE(mostFaces, 1);
  // Every kind is back as it was.
  QCOMPARE(w.BrickType(3, 4), qint64(6));
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) {
      if (row != 3 || column != 4) QCOMPARE(w.BrickType(row, column), qint64(0));
    }
  }
}

// Draws that find a special brick pass over it at once: only the bonus cell,
// plain during the jumps, can flash here.
void TestField::levelStartAnimationLastsByItsFlashes() {
  GameFixture f;
  Window1& w = fieldOfKind(f, 1);
  ZTMod::ps.soundon = true;
  const std::int64_t start = f.platform.clock.ticks();
  f.run(w.dopizzazz());
  const qsizetype flashes = f.platform.audio.played.count(QStringLiteral("doublenote.wav"));
  QVERIFY(flashes <= 7);
  QCOMPARE(f.platform.clock.ticks() - start, qint64(80 + 10 * flashes));
  QCOMPARE(f.platform.audio.played.last(), QStringLiteral("bonus4.wav"));
  QCOMPARE(w.BrickType(3, 4), qint64(6));
  QCOMPARE(w.BrickType(0, 0), qint64(1));
}

PELLORIA_TEST_MAIN_WITH_APP(TestField, PelloriaPro)
#include "test_field.moc"
