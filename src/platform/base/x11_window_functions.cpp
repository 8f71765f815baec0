// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QGuiApplication>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/window_functions.h"

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace platform {

#if QT_CONFIG(xcb)
namespace {

// The Motif hints' layout and the bits used here: which of the fields count,
// the functions offered and the decorations drawn.
constexpr std::uint32_t kFunctionsCount = 1u << 0;
constexpr std::uint32_t kDecorationsCount = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;

}  // namespace
#endif

void offerOnlyMoving(QWindow& window) {
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection || !window.handle()) return;

  static const char kName[] = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::strlen(kName), kName), nullptr);
  if (!atom) return;
  // Flags, functions, decorations, input mode, status.
  const std::array<std::uint32_t, 5> hints = {kFunctionsCount | kDecorationsCount, kFunctionMove,
                                              kDecorationBorder | kDecorationTitle, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      atom->atom, atom->atom, 32, static_cast<std::uint32_t>(hints.size()),
                      hints.data());
  std::free(atom);
  xcb_flush(connection);
#else
  (void)window;
#endif
}

}  // namespace platform
