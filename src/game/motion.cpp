#include "ui/main/window1.h"

// Not built yet: empty bodies.

void Window1::initball() {}
void Window1::initpaddle() {}
void Window1::redomeasures() {}
void Window1::MovePaddle() {}
void Window1::MoveBall() {}
void Window1::dothepanic() {}
