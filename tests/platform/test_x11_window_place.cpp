// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Runs on a real X server (under xvfb-run). Where the pointer's service puts
// a window when the toolkit has not heard of what another X client did to
// it: moved, or taken off the screen as a window manager does when it
// minimises a window. A second connection to the server stands for the
// window manager; the toolkit's events are not read in between.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "platform/qt_services.h"
#include "platform/services.h"
#include "support/x11_client.h"

namespace {

// The window manager, its requests carried out before the next step.
class OtherClient {
 public:
  bool ok() const { return x_.ok(); }

  void move(const QWindow& window, QPoint to) {
    const std::uint32_t place[] = {static_cast<std::uint32_t>(to.x()),
                                   static_cast<std::uint32_t>(to.y())};
    xcb_configure_window(x_.connection(), id(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         place);
    x_.sync();
  }
  void unmap(const QWindow& window) {
    xcb_unmap_window(x_.connection(), id(window));
    x_.sync();
  }

 private:
  static xcb_window_t id(const QWindow& window) {
    return static_cast<xcb_window_t>(window.winId());
  }

  pelloria::test::OtherX11Client x_;
};

}  // namespace

class X11WindowPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server");
  }

  // Moved, or minimised, behind the toolkit's back: the window system's
  // answer stands, the toolkit's place does not.
  void theServerSaysWhereTheWindowIsNow_data() {
    QTest::addColumn<bool>("unmapped");
    QTest::addColumn<QPoint>("movedTo");
    QTest::newRow("as the toolkit has it") << false << QPoint();
    QTest::newRow("moved unannounced") << false << QPoint(230, 170);
    QTest::newRow("taken off the screen") << true << QPoint();
  }
  void theServerSaysWhereTheWindowIsNow() {
    QFETCH(bool, unmapped);
    QFETCH(QPoint, movedTo);
    auto pointer = platform::qt::makePointer();
    QWindow window;
    window.setGeometry(40, 30, 200, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint qtsPlace = window.position();

    OtherClient manager;
    QVERIFY(manager.ok());
    if (!movedTo.isNull()) manager.move(window, movedTo);
    if (unmapped) manager.unmap(window);

    QCOMPARE(window.position(), qtsPlace);  // the toolkit has not heard
    const std::optional<QPoint> origin = pointer->windowOrigin(window);
    QCOMPARE(origin.has_value(), !unmapped);
    if (!unmapped) QCOMPARE(*origin, movedTo.isNull() ? QPoint(40, 30) : movedTo);
  }
};

QTEST_MAIN(X11WindowPlaceTest)
#include "test_x11_window_place.moc"
