#include "ui/main/window1.h"

// Not built yet: empty bodies.

void Window1::playpellorinsound(std::int64_t) {}
void Window1::changethepelloriasound() {}
void Window1::SpeakIt(const QString&) {}
void Window1::talkarandomgood() {}
void Window1::talkarandombad() {}
