#include "ui/main/window1.h"

// Not built yet: empty bodies.

void Window1::ChooseBallSize(std::int64_t, bool) {}
void Window1::ChoosePaddleSize(std::int64_t, bool) {}
void Window1::ChooseSpeed(std::int64_t, bool) {}
void Window1::docolorchange() {}
void Window1::dodesignchange() {}
void Window1::updatethemenus() {}
void Window1::postprefs() {}
