// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "x11_window_place.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "platform/screen_geometry.h"
#include "platform/x11_connection.h"
#include "qt_screens.h"

namespace platform::qt {
namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

}  // namespace

std::optional<X11WindowPlace> askX11WindowPlace(const QWindow& window) {
  xcb_connection_t* connection = x11::qtConnection();
  if (!connection || !window.handle()) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return std::nullopt;

  // Both requests leave before either answer is awaited.
  const xcb_get_window_attributes_cookie_t mapped = xcb_get_window_attributes(connection, id);
  const xcb_translate_coordinates_cookie_t place =
      xcb_translate_coordinates(connection, id, screen->root, 0, 0);
  const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection, mapped, nullptr));
  const ReplyPtr<xcb_translate_coordinates_reply_t> translated(
      xcb_translate_coordinates_reply(connection, place, nullptr));
  if (!attributes || !translated) return std::nullopt;

  X11WindowPlace answer;
  answer.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  // The server counts native pixels; each screen scales its own around its
  // corner, so the place is mapped through the screen it lies on.
  qsizetype own = -1;
  const QScreen* windowScreen = window.screen();
  const QList<ScreenScale> screens =
      windowScreen ? desktopOf(*windowScreen, &own) : QList<ScreenScale>();
  answer.origin = fromNativePixels(QPoint(translated->dst_x, translated->dst_y), screens, own);
  return answer;
}

}  // namespace platform::qt
