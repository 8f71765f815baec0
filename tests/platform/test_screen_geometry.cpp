// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The rules of screens and places on them, on plain values: native pixels
// mapped to device-independent ones screen by screen, the pointer at the
// screens' outer edges, and a window kept within a screen's free area.
#include <QList>
#include <QtTest>

#include "platform/screen_geometry.h"

using platform::ScreenScale;
using Screens = QList<ScreenScale>;

Q_DECLARE_METATYPE(ScreenScale)

namespace {

ScreenScale screen(int x, int y, int width, int height, qreal ratio = 1) {
  return ScreenScale{QRect(x, y, width, height), ratio};
}

// 1920 x 1080 native pixels at the origin, at scale 1 or 2.
const ScreenScale kFullHd = screen(0, 0, 1920, 1080);
const ScreenScale kFullHdAt2 = screen(0, 0, 960, 540, 2);

}  // namespace

class ScreenGeometryTest : public QObject {
  Q_OBJECT

 private slots:
  // A screen scales its places around its own corner, which is the same in
  // both kinds of pixels: where the window system puts a window on a second
  // screen at another scale is mapped through that screen.
  void nativePlacesThroughTheirScreen_data() {
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<QPoint>("native");
    QTest::addColumn<int>("windowScreen");
    QTest::addColumn<QPoint>("expected");

    // 2560 x 1440 native pixels at scale 2, right of and left of the first.
    const ScreenScale rightAt2 = screen(1920, 0, 1280, 720, 2);
    const ScreenScale leftAt2 = screen(-2560, 0, 1280, 720, 2);
    QTest::newRow("one screen at scale 1")
        << Screens{kFullHd} << QPoint(300, 200) << 0 << QPoint(300, 200);
    QTest::newRow("one screen at scale 2")
        << Screens{kFullHdAt2} << QPoint(600, 400) << 0 << QPoint(300, 200);
    QTest::newRow("on the second, at scale 2, right of the first")
        << Screens{kFullHd, rightAt2} << QPoint(2020, 300) << 1 << QPoint(1970, 150);
    QTest::newRow("on the first, the second at scale 2 right of it")
        << Screens{kFullHd, rightAt2} << QPoint(300, 200) << 1 << QPoint(300, 200);
    QTest::newRow("on the second, at scale 1, right of the first at scale 2")
        << Screens{kFullHdAt2, screen(1920, 0, 1920, 1080)} << QPoint(2020, 300) << 0
        << QPoint(2020, 300);
    QTest::newRow("on the second, at scale 2, left of the first")
        << Screens{kFullHd, leftAt2} << QPoint(-2000, 300) << 1 << QPoint(-2280, 150);
    QTest::newRow("on the first, at scale 2, the second left of it")
        << Screens{kFullHdAt2, screen(-1920, 0, 1920, 1080)} << QPoint(600, 400) << 1
        << QPoint(300, 200);
    QTest::newRow("on the second, at scale 1, left of the first at scale 2")
        << Screens{kFullHdAt2, screen(-1920, 0, 1920, 1080)} << QPoint(-1000, 100) << 0
        << QPoint(-1000, 100);
    QTest::newRow("on no screen: through the window's")
        << Screens{kFullHdAt2} << QPoint(-40, 100) << 0 << QPoint(-20, 50);
    QTest::newRow("no screen known") << Screens{} << QPoint(50, 60) << -1 << QPoint(50, 60);
  }
  void nativePlacesThroughTheirScreen() {
    QFETCH(Screens, screens);
    QFETCH(QPoint, native);
    QFETCH(int, windowScreen);
    QFETCH(QPoint, expected);
    QCOMPARE(platform::fromNativePixels(native, screens, windowScreen), expected);
  }

  // Places in device-independent pixels, as the pointer's motion gives them.
  void thePointerAtTheScreensOuterEdges_data() {
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("atEdge");

    const Screens one{kFullHd};
    QTest::newRow("left edge") << one << QPoint(0, 500) << true;
    QTest::newRow("right edge") << one << QPoint(1919, 500) << true;
    QTest::newRow("top edge") << one << QPoint(700, 0) << true;
    QTest::newRow("bottom edge") << one << QPoint(700, 1079) << true;
    QTest::newRow("a pixel in from the left") << one << QPoint(1, 500) << false;
    QTest::newRow("a pixel in from the right") << one << QPoint(1918, 500) << false;
    QTest::newRow("a pixel in from the bottom") << one << QPoint(700, 1078) << false;

    const Screens sideBySide{kFullHd, screen(1920, 0, 1280, 1024)};
    QTest::newRow("where a screen continues to the right")
        << sideBySide << QPoint(1919, 500) << false;
    QTest::newRow("the first pixel of the screen right")
        << sideBySide << QPoint(1920, 500) << false;
    QTest::newRow("the far edge of the screen right") << sideBySide << QPoint(3199, 500) << true;
    QTest::newRow("beside the shorter screen's bottom") << sideBySide << QPoint(1919, 1050) << true;
    const Screens leftOfFirst{kFullHd, screen(-1280, 0, 1280, 1024)};
    QTest::newRow("where a screen continues to the left") << leftOfFirst << QPoint(0, 500) << false;
    QTest::newRow("the far edge of the screen left") << leftOfFirst << QPoint(-1280, 500) << true;
    QTest::newRow("where a screen continues below")
        << Screens{kFullHd, screen(0, 1080, 1920, 1080)} << QPoint(700, 1079) << false;

    // At scale 2 the last native pixel (1919) lies half a pixel inside; the
    // motion's place rounds it to 960, past the screen.
    const Screens twice{kFullHdAt2};
    QTest::newRow("scale 2: the last pixel, rounded past") << twice << QPoint(960, 270) << true;
    QTest::newRow("scale 2: a native pixel in") << twice << QPoint(959, 270) << false;
    QTest::newRow("scale 2: left edge") << twice << QPoint(0, 270) << true;
    QTest::newRow("scale 2: two native pixels in from the left")
        << twice << QPoint(1, 270) << false;
    // Native neighbours stand apart in device-independent pixels.
    const Screens mixed{kFullHdAt2, screen(1920, 0, 1920, 1080)};
    QTest::newRow("scale 2 beside scale 1: the gap is no edge")
        << mixed << QPoint(960, 300) << false;
    QTest::newRow("scale 2 beside scale 1: the first pixel right")
        << mixed << QPoint(1920, 300) << false;
    QTest::newRow("no screen known") << Screens{} << QPoint(0, 0) << false;
  }
  void thePointerAtTheScreensOuterEdges() {
    QFETCH(Screens, screens);
    QFETCH(QPoint, pointer);
    QFETCH(bool, atEdge);
    QCOMPARE(platform::atOuterEdge(pointer, screens), atEdge);
  }

  // Content bounds below a 19-pixel menu bar, unless a frame is given.
  void aWindowWithinTheFreeArea_data() {
    QTest::addColumn<QRect>("content");
    QTest::addColumn<QMargins>("around");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");

    const QMargins bar(0, 19, 0, 0);
    const QRect fullHd(0, 0, 1920, 1080);
    QTest::newRow("fits: kept") << QRect(5, 50, 700, 580) << bar << fullHd
                                << QRect(5, 50, 700, 580);
    QTest::newRow("below the area: moved up")
        << QRect(5, 600, 700, 580) << bar << fullHd << QRect(5, 500, 700, 580);
    QTest::newRow("right of the area: moved left")
        << QRect(1500, 50, 700, 580) << bar << fullHd << QRect(1220, 50, 700, 580);
    QTest::newRow("above and left of it: moved in")
        << QRect(-100, -50, 700, 580) << bar << fullHd << QRect(0, 19, 700, 580);
    QTest::newRow("taller than a 1080p screen at scale 2: shorter")
        << QRect(5, 50, 700, 580) << bar << QRect(0, 0, 960, 540) << QRect(5, 19, 700, 521);
    QTest::newRow("larger than the area at its least size: its corner in the area")
        << QRect(5, 50, 700, 580) << bar << QRect(0, 0, 640, 512) << QRect(0, 19, 640, 500);
    QTest::newRow("below a panel, with a frame")
        << QRect(5, 10, 700, 580) << QMargins(3, 30, 3, 3) << QRect(0, 28, 1920, 1052)
        << QRect(5, 58, 700, 580);
    QTest::newRow("on a second screen, past its right edge")
        << QRect(3000, 50, 700, 580) << bar << QRect(1920, 0, 1280, 1024)
        << QRect(2500, 50, 700, 580);
    QTest::newRow("smaller than the least size: grown")
        << QRect(10, 50, 300, 400) << bar << fullHd << QRect(10, 50, 400, 500);
    QTest::newRow("no screen known: kept")
        << QRect(5, 50, 700, 580) << bar << QRect() << QRect(5, 50, 700, 580);
  }
  void aWindowWithinTheFreeArea() {
    QFETCH(QRect, content);
    QFETCH(QMargins, around);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(platform::fitWithin(content, around, available, QSize(400, 500)), expected);
  }
};

QTEST_APPLESS_MAIN(ScreenGeometryTest)
#include "test_screen_geometry.moc"
