// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

#include <cstdlib>

namespace pelloria::test {

// Another client of the X server than the toolkit, on a connection of its
// own: what a window manager or the player's mouse does, behind the
// toolkit's back. sync() after a request makes it carried out before the
// next step of the test.
class OtherX11Client {
 public:
  OtherX11Client() : connection_(xcb_connect(nullptr, nullptr)) {}
  ~OtherX11Client() { xcb_disconnect(connection_); }
  OtherX11Client(const OtherX11Client&) = delete;
  OtherX11Client& operator=(const OtherX11Client&) = delete;

  bool ok() const { return xcb_connection_has_error(connection_) == 0; }
  xcb_connection_t* connection() const { return connection_; }
  xcb_window_t root() const {
    return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  }

  // A round trip: the server has carried out everything sent before it.
  void sync() {
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

 private:
  xcb_connection_t* connection_;
};

}  // namespace pelloria::test
