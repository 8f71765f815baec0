// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Runs on a real X server (under xvfb-run). The launcher's startup id, as
// the program was started with it, and what a window brought to the front
// with another start's id tells the X server: the window's _NET_STARTUP_ID,
// and the startup message that ends that launch. A second connection to the
// server stands for the window manager and the launcher.
#include <xcb/xcb.h>

#include <QDialog>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/activation.h"
#include "platform/application.h"
#include "support/x11_client.h"

using pelloria::test::sync;
using platform::ActivationToken;

namespace {

constexpr const char* kLaunchersId = "from-the-launcher_TIME7";

xcb_connection_t* toolkitConnection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Hears the startup messages sent to the root window and reads windows'
// properties.
class Watcher {
 public:
  Watcher() {
    if (!ok()) return;
    // What the toolkit sent before is not heard.
    sync(toolkitConnection());
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x_.connection(), x_.root(), XCB_CW_EVENT_MASK, &mask);
    begin_ = x_.atom("_NET_STARTUP_INFO_BEGIN");
    more_ = x_.atom("_NET_STARTUP_INFO");
    x_.sync();
  }

  bool ok() const { return x_.ok(); }

  // The whole messages that arrived, once the toolkit's requests so far
  // have been carried out.
  QList<QByteArray> messages() {
    sync(toolkitConnection());
    x_.sync();
    while (xcb_generic_event_t* event = xcb_poll_for_event(x_.connection())) {
      if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
        if (message->format == 8 && (message->type == begin_ || message->type == more_)) {
          QByteArray& parts = pieces_[message->window];
          if (message->type == begin_) parts.clear();
          const char* data = reinterpret_cast<const char*>(message->data.data8);
          const std::size_t length = strnlen(data, 20);
          parts.append(data, qsizetype(length));
          if (length < 20) whole_.append(parts);
        }
      }
      std::free(event);
    }
    return whole_;
  }

  QByteArray startupId(const QWindow& window) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(x_.connection(), 0, xcb_window_t(window.winId()),
                         x_.atom("_NET_STARTUP_ID"), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x_.connection(), cookie, nullptr);
    QByteArray value;
    if (reply) {
      value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                         xcb_get_property_value_length(reply));
    }
    std::free(reply);
    return value;
  }

 private:
  pelloria::test::OtherX11Client x_;
  xcb_atom_t begin_ = 0;
  xcb_atom_t more_ = 0;
  std::map<xcb_window_t, QByteArray> pieces_;
  QList<QByteArray> whole_;
};

}  // namespace

class X11ActivationTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt's X11 platform takes the id out of the environment as it starts.
  void theLaunchersTokenIsKeptFromBeforeTheToolkitStarted() {
    QCOMPARE(platform::launcherToken().startupId, QByteArray(kLaunchersId));
    QCOMPARE(platform::launcherToken().xdgToken, QByteArray("wl-launch"));
    QVERIFY(!qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"));
  }

  void theIdGoesWithTheActivation_data() {
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<bool>("modalOpen");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("an id") << QByteArray("launcher-42_TIME1234") << false
                           << QByteArray("remove: ID=launcher-42_TIME1234");
    QTest::newRow("blanks, quotes and a backslash")
        << QByteArray("a \"b\" c\\d") << false << QByteArray("remove: ID=\"a \\\"b\\\" c\\\\d\"");
    QTest::newRow("a modal window open")
        << QByteArray("x_TIME1") << true << QByteArray("remove: ID=x_TIME1");
    QTest::newRow("none") << QByteArray() << false << QByteArray();
  }
  void theIdGoesWithTheActivation() {
    QFETCH(QByteArray, id);
    QFETCH(bool, modalOpen);
    QFETCH(QByteArray, message);
    QWidget window;
    window.resize(200, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDialog dialog(&window);
    if (modalOpen) {
      dialog.setModal(true);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    Watcher watcher;
    QVERIFY(watcher.ok());

    platform::bringToFront(window, ActivationToken{id, {}});

    QCOMPARE(watcher.messages(),
             message.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{message});
    // The window that is activated carries the id.
    QCOMPARE(watcher.startupId(*(modalOpen ? dialog : window).windowHandle()), id);
    if (modalOpen) QCOMPARE(watcher.startupId(*window.windowHandle()), QByteArray());
  }
};

int main(int argc, char** argv) {
  qputenv("DESKTOP_STARTUP_ID", kLaunchersId);
  qputenv("XDG_ACTIVATION_TOKEN", "wl-launch");
  platform::Application app(argc, argv);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    std::fprintf(stderr, "needs an X server: skipped\n");
    return 77;
  }
  X11ActivationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_x11_activation.moc"
