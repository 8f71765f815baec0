// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Runs on a real X server (under xvfb-run), at scale 1 and at Qt's scale 2:
// the game as the program starts it, with the real pointer and clock, on a
// fresh preferences folder. A second X client is the player's mouse: it
// moves the pointer by so many native pixels, and the server stops it at
// the screen's edges as it stops a real mouse.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "game/run_control.h"
#include "platform/services.h"
#include "platform/testing/test_doubles.h"
#include "support/test_main.h"
#include "support/x11_client.h"
#include "ui/main/startup.h"
#include "ui/main/window1.h"

namespace {

// The player's mouse, each move carried out before the next step.
class Mouse {
 public:
  bool ok() const { return x_.ok(); }

  // Moves the pointer by (dx, dy) from where it is, as a mouse does.
  void moveBy(int dx, int dy) {
    xcb_warp_pointer(x_.connection(), XCB_NONE, XCB_NONE, 0, 0, 0, 0, static_cast<std::int16_t>(dx),
                     static_cast<std::int16_t>(dy));
    x_.sync();
  }
  // Puts the pointer at this place of the screen, in native pixels.
  void moveTo(QPoint native) {
    xcb_warp_pointer(x_.connection(), XCB_NONE, x_.root(), 0, 0, 0, 0,
                     static_cast<std::int16_t>(native.x()), static_cast<std::int16_t>(native.y()));
    x_.sync();
  }
  // Where the server has the pointer, in native pixels.
  QPoint place() {
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(
        x_.connection(), xcb_query_pointer(x_.connection(), x_.root()), nullptr);
    if (!reply) return {};
    const QPoint at(reply->root_x, reply->root_y);
    std::free(reply);
    return at;
  }

 private:
  pelloria::test::OtherX11Client x_;
};

}  // namespace

class X11ScreenEdgesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server");
    QVERIFY(mouse_.ok());
  }

  // The first start: the main window within the screen's free area, and the
  // whole game area, the paddle's line with it, on the screen (at scale 2 a
  // 1920 x 1080 screen is 960 x 540, less than the window's stored height).
  void theFirstStartShowsTheWholeGameArea() {
    Window1& w = started();
    const QRect free = w.screen()->availableGeometry();
    QVERIFY2(free.contains(w.frameGeometry()), qPrintable(describe(w)));
    const QRect area(w.GameArea()->mapToGlobal(QPoint(0, 0)), w.GameArea()->size());
    QVERIFY2(free.contains(area), qPrintable(describe(w)));
    const game::GameRect& p = w.BottomPaddleRect;
    const QRect paddle(w.GameArea()->mapToGlobal(QPoint(int(p.left), int(p.top))),
                       QSize(int(p.width), int(p.height)));
    QVERIFY2(free.contains(paddle), qPrintable(describe(w)));
  }

  // The menu's reset puts the window at its default place, within the
  // screen's free area (at scale 2, shorter).
  void theResetPlaceIsWithinTheScreen() {
    Window1& w = started();
    w.setLeft(300);
    w.setTop(200);
    w.FileResetWindowPosition()->trigger();
    QVERIFY2(w.screen()->availableGeometry().contains(w.frameGeometry()), qPrintable(describe(w)));
    QCOMPARE(w.Left(), 5);
    QCOMPARE(w.Width(), 700);
  }

  // The window's side on the screen's edge; the player pushes the paddle
  // past the far wall and then back: it reaches the near wall. A content
  // area of 500 x 500 has a game area 466 wide: the paddle (105) goes from
  // 2 to 466 - 105 - 2 = 359.
  void thePaddleReachesBothWalls_data() {
    QTest::addColumn<bool>("leftEdge");
    QTest::addColumn<qint64>("farWall");
    QTest::addColumn<qint64>("nearWall");
    QTest::newRow("window at the left edge") << true << qint64(359) << qint64(2);
    QTest::newRow("window at the right edge") << false << qint64(2) << qint64(359);
  }
  void thePaddleReachesBothWalls() {
    QFETCH(bool, leftEdge);
    QFETCH(qint64, farWall);
    QFETCH(qint64, nearWall);
    Window1& w = started();
    const QRect screen = w.screen()->geometry();
    w.setWidth(500);
    w.setHeight(500);
    w.setLeft(leftEdge ? screen.left() : screen.right() + 1 - 500);
    w.setTop(screen.top() + 30);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.GameArea()->width(), 466);
    QCOMPARE(leftEdge ? w.geometry().left() : w.geometry().right(),
             leftEdge ? screen.left() : screen.right());

    // The pointer in the middle of the window, the game in play. The ball
    // stays where it is: no tick comes.
    ratio_ = w.devicePixelRatio();
    mouse_.moveTo(QPoint(w.Left() + 250, w.Top() + 250) * ratio_);
    QVERIFY2(takenIn(w), qPrintable(describe(w)));
    if (!game::isRunning(w)) QTest::mouseClick(w.GameArea(), Qt::LeftButton);
    w.MyTimer()->hold();
    QVERIFY(game::isRunning(w));

    const int towardsFar = leftEdge ? 1 : -1;
    for (int i = 0; i < 120; ++i) QVERIFY2(push(w, 20 * towardsFar), qPrintable(describe(w)));
    QCOMPARE(w.xpaddle, farWall);
    for (int i = 0; i < 120; ++i) QVERIFY2(push(w, -20 * towardsFar), qPrintable(describe(w)));
    QCOMPARE(w.xpaddle, nearWall);
    QVERIFY(game::isRunning(w));
  }

 private:
  // The program's start, once: the main window with the record of a fresh
  // preferences folder applied, and the start's animation over.
  Window1& started() {
    if (!Window1::openInstance()) {
      auto* app = qobject_cast<PelloriaPro*>(QCoreApplication::instance());
      ui::installMainWindowHooks(*app);
      ui::startPelloriaPro(*app);
    }
    Window1& w = *Window1::openInstance();
    if (!QTest::qWaitForWindowExposed(&w)) qWarning("the main window was not exposed");
    return w;
  }

  // The mouse moved by dx native pixels; true once the game has taken in
  // where the pointer is now.
  bool push(Window1& w, int dx) {
    mouse_.moveBy(dx, 0);
    return takenIn(w);
  }

  // The last motion the paddles followed is where the server has the
  // pointer (a motion's place is its native place divided by the ratio,
  // rounded), with no recentring under way.
  bool takenIn(Window1& w) {
    return QTest::qWaitFor(
        [&] {
          const QPoint seen = (QPointF(mouse_.place()) / ratio_).toPoint();
          return QPoint(int(w.MouseXold), int(w.MouseYold)) == seen && !ZTMod::justcenteredflag;
        },
        5000);
  }

  QString describe(Window1& w) {
    const QRect f = w.frameGeometry();
    const QRect s = w.screen()->availableGeometry();
    const QPoint at = mouse_.place();
    return QStringLiteral(
               "window %1,%2 %3x%4 on %5,%6 %7x%8; pointer at %9,%10 (native); "
               "paddle at %11, last motion %12,%13")
        .arg(f.x())
        .arg(f.y())
        .arg(f.width())
        .arg(f.height())
        .arg(s.x())
        .arg(s.y())
        .arg(s.width())
        .arg(s.height())
        .arg(at.x())
        .arg(at.y())
        .arg(w.xpaddle)
        .arg(w.MouseXold)
        .arg(w.MouseYold);
  }

  // Silent: the sounds and phrases are recorded, not played.
  platform::testing::FakeAudio audio_;
  platform::testing::FakeSpeech speech_;
  platform::ScopedServices quiet_{
      platform::Services{nullptr, nullptr, nullptr, nullptr, &audio_, &speech_}};
  Mouse mouse_;
  qreal ratio_ = 1;
};

PELLORIA_TEST_MAIN_WITH_APP(X11ScreenEdgesTest, PelloriaPro)
#include "test_x11_screen_edges.moc"
