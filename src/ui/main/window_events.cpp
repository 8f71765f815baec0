/*
 * Window1's window-event handlers: each returns at once, and the key-down handler answers true for
 * every key.
 */
#include "ui/main/window1.h"

// Not built yet: empty bodies.

void Window1::Event_EnableMenuItems() {}
void Window1::Event_Close() {}
void Window1::Event_Deactivate() {}
bool Window1::Event_KeyDown(const QString&) {
  return true;
}
void Window1::Event_MouseMove(std::int64_t, std::int64_t) {}
void Window1::Event_MouseExit() {}
