// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The colour window, opened modally from its menu item.
#include <QFile>
#include <QtTest>
#include <map>

#include "app/menu_bar.h"
#include "dialogs/dialog_test_support.h"
#include "support/game_fixture.h"
#include "support/test_main.h"
#include "ui/dialogs/color_window.h"

using pelloria::test::GameFixture;

namespace {

// The game's palette, index to colour.
const QRgb kPalette[25] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0xFF9999,
    0xCC99CC, 0x99FFFF, 0x99FF99, 0x999933, 0xFFCC33, 0xFF9900, 0xFFFF99, 0x33CC99, 0xCCCCCC,
    0x999999, 0x00CC33, 0x6699CC, 0xFF6699, 0x66FF33, 0xCC6666, 0xFF6666,
};

// Rebuilds the pixel with qRgb, which forces its alpha to 0xFF, and compares it with each palette
// entry given the same alpha; the first exact match wins and -1 means no palette colour. A fully
// transparent pixel 0x00000000 becomes 0xFF000000, so it reads as index 0 (black).
int paletteIndexOf(QRgb pixel) {
  for (int i = 0; i < 25; ++i) {
    if (qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) == (kPalette[i] | 0xFF000000u)) return i;
  }
  return -1;
}

// The palette index of each of the 30 preview bricks, row by row, read from
// the middle of the brick.
QList<int> brickColors(const QImage& preview) {
  // Filled row by row, so entry 10 * row + column belongs to that brick, 30 entries in all.
  QList<int> colors;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 10; ++column) {
      // A brick in column c starts at x = 35c + 7 and is 30 wide, and a brick in row r starts at y
      // = 15r + 5 and is 10 tall, so adding 15 and 5 lands in its middle, away from the black
      // outline; the last brick (row 2, column 9) is read at (337, 40).
      colors.append(paletteIndexOf(preview.pixel(35 * column + 7 + 15, 15 * row + 5 + 5)));
    }
  }
  return colors;
}

// Each call renders the preview canvas again, so each call is one more paint; the multi-colour
// tests count on this to draw fresh random bricks.
QImage preview(ColorWindow& w) {
  return pelloria::test::renderCanvas(*w.DemoArea());
}

QAction* colorItem() {
  // The menu action that opens the colour window, handed to whileShownModally so the window opens
  // as the game opens it.
  return MenuBar1::instance()->item("ColorEditColor");
}

std::int32_t int32At(const QByteArray& bytes, int offset) {
  // Reads four bytes from offset as a little-endian 32-bit integer; the caller must make sure
  // offset + 4 fits in bytes, and the save test checks the file's size before it reads.
  return qFromLittleEndian<std::int32_t>(bytes.constData() + offset);
}

QByteArray prefsFile() {
  QFile file(App()->prefsFilePath());
  // A missing or unreadable file gives an empty array instead of failing.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The game's brick colours, rows and columns 0..9.
QList<std::int64_t> gameBrickColors(Window1& w) {
  // 100 values in row-major order, compared as a whole before and after a save or a cancel.
  QList<std::int64_t> colors;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) colors.append(w.RandomColors(row, column));
  }
  return colors;
}

// Counts the paints of one widget.
class PaintCounter : public QObject {
 public:
  // Installs itself as the widget's event filter, so paints are counted from this point on and not
  // before.
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Only Paint events count; returning false lets every event, paints included, still reach the
    // widget.
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Writes straight into the game's record. ColorWindow::instance copies these values into its
// working fields when it builds the window, so this must run before the window is first asked for.
void setRecordColors(int ball, int paddle, int bricks, int background, bool multi) {
  ZTMod::ps.ballcolorindex = ball;
  ZTMod::ps.paddlecolorindex = paddle;
  ZTMod::ps.pelloriacolorindex = bricks;
  ZTMod::ps.backgroundcolorindex = background;
  ZTMod::ps.multicolorflag = multi ? 1 : 0;
}

}  // namespace

class ColorWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts with no preferences file, so the cancel test can check that nothing wrote
  // one.
  void init() { QFile::remove(App()->prefsFilePath()); }
  // Closing the dialogs after each test makes the next instance() call build a new window that
  // reads the record again.
  void cleanup() { pelloria::test::closeTopLevelDialogs(); }

  void layout() {
    pelloria::test::DesignedFont designedFont;
    GameFixture f;
    f.window();
    ColorWindow& w = ColorWindow::instance();
    QCOMPARE(w.windowTitle(), QStringLiteral("Color Dialog"));
    QCOMPARE(w.minimumSize(), QSize(400, 289));
    QCOMPARE(w.maximumSize(), QSize(400, 289));
    QCOMPARE(pelloria::test::titleBarOf(w.windowFlags()), QStringLiteral("dialog: title, close"));
    QCOMPARE(w.DemoArea()->geometry(), QRect(20, 14, 360, 127));
    const struct {
      QWidget* control;
      QRect bounds;
      const char* caption;
      const char* tooltip;
    } controls[] = {
        {w.CancelButton(), {300, 249, 80, 20}, "Cancel", "Cancel Color Adjustments"},
        {w.SaveButton(), {300, 217, 80, 20}, "Save", "Save Color Adjustments"},
        {w.PelloriaColor(), {20, 153, 148, 20}, "Pelloria Color", "Pelloria Color Adjustment"},
        {w.BallColor(), {20, 185, 148, 20}, "Ball Color", "Ball Color Adjustment"},
        {w.PaddleColor(), {20, 217, 148, 20}, "Paddle Color", "Paddle Color Adjustment"},
        {w.BackgroundColor(),
         {20, 249, 148, 20},
         "Background Color",
         "Background Color Adjustment"},
        {w.MultiColorCheck(),
         {223, 153, 157, 20},
         "MultiColor Pelloria",
         "If checked, the Pelloria are multi-colored instead of all one color."},
    };
    for (const auto& c : controls) {
      QCOMPARE(c.control->geometry(), c.bounds);
      // Controls are held as plain QWidget pointers; the push buttons and the check box both
      // expose a "text" property, so one lookup serves them all.
      QCOMPARE(c.control->property("text").toString(), QString::fromLatin1(c.caption));
      QCOMPARE(c.control->toolTip(), QString::fromLatin1(c.tooltip));
    }
  }

  // Opening loads the working values from the record; the preview shows
  // them.
  void opensOnTheRecord() {
    GameFixture f;
    f.window();
    // Set before instance() so the new window takes these values as its working copy.
    setRecordColors(7, 3, 12, 20, false);
    ColorWindow& w = ColorWindow::instance();
    QCOMPARE(w.tempballcolorindex, 7);
    QCOMPARE(w.temppaddlecolorindex, 3);
    QCOMPARE(w.temppelloriacolorindex, 12);
    QCOMPARE(w.tempbackgroundcolorindex, 20);
    QVERIFY(!w.tempmulticolorflag);
    QVERIFY(!w.MultiColorCheck()->isChecked());

    const QImage image = preview(w);
    // (10, 120) is below the bricks and left of the paddle; the ball's disc spans x 100..119 and y
    // 70..89, so (110, 80) is its middle; the paddle covers x 40..164 and y 100..114.
    QCOMPARE(paletteIndexOf(image.pixel(10, 120)), 20);  // background
    QCOMPARE(paletteIndexOf(image.pixel(110, 80)), 7);   // ball
    QCOMPARE(paletteIndexOf(image.pixel(100, 107)), 3);  // paddle
    // With multi-colour off, all 30 bricks share the brick index 12.
    QCOMPARE(brickColors(image), QList<int>(30, 12));
    // (7, 5) is the top-left corner of the first brick, where its outline is drawn.
    QCOMPARE(paletteIndexOf(image.pixel(7, 5)), 0);  // a brick's black outline
  }

  void previewDrawsEachPart_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("index");
    // Ball 7, paddle 3, bricks 12, background 20; black 0 outlines a brick.
    QTest::newRow("background, top left") << QPoint(1, 1) << 20;
    QTest::newRow("background, bottom right") << QPoint(358, 125) << 20;
    QTest::newRow("ball, middle") << QPoint(110, 80) << 7;
    QTest::newRow("ball, near its left") << QPoint(102, 80) << 7;
    // This point is inside the ball's square but 8.5 pixels from the centre on each axis, about 12
    // pixels away, beyond the radius of 10, so the background shows.
    QTest::newRow("outside the ball's disc") << QPoint(101, 71) << 20;
    QTest::newRow("paddle, top left") << QPoint(40, 100) << 3;
    QTest::newRow("paddle, bottom right") << QPoint(164, 114) << 3;
    QTest::newRow("left of the paddle") << QPoint(39, 107) << 20;
    QTest::newRow("right of the paddle") << QPoint(165, 107) << 20;
    QTest::newRow("above the paddle") << QPoint(100, 99) << 20;
    QTest::newRow("below the paddle") << QPoint(100, 115) << 20;
    QTest::newRow("first brick's outline, top left") << QPoint(7, 5) << 0;
    // The first brick covers x 7..36 and y 5..14, so (36, 14) is its bottom-right outline.
    QTest::newRow("first brick's outline, bottom right") << QPoint(36, 14) << 0;
    QTest::newRow("first brick, inside") << QPoint(8, 6) << 12;
    // The first brick ends at x 36 and the second starts at 42, so x 37..41 is background.
    QTest::newRow("between two bricks") << QPoint(38, 10) << 20;
    // Row 0 ends at y 14 and row 1 starts at 20, so y 15..19 is background.
    QTest::newRow("between two rows") << QPoint(20, 16) << 20;
    // The last brick (row 2, column 9) covers x 322..351 and y 35..44; (350, 43) is just inside
    // its outline and (351, 44) is the outline's corner.
    QTest::newRow("last brick, inside") << QPoint(350, 43) << 12;
    QTest::newRow("last brick's outline, bottom right") << QPoint(351, 44) << 0;
    QTest::newRow("right of the last brick") << QPoint(352, 40) << 20;
    QTest::newRow("below the last row") << QPoint(340, 45) << 20;
  }
  // The preview's scene, pixel by pixel: background, a disc of 20 at
  // (100, 70), a paddle of 125 x 15 at (40, 100), three rows of ten bricks
  // of 30 x 10, 35 apart from 7 and 15 apart from 5, outlined in black.
  void previewDrawsEachPart() {
    QFETCH(QPoint, point);
    QFETCH(int, index);
    GameFixture f;
    f.window();
    setRecordColors(7, 3, 12, 20, false);
    QCOMPARE(paletteIndexOf(preview(ColorWindow::instance()).pixel(point)), index);
  }

  void eachControlRepaintsThePreview_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("bricks") << "PelloriaColor";
    QTest::newRow("ball") << "BallColor";
    QTest::newRow("paddle") << "PaddleColor";
    QTest::newRow("background") << "BackgroundColor";
    QTest::newRow("multi-colour box") << "MultiColorCheck";
  }
  // Every colour button and the multi-colour box ask for the preview to be
  // painted again with their change. The paint comes with the next update
  // of the window, which the platform may hold back a few milliseconds: the
  // test waits for that paint, not for a time.
  void eachControlRepaintsThePreview() {
    QFETCH(QString, control);
    GameFixture f;
    f.window();
    setRecordColors(0, 0, 2, 5, false);
    ColorWindow& w = ColorWindow::instance();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Lets the paints that come with showing the window finish before the counter is installed, so
    // a counted paint is one the click caused.
    QCoreApplication::processEvents();
    PaintCounter previewPaints(w.DemoArea());
    // The data gives the control's object name, which findChild looks up on the window.
    QTest::mouseClick(w.findChild<QWidget*>(control), Qt::LeftButton);
    // Waits up to 5000 ms for the first paint instead of sleeping a fixed time.
    QVERIFY(QTest::qWaitFor([&] { return previewPaints.paints >= 1; }, 5000));
  }

  void stepping_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("property");
    QTest::newRow("bricks") << "PelloriaColor"
                            << "temppelloriacolorindex";
    QTest::newRow("ball") << "BallColor"
                          << "tempballcolorindex";
    QTest::newRow("paddle") << "PaddleColor"
                            << "temppaddlecolorindex";
    QTest::newRow("background") << "BackgroundColor"
                                << "tempbackgroundcolorindex";
  }
  // Each press steps one place forward, 24 to 0; 25 presses come back.
  void stepping() {
    QFETCH(QString, button);
    QFETCH(QString, property);
    GameFixture f;
    f.window();
    // Every index starts at the last one, 24, so the first press shows the wrap to 0.
    setRecordColors(24, 24, 24, 24, false);
    ColorWindow& w = ColorWindow::instance();
    auto* b = w.findChild<QPushButton*>(button);
    // Picks the working field named by the data row; any other name falls through to the
    // background's field.
    const auto value = [&] {
      if (property == "temppelloriacolorindex") return w.temppelloriacolorindex;
      if (property == "tempballcolorindex") return w.tempballcolorindex;
      if (property == "temppaddlecolorindex") return w.temppaddlecolorindex;
      return w.tempbackgroundcolorindex;
    };
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(value(), 0);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(value(), 1);
    // 25 presses step once around all 25 indices and land back on 1.
    for (int press = 0; press < 25; ++press) QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(value(), 1);
  }

  // A brick colour ends multi-colour: every brick shows the new colour.
  void brickColorEndsMultiColor_data() {
    QTest::addColumn<bool>("multi");
    QTest::newRow("multi-colour on") << true;
    QTest::newRow("multi-colour off") << false;
  }
  void brickColorEndsMultiColor() {
    QFETCH(bool, multi);
    GameFixture f;
    f.window();
    setRecordColors(0, 0, 2, 5, multi);
    ColorWindow& w = ColorWindow::instance();
    QCOMPARE(w.MultiColorCheck()->isChecked(), multi);
    // Starting from brick index 2, one press gives 3 and also clears the box, whichever state it
    // started in.
    QTest::mouseClick(w.PelloriaColor(), Qt::LeftButton);
    QVERIFY(!w.MultiColorCheck()->isChecked());
    QVERIFY(!w.tempmulticolorflag);
    QCOMPARE(brickColors(preview(w)), QList<int>(30, 3));
  }

  // Checking the box gives random brick colours, new ones at every paint.
  void checkingTheBoxDrawsRandomColors() {
    GameFixture f;
    f.window();
    setRecordColors(0, 0, 2, 5, false);
    ColorWindow& w = ColorWindow::instance();
    QTest::mouseClick(w.MultiColorCheck(), Qt::LeftButton);
    QVERIFY(w.tempmulticolorflag);
    // Two renders are two paints, and each paint draws new random colours, so the two lists are
    // expected to differ.
    const QList<int> first = brickColors(preview(w));
    const QList<int> second = brickColors(preview(w));
    // This rules out the single brick colour 2 still being drawn for every brick.
    QVERIFY(first != QList<int>(30, 2));
    QVERIFY(first != second);
    // Every brick must still be a palette colour.
    QVERIFY(!first.contains(-1));
  }

  void multiColorNeverUsesTheBackground_data() {
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("twice");
    // The doubled index is the one after the background, wrapping round: 5 gives 6, 24 gives 0, 0
    // gives 1.
    QTest::newRow("background 5") << 5 << 6;
    QTest::newRow("background 24") << 24 << 0;
    QTest::newRow("background 0") << 0 << 1;
  }
  // No brick takes the background's index, and the index after it comes up
  // twice as often as each other one.
  void multiColorNeverUsesTheBackground() {
    QFETCH(int, background);
    QFETCH(int, twice);
    GameFixture f;
    Window1& main = f.window();
    // A fixed seed on the main window's generator makes the counts the same on every run.
    main.theglobrand = std::make_unique<platform::RandomGenerator>(20261214);
    setRecordColors(1, 1, 2, background, true);
    ColorWindow& w = ColorWindow::instance();

    std::map<int, int> counts;
    // 500 paints x 30 bricks = 15000 draws; with the background left out and the next index
    // doubled, 23 x 600 + 1200 = 15000.
    const int paints = 500;  // 15000 bricks, 600 expected of an ordinary index
    for (int paint = 0; paint < paints; ++paint) {
      for (int index : brickColors(preview(w))) ++counts[index];
    }
    QCOMPARE(counts.count(background), size_t(0));
    QCOMPARE(counts.count(-1), size_t(0));
    // 500 x 30 / 25 = 600 draws for an ordinary index, and 1200 for the doubled one.
    const double ordinary = paints * 30.0 / 25.0;
    for (int index = 0; index < 25; ++index) {
      if (index == background) continue;
      const double expected = index == twice ? 2 * ordinary : ordinary;
      // Each count must lie within 20 % of its expectation: 481..719 for an ordinary index,
      // 961..1439 for the doubled one.
      QVERIFY2(qAbs(counts[index] - expected) < 0.2 * expected,
               qPrintable(QStringLiteral("index %1 drawn %2 times").arg(index).arg(counts[index])));
    }
  }

  void saveStoresWritesAndRepaints_data() {
    QTest::addColumn<bool>("multi");
    QTest::addColumn<bool>("byReturn");
    QTest::newRow("single colour") << false << false;
    QTest::newRow("multi-colour") << true << false;
    QTest::newRow("Return saves") << true << true;
  }
  // Save stores the working values (a colour equal to the background's is
  // allowed), writes the file and repaints the game; multi-colour also draws
  // the game's bricks new colours.
  void saveStoresWritesAndRepaints() {
    QFETCH(bool, multi);
    QFETCH(bool, byReturn);
    GameFixture f;
    Window1& main = f.window();
    setRecordColors(0, 0, 2, 5, multi);
    const QList<std::int64_t> before = gameBrickColors(main);
    PaintCounter gamePaints(main.GameArea());
    QVERIFY(pelloria::test::whileShownModally<ColorWindow>(colorItem(), [&](ColorWindow& w) {
      // Ball 0 goes to 5 after five presses, the paddle 0 goes to 1, and the background 5 goes to
      // 8 after three presses; the bricks stay at 2.
      for (int i = 0; i < 5; ++i) QTest::mouseClick(w.BallColor(), Qt::LeftButton);  // 5
      QTest::mouseClick(w.PaddleColor(), Qt::LeftButton);                            // 1
      for (int i = 0; i < 3; ++i) QTest::mouseClick(w.BackgroundColor(), Qt::LeftButton);
      // setChecked rather than a click leaves the brick colour alone and keeps multi-colour as the
      // record had it.
      w.MultiColorCheck()->setChecked(multi);
      // Reset right before saving, so only paints that follow the save count.
      gamePaints.paints = 0;
      if (byReturn) {
        QTest::keyClick(&w, Qt::Key_Return);
      } else {
        QTest::mouseClick(w.SaveButton(), Qt::LeftButton);
      }
    }));
    // The window has closed once the save returns.
    QCOMPARE(ColorWindow::openInstance(), nullptr);
    QCOMPARE(ZTMod::ps.ballcolorindex, 5);
    QCOMPARE(ZTMod::ps.paddlecolorindex, 1);
    QCOMPARE(ZTMod::ps.pelloriacolorindex, 2);
    QCOMPARE(ZTMod::ps.backgroundcolorindex, 8);
    QCOMPARE(int(ZTMod::ps.multicolorflag), multi ? 1 : 0);
    const QByteArray file = prefsFile();
    // The whole preferences file is 6607 bytes; ball, paddle, bricks and background are four
    // little-endian 32-bit values at offsets 17, 21, 25 and 29, and the multi-colour flag is the
    // single byte at offset 37.
    QCOMPARE(file.size(), 6607);
    QCOMPARE(int32At(file, 17), 5);
    QCOMPARE(int32At(file, 21), 1);
    QCOMPARE(int32At(file, 25), 2);
    QCOMPARE(int32At(file, 29), 8);
    QCOMPARE(int(file[37]), multi ? 1 : 0);
    QVERIFY(gamePaints.paints >= 1);
    // The game's bricks change only when multi-colour is saved; with a single colour the stored
    // brick colours stay as they were.
    QCOMPARE(gameBrickColors(main) != before, multi);
  }

  // Cancel after changes, or Escape or the close box, leaves the record, the
  // file and the game as they were; the next opening shows the stored
  // colours.
  void cancelChangesNothing_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "button";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close box") << "close box";
  }
  void cancelChangesNothing() {
    QFETCH(QString, way);
    GameFixture f;
    Window1& main = f.window();
    setRecordColors(0, 0, 2, 5, true);
    // A serialised copy of the whole record, compared after closing to show that no field changed.
    const QByteArray record = ZTMod::ps.stringValue();
    const QList<std::int64_t> before = gameBrickColors(main);
    QVERIFY(pelloria::test::whileShownModally<ColorWindow>(colorItem(), [&](ColorWindow& w) {
      // Ball, bricks and background are all changed before closing; the brick press also clears
      // multi-colour, and none of this may survive the cancel.
      QTest::mouseClick(w.BallColor(), Qt::LeftButton);
      QTest::mouseClick(w.PelloriaColor(), Qt::LeftButton);
      QTest::mouseClick(w.BackgroundColor(), Qt::LeftButton);
      pelloria::test::closeBy(w, way, w.CancelButton());
    }));
    QCOMPARE(ColorWindow::openInstance(), nullptr);
    QCOMPARE(ZTMod::ps.stringValue(), record);
    // init removed the file, so its absence shows nothing was written.
    QVERIFY(!QFile::exists(App()->prefsFilePath()));
    QCOMPARE(gameBrickColors(main), before);
    // A new window reads the untouched record again: ball 0, bricks 2, background 5 and
    // multi-colour on.
    ColorWindow& again = ColorWindow::instance();
    QCOMPARE(again.tempballcolorindex, 0);
    QCOMPARE(again.temppelloriacolorindex, 2);
    QCOMPARE(again.tempbackgroundcolorindex, 5);
    QVERIFY(again.MultiColorCheck()->isChecked());
  }
};

PELLORIA_TEST_MAIN_WITH_APP(ColorWindowTest, PelloriaPro)
#include "test_color_window.moc"
