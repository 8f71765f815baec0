// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "media/pictures.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "support/faces.h"
#include "support/game_fixture.h"
#include "support/render_canvas.h"
#include "support/test_main.h"

using pelloria::test::countPaints;
using pelloria::test::GameFixture;
using platform::Canvas;
using platform::Graphics;
using platform::Picture;

namespace {

// What lies beneath a transparent pane in these renders.
const QColor kUnder(1, 2, 3);
// Opaque white and black as QImage::pixel returns them for ARGB32 images.
const QRgb kWhite = 0xFFFFFFFF;
const QRgb kBlack = 0xFF000000;

// The pane as its paint handler draws it, over kUnder.
QImage render(Canvas* pane) {
  // The pane's own paint handler draws into an ARGB32 image over kUnder, so pixels it leaves
  // untouched read kUnder.
  return pelloria::test::renderCanvas(*pane, kUnder, QImage::Format_ARGB32);
}

// A picture drawn over a background of one colour, scaled into size.
QImage over(const Picture& picture, const QColor& background, QSize size = {}) {
  // An invalid size, the default, means the picture's own size.
  if (!size.isValid()) size = picture->size();
  QImage image(size, QImage::Format_ARGB32);
  image.fill(background);
  QPainter painter(&image);
  // Smooth scaling, so stretched expectations are filtered; the checks that stretch a picture
  // allow a difference of 2.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(QRect(QPoint(0, 0), size), *picture);
  return image;
}

// Largest difference of one colour channel between two images of one size.
int difference(const QImage& a, const QImage& b) {
  // Images of different sizes give 256, above any channel difference of 255, so every tolerance
  // check fails; alpha is not compared.
  if (a.size() != b.size()) return 256;
  int worst = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return worst;
}

// A one-pixel black frame round the whole image.
bool framedInBlack(const QImage& image) {
  // The last column and row; each pass checks both opposite edges, which must be exact opaque
  // black.
  const int r = image.width() - 1;
  const int b = image.height() - 1;
  for (int x = 0; x <= r; ++x) {
    if (image.pixel(x, 0) != kBlack || image.pixel(x, b) != kBlack) return false;
  }
  for (int y = 0; y <= b; ++y) {
    if (image.pixel(0, y) != kBlack || image.pixel(r, y) != kBlack) return false;
  }
  return true;
}

// The bounds of the dark ink inside the frame (pixels darker than mid grey).
QRect inkInside(const QImage& image) {
  // Starts empty and unites each dark pixel's 1 x 1 rectangle, so an image without ink gives an
  // empty rectangle; the frame's rows and columns are skipped.
  QRect ink;
  for (int y = 1; y < image.height() - 1; ++y) {
    for (int x = 1; x < image.width() - 1; ++x) {
      if (qGray(image.pixel(x, y)) <= 128) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

Canvas* pane(Window1& w, const QString& name) {
  // The pane is looked up among the window's controls by its object name.
  return platform::findControl<Canvas>(&w, name);
}

// The digit picture of d, 0..9.
Picture digitPicture(int d) {
  // The accessors are called anew at each use; d must lie in 0..9.
  const std::function<Picture()> digits[] = {media::d0, media::d1, media::d2, media::d3, media::d4,
                                             media::d5, media::d6, media::d7, media::d8, media::d9};
  return digits[d]();
}

using MouseDown = bool (Window1::*)(Canvas&, std::int64_t, std::int64_t);
// Each pane's object name maps to its mouse-down handler, so a test can call the handler by name;
// the keys also give the rows of the click tests.
const QHash<QString, MouseDown> kMouseDown = {
    {"ControlBackgroundCanvas", &Window1::ControlBackgroundCanvas_MouseDown},
    {"PaddleSizeIndicator", &Window1::PaddleSizeIndicator_MouseDown},
    {"BallSizeIndicator", &Window1::BallSizeIndicator_MouseDown},
    {"ColorIndicator", &Window1::ColorIndicator_MouseDown},
    {"MessageArea", &Window1::MessageArea_MouseDown},
    {"MultiIndicator", &Window1::MultiIndicator_MouseDown},
    {"ScoreIndicator", &Window1::ScoreIndicator_MouseDown},
    {"BallsIndicator", &Window1::BallsIndicator_MouseDown},
    {"SpeedIndicator", &Window1::SpeedIndicator_MouseDown},
    {"DesignIndicator", &Window1::DesignIndicator_MouseDown},
    {"BonusIndicator", &Window1::BonusIndicator_MouseDown},
    {"StretchableIndicator", &Window1::StretchableIndicator_MouseDown},
};

}  // namespace

class PanesTest : public QObject {
  Q_OBJECT

 private slots:
  void theScoreShowsSevenDigitPictures_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("shown");
    // The score is padded with zeros to seven digits.
    QTest::newRow("0") << 0 << "0000000";
    QTest::newRow("1234") << 1234 << "0001234";
    QTest::newRow("9999999") << 9999999 << "9999999";
    QTest::newRow("7050301") << 7050301 << "7050301";
  }
  void theScoreShowsSevenDigitPictures() {
    QFETCH(int, score);
    QFETCH(QString, shown);
    GameFixture f;
    Window1& w = f.window();
    w.score = score;
    const QImage image = render(w.ScoreIndicator());
    // A 185 x 32 pane inside a one-pixel black frame.
    QCOMPARE(image.size(), QSize(185, 32));
    QVERIFY(framedInBlack(image));
    // Digit left edges 22 apart from x 16, every digit with its top at row 6.
    const int xs[] = {16, 38, 60, 82, 104, 126, 148};
    for (int i = 0; i < 7; ++i) {
      const Picture digit = digitPicture(shown.at(i).digitValue());
      const QImage drawn = image.copy(QRect(QPoint(xs[i], 6), digit->size()));
      // Each digit must equal its picture over white exactly.
      QCOMPARE(difference(drawn, over(digit, Qt::white)), 0);
    }
    // White card left of the first digit and below the row of digits.
    QCOMPARE(image.pixel(15, 10), kWhite);
    // White just left of the first digit and on the row just below the digits.
    QCOMPARE(image.pixel(100, 6 + digitPicture(0)->height()), kWhite);
  }

  void aMissingDigitPictureLeavesTheCard() {
    GameFixture f;
    Window1& w = f.window();
    w.score = 0;
    // The window's table entry for digit 0 is cleared; with a score of 0 no digit has a picture,
    // and every seventh pixel of row 15 stays white.
    w.ScoreDigitPicts(0) = nullptr;
    const QImage image = render(w.ScoreIndicator());
    QVERIFY(framedInBlack(image));
    for (int x = 1; x < image.width() - 1; x += 7) QCOMPARE(image.pixel(x, 15), kWhite);
  }

  void theBallsPaneShowsTheReserve_data() {
    QTest::addColumn<qint64>("numballs");
    QTest::addColumn<bool>("flashing");
    // -1 and 0 show no disc, 6 still shows five, and flashing turns the ground grey.
    QTest::newRow("none left, -1") << qint64(-1) << false;
    QTest::newRow("0") << qint64(0) << false;
    QTest::newRow("1") << qint64(1) << false;
    QTest::newRow("3") << qint64(3) << false;
    QTest::newRow("5") << qint64(5) << false;
    QTest::newRow("6 shows five") << qint64(6) << false;
    QTest::newRow("3 while flashing") << qint64(3) << true;
  }
  void theBallsPaneShowsTheReserve() {
    QFETCH(qint64, numballs);
    QFETCH(bool, flashing);
    GameFixture f;
    Window1& w = f.window();
    w.numballs = numballs;
    w.BallsBackgroundChangeFlag = flashing;
    showsDiscs(w, numballs, flashing);
  }

  // While a ball is served the pane counts it with the reserve.
  void theBallBeingServedShowsWithTheReserve_data() {
    QTest::addColumn<qint64>("numballs");
    QTest::addColumn<qint64>("shown");
    // While a ball is served numballs + 1 discs show: 4 gives 5 and 0 gives 1.
    QTest::newRow("the first of five") << qint64(4) << qint64(5);
    QTest::newRow("the last") << qint64(0) << qint64(1);
  }
  void theBallBeingServedShowsWithTheReserve() {
    QFETCH(qint64, numballs);
    QFETCH(qint64, shown);
    GameFixture f;
    Window1& w = f.window();
    w.numballs = numballs;
    w.BallBeingServed = true;
    w.BallsBackgroundChangeFlag = true;
    showsDiscs(w, shown, true);
  }

 private:
  // The balls pane: framed in black, `numballs` discs of their colours over
  // a white or, flashing, grey ground.
  static void showsDiscs(Window1& w, qint64 numballs, bool flashing) {
    const QImage image = render(w.BallsIndicator());
    QVERIFY(framedInBlack(image));
    // Flashing turns the ground to grey 0x999999.
    const QRgb background = flashing ? 0xFF999999 : kWhite;
    QCOMPARE(image.pixel(1, 1), background);
    QCOMPARE(image.pixel(100, 16), background);
    // Disc colours in order: red, green, blue, cyan, magenta.
    const QRgb discs[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF00FFFF, 0xFFFF00FF};
    for (int i = 1; i <= 5; ++i) {
      // Disc i spans 16 pixels from 20 * i - 16, its centre 7 in, on row 16.
      const int left = 20 * i - 16;  // 4, 24, 44, 64, 84
      const QRgb centre = image.pixel(left + 7, 16);
      // Discs 1 to numballs are drawn and the rest of the five left as ground: 0 or -1 leaves all
      // five empty, 6 fills all five.
      if (numballs >= i) {
        QCOMPARE(centre, discs[i - 1]);
        // Outlined in black at the disc's left and top.
        QVERIFY(qGray(image.pixel(left, 16)) < 64);
        QVERIFY(qGray(image.pixel(left + 7, 9)) < 64);
      } else {
        QCOMPARE(centre, background);
      }
      // Between the discs stands the background.
      QCOMPARE(image.pixel(left + 16, 16), background);
    }
  }

 private slots:
  void theMessageIsCentredOnItsBaseline_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lowestInk");  // the baseline's row, below it the descenders
    // Ink ends on the baseline's row 13 without descenders; the g of Begin reaches row 16.
    QTest::newRow("click") << "Click in the Game Area to Begin..." << 16;
    QTest::newRow("short") << "HIT" << 13;
    QTest::newRow("odd width") << "Game Over" << 13;
  }
  void theMessageIsCentredOnItsBaseline() {
    QFETCH(QString, text);
    QFETCH(int, lowestInk);
    GameFixture f;
    Window1& w = f.window();
    w.MessageText = text;
    const QImage image = render(w.MessageArea());
    QVERIFY(framedInBlack(image));
    // The ink of the text, inside the frame.
    int left = image.width(), right = -1, bottom = -1;
    for (int y = 1; y < image.height() - 1; ++y) {
      for (int x = 1; x < image.width() - 1; ++x) {
        if (qGray(image.pixel(x, y)) > 128) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
    // Some ink must have been found.
    QVERIFY(right >= 0);
    // Centred: the margins differ by no more than a glyph's side bearings.
    const int leftMargin = left;
    // Margins are counted from the image's outer edges, frame included.
    const int rightMargin = image.width() - 1 - right;
    QVERIFY2(std::abs(leftMargin - rightMargin) <= 3,
             qPrintable(QStringLiteral("margins %1 and %2").arg(leftMargin).arg(rightMargin)));
    // The baseline lies 6 pixels above the bottom of the 20-pixel pane: ink
    // without descenders ends on row 13.
    QCOMPARE(bottom, lowestInk);
  }

  // A message wider or taller than the pane, a long one or one at a larger
  // desktop font, is drawn smaller: whole, centred, and clear of the frame
  // by a white pixel all round.
  void aMessageTooLargeIsDrawnSmallerAndWhole_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("text");
    const QString longText =
        QStringLiteral("A message far longer than the pane that shows the game's messages");
    QTest::newRow("long, 9 pt") << 9 << longText;
    // Too tall as well: the capitals rise above the frame.
    QTest::newRow("click, 14 pt") << 14 << "Click in the Game Area to Begin...";
    QTest::newRow("click, 18 pt") << 18 << "Click in the Game Area to Begin...";
    QTest::newRow("short, 18 pt") << 18 << "Game Over";
  }
  void aMessageTooLargeIsDrawnSmallerAndWhole() {
    QFETCH(int, points);
    QFETCH(QString, text);
    const QFont before = QApplication::font();
    // The guard restores the application's font when the test ends, even after a failed check, so
    // later tests see the usual font.
    const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    QFont font = before;
    font.setPointSize(points);
    // Set before the window is made so its panes start with the larger font.
    QApplication::setFont(font);
    GameFixture f;
    Window1& w = f.window();
    w.MessageText = text;
    const QImage image = render(w.MessageArea());
    QVERIFY(framedInBlack(image));
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 1; y < image.height() - 1; ++y) {
      for (int x = 1; x < image.width() - 1; ++x) {
        if (qGray(image.pixel(x, y)) > 128) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    // Row and column 1 inside the frame must stay white, so ink starts at 2 and ends 3 before the
    // far edges.
    QVERIFY2(left >= 2 && right <= image.width() - 3 && top >= 2 && bottom <= image.height() - 3,
             qPrintable(QStringLiteral("ink from (%1, %2) to (%3, %4)")
                            .arg(left)
                            .arg(top)
                            .arg(right)
                            .arg(bottom)));
    // No smaller than it must be: it fills the pane across or down.
    QVERIFY2(right - left + 1 >= image.width() - 40 || top <= 3,
             qPrintable(QStringLiteral("%1 pixels wide").arg(right - left + 1)));
    // Centred across within 3 pixels as well.
    QVERIFY(std::abs(left - (image.width() - 1 - right)) <= 3);
  }

  // Over desktop font sizes from 9 to 30 points and messages of a few
  // letters to a long line, in the face the pane was drawn for and in
  // another, both loaded here, the text drawn smaller never touches the
  // frame nor the white pixel inside it. Hinting makes widths and heights
  // follow the size unevenly, so a first estimate of the size may still
  // overflow by a pixel.
  void aMessageNeverCoversThePanesFrame_data() { pelloria::test::faceRows(); }
  void aMessageNeverCoversThePanesFrame() {
    QFETCH(QString, face);
    // A face whose font file could not be loaded comes as an empty name and skips its row.
    if (face.isEmpty()) QSKIP("the face's font file is missing");
    GameFixture f;
    Window1& w = f.window();
    Canvas* pane = w.MessageArea();
    // Capitals, an accent above and descenders below.
    const QString words = QStringLiteral(
        "Click in the Game Area to Begin... Last Ball! \u00c9tat: jqy, Game Over. Pause, "
        "Pelloria Pro plays on and on");
    QStringList covered;
    // Fifteen sizes, 9 to 30 points in steps of 1.5, each set on the pane itself.
    for (double points = 9; points <= 30; points += 1.5) {
      QFont font(face);
      font.setPointSizeF(points);
      pane->setFont(font);
      // Prefixes of ten lengths, from 4 to 100 letters.
      for (int length : {4, 9, 15, 22, 30, 39, 50, 63, 80, 100}) {
        w.MessageText = words.left(length);
        const QImage image = render(pane);
        const QRect ink = inkInside(image);
        // A case passes when the frame is whole and the ink lies within the rectangle inset by 2,
        // leaving the white pixel inside the frame.
        if (framedInBlack(image) &&
            QRect(2, 2, image.width() - 4, image.height() - 4).contains(ink)) {
          continue;
        }
        // Every failing size and length is collected, so one run reports all of them.
        covered.append(QStringLiteral("%1 pt, %2 letters: ink from (%3, %4) to (%5, %6)")
                           .arg(points)
                           .arg(length)
                           .arg(ink.left())
                           .arg(ink.top())
                           .arg(ink.right())
                           .arg(ink.bottom()));
      }
    }
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral("; "))));
  }

  void anEmptyMessageLeavesAWhiteCard() {
    GameFixture f;
    Window1& w = f.window();
    w.MessageText.clear();
    const QImage image = render(w.MessageArea());
    QVERIFY(framedInBlack(image));
    // A white card the size of the inside of the frame; the pane must match it exactly.
    QImage card(image.width() - 2, image.height() - 2, QImage::Format_ARGB32);
    card.fill(Qt::white);
    QCOMPARE(difference(image.copy(1, 1, card.width(), card.height()), card), 0);
  }

  void theBonusPaneShowsTheMultiplier_data() {
    QTest::addColumn<qint64>("multiplier");
    QTest::addColumn<int>("picture");
    QTest::newRow("1") << qint64(1) << 1;
    QTest::newRow("7") << qint64(7) << 7;
    QTest::newRow("10") << qint64(10) << 10;
  }
  void theBonusPaneShowsTheMultiplier() {
    QFETCH(qint64, multiplier);
    QFETCH(int, picture);
    const std::function<Picture()> bonus[] = {
        media::bonus1, media::bonus2, media::bonus3, media::bonus4, media::bonus5,
        media::bonus6, media::bonus7, media::bonus8, media::bonus9, media::bonus10};
    GameFixture f;
    Window1& w = f.window();
    w.bonusmultiplier = multiplier;
    const QImage image = render(w.BonusIndicator());
    QCOMPARE(image.size(), QSize(50, 69));
    // The picture stretched over the whole 50 x 69 pane, without a frame, must match exactly.
    QCOMPARE(difference(image, over(bonus[picture - 1](), kUnder, QSize(50, 69))), 0);
  }

  void aMissingBonusPictureDrawsNothing() {
    GameFixture f;
    Window1& w = f.window();
    w.bonusmultiplier = 3;
    // Multiplier 3 reads table entry 2: the entry is the multiplier less 1. With it cleared the
    // centre shows kUnder.
    w.BonusPictures(2) = nullptr;
    const QImage image = render(w.BonusIndicator());
    QCOMPARE(image.pixel(25, 34), kUnder.rgb());
  }

  void theSpeedPictureFillsThePane_data() {
    QTest::addColumn<int>("speed");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
    QTest::newRow("4") << 4;
  }
  void theSpeedPictureFillsThePane() {
    QFETCH(int, speed);
    const std::function<Picture()> pictures[] = {media::speed1, media::speed2, media::speed3,
                                                 media::speed4};
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.speedchoice = speed;
    const Picture picture = pictures[speed - 1]();
    // The speed pictures are 30 x 18.
    QCOMPARE(picture->size(), QSize(30, 18));
    const QImage image = render(w.SpeedIndicator());
    // The whole 30 x 18 picture stretched to 32 x 32, without a frame.
    QVERIFY(difference(image, over(picture, kUnder, QSize(32, 32))) <= 2);
    // The other speeds' pictures differ from it.
    const Picture other = pictures[speed % 4]();
    QVERIFY(difference(image, over(other, kUnder, QSize(32, 32))) > 20);
  }

  void anUnknownSpeedDrawsNothing() {
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.speedchoice = 0;
    const QImage image = render(w.SpeedIndicator());
    QImage untouched(image.size(), image.format());
    untouched.fill(kUnder);
    // Code 0 has no picture and the pane draws nothing at all: every pixel stays kUnder.
    QCOMPARE(image, untouched);
  }

  void theDesignPaneShowsTheStoredDesign_data() {
    QTest::addColumn<int>("design");
    QTest::newRow("random") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("13") << 13;
  }
  void theDesignPaneShowsTheStoredDesign() {
    QFETCH(int, design);
    // Indexed by the code itself; 0 is the random design.
    const std::function<Picture()> pictures[] = {
        media::DesignRandom, media::Design1,  media::Design2,  media::Design3, media::Design4,
        media::Design5,      media::Design6,  media::Design7,  media::Design8, media::Design9,
        media::Design10,     media::Design11, media::Design12, media::Design13};
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.designchoice = design;
    w.thedtype = 5;  // the field's design does not matter
    const QImage image = render(w.DesignIndicator());
    // 69 x 32 and framed; the inside 67 x 30 holds the picture stretched over white.
    QCOMPARE(image.size(), QSize(69, 32));
    QVERIFY(framedInBlack(image));
    const QImage inside = image.copy(1, 1, 67, 30);
    QVERIFY(difference(inside, over(pictures[design](), Qt::white, QSize(67, 30))) <= 2);
  }

  void aMissingDesignPictureLeavesTheCard() {
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.designchoice = 4;
    // Code 4 reads table entry 4: the design table is indexed by the code itself, unlike the bonus
    // table. With it cleared the white card shows.
    w.DesignPictures(4) = nullptr;
    const QImage image = render(w.DesignIndicator());
    QVERIFY(framedInBlack(image));
    QCOMPARE(image.pixel(34, 16), kWhite);
  }

  // The digit, design and bonus tables keep what the accessors gave when
  // their entries were filled. A new window fills its own from the media as
  // they are then: pictures gone since stay missing in it, even once the
  // accessors find them again.
  void aWindowsPictureTablesKeepWhatTheyWereFilledWith() {
    // The guard puts the resources folder back even if a check fails.
    const auto restore = qScopeGuard([] { platform::setResourcesFolder(QString()); });
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    {
      GameFixture f;
      Window1& w = f.window();
      // The first window's entries, filled from the real media.
      const Picture digit = w.ScoreDigitPicts(3);
      const Picture design = w.DesignPictures(2);
      QVERIFY(digit && design);
      // From here every media lookup finds nothing.
      platform::setResourcesFolder(empty.path());
      QCOMPARE(w.ScoreDigitPicts(3), digit);
      QCOMPARE(w.DesignPictures(2), design);
      // Bonus entry 4 is first asked for after the folder went empty, so it is empty.
      QVERIFY(!w.BonusPictures(4));  // first asked for now
    }
    // A second window fills its tables while the folder is empty.
    GameFixture f;
    Window1& w = f.window();
    QVERIFY(!w.ScoreDigitPicts(3));
    QVERIFY(!w.DesignPictures(2));
    QVERIFY(!w.BonusPictures(4));
    // The accessors find the pictures again, yet the second window's tables stay empty.
    platform::setResourcesFolder(QString());
    QVERIFY(media::d3() && media::Design2() && media::bonus5());
    QVERIFY(!w.ScoreDigitPicts(3));
    QVERIFY(!w.DesignPictures(2));
    QVERIFY(!w.BonusPictures(4));
  }

  void theSizePanesShowTheSizes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("barLength");
    QTest::addColumn<int>("ballDiameter");
    // Bar length is 5 + 15 times the paddle code; the ball diameter is 4 times the code plus 4,
    // set on theballsize directly.
    QTest::newRow("tiny") << 1 << 20 << 8;
    QTest::newRow("small") << 2 << 35 << 12;
    QTest::newRow("large") << 3 << 50 << 16;
    QTest::newRow("huge") << 4 << 65 << 20;
  }
  void theSizePanesShowTheSizes() {
    QFETCH(int, code);
    QFETCH(int, barLength);
    QFETCH(int, ballDiameter);
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.paddlechoice = code;
    w.theballsize = ballDiameter;

    // The bar pane draws from the stored paddle code.
    const QImage bar = render(w.PaddleSizeIndicator());
    QVERIFY(framedInBlack(bar));
    // Rows 12 to 21 hold the bar from x 7 to 7 + length - 1, with white on both ends and on the
    // rows above and below.
    for (int y = 12; y < 22; ++y) {
      QCOMPARE(bar.pixel(7, y), kBlack);
      QCOMPARE(bar.pixel(7 + barLength - 1, y), kBlack);
      QCOMPARE(bar.pixel(7 + barLength, y), kWhite);
      QCOMPARE(bar.pixel(6, y), kWhite);
    }
    QCOMPARE(bar.pixel(20, 11), kWhite);
    QCOMPARE(bar.pixel(20, 22), kWhite);

    const QImage ball = render(w.BallSizeIndicator());
    QVERIFY(framedInBlack(ball));
    // The disc is drawn from (6, 6), its centre half the diameter further in.
    const int centre = 6 + ballDiameter / 2;
    QCOMPARE(ball.pixel(centre, centre), kBlack);
    QCOMPARE(ball.pixel(6 + 1, centre), kBlack);
    QCOMPARE(ball.pixel(6 + ballDiameter - 2, centre), kBlack);
    // White just beyond the disc on the right, below it, and to its left at x 4.
    QCOMPARE(ball.pixel(6 + ballDiameter + 1, centre), kWhite);
    QCOMPARE(ball.pixel(centre, 6 + ballDiameter + 1), kWhite);
    QCOMPARE(ball.pixel(4, centre), kWhite);
  }

  void theFramedPicturePanesDrawTheirPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("source");  // empty: the whole picture
    // The panel and the decoration draw only the named part of their pictures; the colour and
    // multi-colour panes draw the whole one.
    QTest::newRow("panel") << "ControlBackgroundCanvas" << QRect(0, 0, 358, 105);
    QTest::newRow("decoration") << "StretchableIndicator" << QRect(0, 0, 38, 18);
    QTest::newRow("colour") << "ColorIndicator" << QRect();
    QTest::newRow("multi-colour") << "MultiIndicator" << QRect();
  }
  void theFramedPicturePanesDrawTheirPictures() {
    QFETCH(QString, name);
    QFETCH(QRect, source);
    GameFixture f;
    Window1& w = f.window();
    const QHash<QString, Picture> pictures = {
        {"ControlBackgroundCanvas", media::controlbackground()},
        {"StretchableIndicator", media::zt_point25()},
        {"ColorIndicator", media::rainbowicon()},
        {"MultiIndicator", media::MultiIndicatorPic()}};
    const Picture picture = pictures.value(name);
    QVERIFY(picture);
    // An empty source stands for the picture's whole rectangle.
    if (source.isEmpty()) source = picture->rect();
    Canvas* c = pane(w, name);
    // The panel's panes are drawn over it; render the panel alone.
    for (Canvas* child : c->findChildren<Canvas*>()) child->hide();
    const QImage image = render(c);
    for (Canvas* child : c->findChildren<Canvas*>()) child->show();

    QVERIFY(framedInBlack(image));
    const QSize inner = image.size() - QSize(2, 2);
    // The source part stretched over the inside of the frame, within a difference of 2.
    const QImage expected = over(std::make_shared<QImage>(picture->copy(source)), kUnder, inner);
    QVERIFY(difference(image.copy(QRect(QPoint(1, 1), inner)), expected) <= 2);
  }

  // ---- Clicks -------------------------------------------------------------

  void aClickWhileRunningOnlyPauses_data() {
    QTest::addColumn<QString>("name");
    // One row for each of the twelve panes in kMouseDown.
    for (const QString& name : kMouseDown.keys()) QTest::newRow(qPrintable(name)) << name;
  }
  void aClickWhileRunningOnlyPauses() {
    QFETCH(QString, name);
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.soundon = true;
    // A running game with a hidden pointer; the prefs record and the three change flags are saved
    // for comparison.
    w.goflag = 1;
    f.platform.pointer.hide();
    const QByteArray record = ZTMod::ps.stringValue();
    const bool flags[] = {w.ballchangeflag, w.paddlechangeflag, w.speedchangeflag};

    Canvas* c = pane(w, name);
    // The handler is called directly and returns false for a click while running.
    QVERIFY(!(w.*kMouseDown.value(name))(*c, 3, 3));

    // The click only pauses: goflag 0, pointer shown, the start message back, and no record, flag
    // or sound changed.
    QCOMPARE(w.goflag, qint64(0));
    QVERIFY(!f.platform.pointer.isHidden());
    QCOMPARE(w.MessageText, QStringLiteral("Click in the Game Area to Begin..."));
    QCOMPARE(ZTMod::ps.stringValue(), record);
    QCOMPARE(w.ballchangeflag, flags[0]);
    QCOMPARE(w.paddlechangeflag, flags[1]);
    QCOMPARE(w.speedchangeflag, flags[2]);
    QCOMPARE(f.platform.audio.played, QStringList());
  }

  void aClickOnADisplayPaneDoesNothing_data() {
    QTest::addColumn<QString>("name");
    // The six panes that only display; with the game stopped a click on them changes nothing.
    for (const char* name : {"ControlBackgroundCanvas", "MessageArea", "ScoreIndicator",
                             "BallsIndicator", "BonusIndicator", "StretchableIndicator"}) {
      QTest::newRow(name) << QString(name);
    }
  }
  void aClickOnADisplayPaneDoesNothing() {
    QFETCH(QString, name);
    GameFixture f;
    Window1& w = f.window();
    // A real click needs the window exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.goflag = 0;
    w.MessageText = QStringLiteral("Game Over");
    const QByteArray record = ZTMod::ps.stringValue();
    Canvas* c = pane(w, name);
    // Paints of the pane from here on are counted; a display pane asks for none.
    const auto paints = countPaints(c);

    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(3, 3));
    QCoreApplication::processEvents();

    QCOMPARE(ZTMod::ps.stringValue(), record);
    QCOMPARE(w.MessageText, QStringLiteral("Game Over"));
    QCOMPARE(*paints, 0);
    QCOMPARE(f.platform.audio.played, QStringList());
  }

  void aStepSwitchCyclesItsCode_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("sound");
    // Valid codes cycle 1 to 4 and wrap from 4 to 1, each click playing its sound and setting its
    // change flag.
    QTest::newRow("paddle huge to tiny") << "PaddleSizeIndicator" << 4 << 1 << "paddlechange.wav";
    QTest::newRow("paddle 1 to 2") << "PaddleSizeIndicator" << 1 << 2 << "paddlechange.wav";
    QTest::newRow("ball 2 to 3") << "BallSizeIndicator" << 2 << 3 << "ballchange.wav";
    QTest::newRow("ball 4 to 1") << "BallSizeIndicator" << 4 << 1 << "ballchange.wav";
    QTest::newRow("speed 3 to 4") << "SpeedIndicator" << 3 << 4 << "speedchange.wav";
    QTest::newRow("speed 4 to 1") << "SpeedIndicator" << 4 << 1 << "speedchange.wav";
    // Never in a valid record, but advanced all the same.
    QTest::newRow("paddle -3 to -2") << "PaddleSizeIndicator" << -3 << -2 << "paddlechange.wav";
    // 0 and -3 are advanced by one as well.
    QTest::newRow("speed 0 to 1") << "SpeedIndicator" << 0 << 1 << "speedchange.wav";
  }
  void aStepSwitchCyclesItsCode() {
    QFETCH(QString, name);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, sound);
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.soundon = true;
    w.goflag = 0;
    // References to the row's code and flag, chosen by pane name; any other name means the speed.
    std::int32_t& code = name == "PaddleSizeIndicator" ? ZTMod::ps.paddlechoice
                         : name == "BallSizeIndicator" ? ZTMod::ps.ballchoice
                                                       : ZTMod::ps.speedchoice;
    bool& flag = name == "PaddleSizeIndicator" ? w.paddlechangeflag
                 : name == "BallSizeIndicator" ? w.ballchangeflag
                                               : w.speedchangeflag;
    code = before;
    flag = false;

    QTest::mouseClick(pane(w, name), Qt::LeftButton, {}, QPoint(3, 3));

    QCOMPARE(code, after);
    QVERIFY(flag);
    QCOMPARE(f.platform.audio.played, QStringList{sound});
    // Paddle length is 35 times a valid code; ball size 4 times the code plus 4.
    if (name == "PaddleSizeIndicator" && after >= 1) QCOMPARE(w.thepaddlesize, qint64(35 * after));
    if (name == "BallSizeIndicator") QCOMPARE(w.theballsize, qint64(4 * after + 4));
  }

  void fourClicksBringTheCodeBack() {
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.soundon = false;
    ZTMod::ps.ballchoice = 2;
    w.ballchangeflag = false;
    // Four clicks bring the ball code round from 2 back to 2; with sound off nothing plays, but
    // the flag is still set.
    for (int i = 0; i < 4; ++i) QTest::mouseClick(w.BallSizeIndicator(), Qt::LeftButton);
    QCOMPARE(ZTMod::ps.ballchoice, 2);
    QVERIFY(w.ballchangeflag);
    QCOMPARE(f.platform.audio.played, QStringList());
  }

  void theColourSwitchDrawsNewColours() {
    GameFixture f;
    Window1& w = f.window();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ZTMod::ps.soundon = true;
    w.goflag = 0;
    const auto fieldPaints = countPaints(w.GameArea());
    // Seeded with 7 so the colour draw is the same on every run.
    w.theglobrand = std::make_unique<platform::RandomGenerator>(7);
    QTest::mouseClick(w.ColorIndicator(), Qt::LeftButton);
    QCOMPARE(f.platform.audio.played, QStringList{"colorchange.wav"});
    const ZTMod::ThePrefsStruct& ps = ZTMod::ps;
    // The drawn background and ball colours differ.
    QVERIFY(ps.backgroundcolorindex != ps.ballcolorindex);
    // The field is invalidated, not repainted inside the click.
    QCOMPARE(*fieldPaints, 0);
    QCoreApplication::processEvents();
    // processEvents delivers the pending paint: exactly one.
    QCOMPARE(*fieldPaints, 1);
  }

  void theMultiColourSwitchFlips_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("soundon");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("played");
    QTest::newRow("on to off") << 1 << true << 0 << QStringList{"multisound.wav"};
    QTest::newRow("off to on") << 0 << true << 1 << QStringList{"multisound.wav"};
    QTest::newRow("silently") << 1 << false << 0 << QStringList();
  }
  void theMultiColourSwitchFlips() {
    QFETCH(int, before);
    QFETCH(bool, soundon);
    QFETCH(int, after);
    QFETCH(QStringList, played);
    GameFixture f;
    Window1& w = f.window();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.goflag = 0;
    ZTMod::ps.multicolorflag = before;
    ZTMod::ps.soundon = soundon;
    const auto fieldPaints = countPaints(w.GameArea());
    // The pane's face before the click; afterwards it is the same, since the flag does not change
    // the picture.
    const QImage face = render(w.MultiIndicator());

    QTest::mouseClick(w.MultiIndicator(), Qt::LeftButton);

    QCOMPARE(int(ZTMod::ps.multicolorflag), after);
    QCOMPARE(f.platform.audio.played, played);
    QCoreApplication::processEvents();
    // The field is repainted once.
    QCOMPARE(*fieldPaints, 1);
    QCOMPARE(render(w.MultiIndicator()), face);
  }

  void theDesignSwitchAdvancesTheDesign() {
    GameFixture f;
    Window1& w = f.window();
    w.goflag = 0;
    ZTMod::ps.soundon = true;
    ZTMod::ps.designchoice = 13;
    QTest::mouseClick(w.DesignIndicator(), Qt::LeftButton);
    // Design code 13 wraps to 0, the random design, and columnchange.wav plays.
    QCOMPARE(ZTMod::ps.designchoice, 0);
    QCOMPARE(f.platform.audio.played, QStringList{"columnchange.wav"});
  }
};

PELLORIA_TEST_MAIN_WITH_APP(PanesTest, PelloriaPro)
#include "test_panes.moc"
