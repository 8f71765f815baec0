#include "ui/main/window1.h"

// Not built yet: empty bodies.

void Window1::clearhits() {}
void Window1::initbricks(bool) {}
void Window1::setbricktypes() {}
void Window1::chooserandomdesign() {}
void Window1::dopizzazz() {}
