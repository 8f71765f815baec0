// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace pelloria::test {

// A round trip: the server has carried out everything sent before it on
// that connection.
inline void sync(xcb_connection_t* connection) {
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The atom of that name; XCB_ATOM_NONE when the server gives none.
inline xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return value;
}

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
  void sync() { pelloria::test::sync(connection_); }
  xcb_atom_t atom(const char* name) const { return pelloria::test::atom(connection_, name); }

 private:
  xcb_connection_t* connection_;
};

}  // namespace pelloria::test
