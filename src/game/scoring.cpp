#include "ui/main/window1.h"

// Not built yet: empty bodies.

void Window1::setlohiscore() {}
void Window1::setbonusmultiplier(std::int64_t) {}
void Window1::checkfreeball() {}
void Window1::dooops() {}
void Window1::sortscores() {}
