// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// On a real X server: what each modal window asks of the window manager,
// read back from the server as a window manager reads it (the window's
// Motif hints: which functions it offers, which decorations it draws).
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QtTest>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "app/pelloria_pro.h"
#include "support/game_fixture.h"
#include "support/modal_driver.h"
#include "support/test_main.h"
#include "support/x11_client.h"
#include "ui/dialogs/color_window.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/dialogs/high_score_window.h"
#include "ui/dialogs/phrase_editor.h"
#include "ui/dialogs/pref_window.h"

using pelloria::test::GameFixture;
using pelloria::test::ScriptedModals;

namespace {

// The hints' fields that count, and their bits.
constexpr std::uint32_t kFunctionsCount = 0x1;
constexpr std::uint32_t kDecorationsCount = 0x2;
// Functions: resize 0x2, move 0x4, minimise 0x8, maximise 0x10, close 0x20.
// Decorations: border 0x2, resize handles 0x4, title 0x8, window menu 0x10,
// minimise 0x20, maximise 0x40.

// The window's Motif hints as the X server holds them: flags, functions,
// decorations; empty when it has none.
QList<std::uint32_t> motifHints(QWidget& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return {};
  const xcb_atom_t atom = pelloria::test::atom(connection, "_MOTIF_WM_HINTS");
  if (atom == XCB_ATOM_NONE) return {};
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atom,
                       XCB_GET_PROPERTY_TYPE_ANY, 0, 5),
      nullptr);
  QList<std::uint32_t> hints;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 12) {
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    hints = {values[0], values[1], values[2]};
  }
  std::free(reply);
  return hints;
}

using OpenWindow = QDialog& (*)();

template <typename Window>
QDialog& openOf() {
  return Window::instance();
}

}  // namespace

Q_DECLARE_METATYPE(OpenWindow)

class WindowManagerHintsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      QSKIP("needs the X11 platform (QT_QPA_PLATFORM=xcb)");
  }

  // Both what the window manager offers and what it draws leave out
  // minimise and maximise; the name dialog offers nothing but moving, the
  // others a close box too. Functions and decorations count (flags 3), so
  // a window manager that reads either finds them.
  void modalWindowsOfferNoMinimiseOrMaximise_data() {
    QTest::addColumn<OpenWindow>("open");
    QTest::addColumn<QList<std::uint32_t>>("hints");
    const std::uint32_t both = kFunctionsCount | kDecorationsCount;
    // Move, resize and close; border, resize handles, title and window menu
    // (the window itself is of fixed size).
    const QList<std::uint32_t> closeBox = {both, 0x26, 0x1e};
    QTest::newRow("Name") << &openOf<GetHighNameWindow> << QList<std::uint32_t>{both, 0x4, 0xa};
    QTest::newRow("Pref") << &openOf<PrefWindow> << closeBox;
    QTest::newRow("Color") << &openOf<ColorWindow> << closeBox;
    QTest::newRow("HighScore") << &openOf<HighScoreWindow> << closeBox;
    QTest::newRow("GoodOnes") << &openOf<GoodOnesWindow> << closeBox;
    QTest::newRow("BadOnes") << &openOf<BadOnesWindow> << closeBox;
  }
  void modalWindowsOfferNoMinimiseOrMaximise() {
    QFETCH(OpenWindow, open);
    QFETCH(QList<std::uint32_t>, hints);
    GameFixture f;
    f.window();
    ScriptedModals scripted;
    QDialog& window = open();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(motifHints(window), hints);
    window.done(QDialog::Rejected);
  }
};

PELLORIA_TEST_MAIN_WITH_APP(WindowManagerHintsTest, PelloriaPro)
#include "test_window_manager_hints.moc"
