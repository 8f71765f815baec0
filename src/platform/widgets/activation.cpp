// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/activation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>

#include "platform/x11_connection.h"

namespace platform {

namespace {

ActivationToken& kept() {
  static ActivationToken token;
  return token;
}

constexpr const char* kXdgTokenVariable = "XDG_ACTIVATION_TOKEN";

#if QT_CONFIG(xcb)
// A value in a startup message: quoted, with its quotes and backslashes
// escaped, where it holds a blank or either of them.
QByteArray startupValue(const QByteArray& value) {
  if (!value.contains(' ') && !value.contains('"') && !value.contains('\\')) return value;
  QByteArray quoted = "\"";
  for (const char c : value) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

// The window takes the id as its _NET_STARTUP_ID: the window manager then
// activates it as it would a window the launch opened, at the click's time.
// Then the launch is over for the desktop: "remove" ends its busy pointer.
// The message goes to the root window in pieces of 20 bytes, NUL-ended.
void announceStartup(xcb_connection_t* connection, const QWindow& window, const QByteArray& id) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return;
  const char* const names[] = {"_NET_STARTUP_ID", "UTF8_STRING", "_NET_STARTUP_INFO_BEGIN",
                               "_NET_STARTUP_INFO"};
  const auto [startupIdAtom, utf8, infoBegin, info] = x11::atoms(connection, names);
  const auto id32 = static_cast<xcb_window_t>(window.winId());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id32, startupIdAtom, utf8, 8,
                      static_cast<std::uint32_t>(id.size()), id.constData());

  const QByteArray message = "remove: ID=" + startupValue(id) + '\0';
  constexpr qsizetype kPiece = 20;
  for (qsizetype sent = 0; sent < message.size(); sent += kPiece) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = id32;
    event.type = sent == 0 ? infoBegin : info;
    std::memcpy(event.data.data8, message.constData() + sent,
                static_cast<std::size_t>(std::min(kPiece, message.size() - sent)));
    xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                   reinterpret_cast<const char*>(&event));
  }
  xcb_flush(connection);
}
#endif

}  // namespace

void keepLauncherToken() {
  kept() = {qgetenv("DESKTOP_STARTUP_ID"), qgetenv(kXdgTokenVariable)};
}

ActivationToken launcherToken() {
  return kept();
}

void bringToFront(QWidget& window, const ActivationToken& token) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  QWidget* modal = QApplication::activeModalWidget();
  QWidget& target = modal && modal != &window ? *modal : window;
  if (&target != &window) target.raise();

#if QT_CONFIG(xcb)
  xcb_connection_t* x11 = token.startupId.isEmpty() ? nullptr : x11::qtConnection();
  const QWindow* handle = target.windowHandle();
  if (x11 && handle && handle->handle()) announceStartup(x11, *handle, token.startupId);
#endif
  // Qt's Wayland platform reads the token from the environment as it
  // activates a window, and takes it out again; what it leaves (a window
  // without a surface yet) must not reach the programs the game starts.
  const bool wayland = !token.xdgToken.isEmpty() &&
                       QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  if (wayland) qputenv(kXdgTokenVariable, token.xdgToken);
  target.activateWindow();
  if (wayland) qunsetenv(kXdgTokenVariable);
}

}  // namespace platform
