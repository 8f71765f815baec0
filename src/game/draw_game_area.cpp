#include "ui/main/window1.h"

// Not built yet: empty bodies.

void Window1::drawsinglebrickpict(platform::Graphics&, std::int64_t, std::int64_t) {}
void Window1::eraseball() {}
void Window1::GameArea_Paint(platform::Canvas&, platform::Graphics&) {}
