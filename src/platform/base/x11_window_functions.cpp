// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QWindow>
#include <array>
#include <cstdint>

#include "platform/window_functions.h"
#include "platform/x11_connection.h"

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
  xcb_connection_t* connection = x11::qtConnection();
  if (!connection || !window.handle()) return;

  const char* const names[] = {"_MOTIF_WM_HINTS"};
  const auto [motifHints] = x11::atoms(connection, names);
  if (motifHints == XCB_ATOM_NONE) return;
  // Flags, functions, decorations, input mode, status.
  const std::array<std::uint32_t, 5> hints = {kFunctionsCount | kDecorationsCount, kFunctionMove,
                                              kDecorationBorder | kDecorationTitle, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      motifHints, motifHints, 32, static_cast<std::uint32_t>(hints.size()),
                      hints.data());
  xcb_flush(connection);
#else
  (void)window;
#endif
}

}  // namespace platform
