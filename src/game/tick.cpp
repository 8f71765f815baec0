/*
 * Gives Window1's new-game, delay, message, flashing, cursor, game-area mouse and timer members
 * bodies that do nothing and change no state; GameArea_MouseDown always returns false.
 */
#include "ui/main/window1.h"

// Not built yet: empty bodies.

void Window1::donewgame(std::int64_t) {}
void Window1::delay(std::int64_t) {}
void Window1::writemess(const QString&) {}
void Window1::flashtogo() {}
void Window1::delayanimate(std::int64_t) {}
void Window1::showthecursor() {}
void Window1::hidethecursor() {}
void Window1::centerthemouse() {}
bool Window1::GameArea_MouseDown(platform::Canvas&, std::int64_t, std::int64_t) {
  return false;
}
void Window1::GameArea_MouseEnter(platform::Canvas&) {}
void Window1::GameArea_MouseExit(platform::Canvas&) {}
void Window1::MyTimer_Action(platform::TimerControl&) {}
