/*
 * Window1's handlers for the panes around the game area: background, paddle size, ball size,
 * colour, message, multiplier, score, balls, speed, design, bonus and stretchable indicators. Each
 * paint handler draws nothing with the Graphics it gets, each mouse-down handler returns false
 * whatever the coordinates, and ScoreIndicator_Open does nothing to its canvas.
 */
#include "ui/main/window1.h"

// Not built yet: empty bodies.

using platform::Canvas;
using platform::Graphics;

void Window1::ControlBackgroundCanvas_Paint(Canvas&, Graphics&) {}
// The click's x and y are ignored; false comes back for every point.
bool Window1::ControlBackgroundCanvas_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  return false;
}
bool Window1::PaddleSizeIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  return false;
}
void Window1::PaddleSizeIndicator_Paint(Canvas&, Graphics&) {}
void Window1::BallSizeIndicator_Paint(Canvas&, Graphics&) {}
bool Window1::BallSizeIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  return false;
}
bool Window1::ColorIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  return false;
}
void Window1::ColorIndicator_Paint(Canvas&, Graphics&) {}
void Window1::MessageArea_Paint(Canvas&, Graphics&) {}
bool Window1::MessageArea_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  return false;
}
bool Window1::MultiIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  return false;
}
void Window1::MultiIndicator_Paint(Canvas&, Graphics&) {}
// The score pane draws nothing, so it never asks for any of the digit pictures.
void Window1::ScoreIndicator_Paint(Canvas&, Graphics&) {}
void Window1::ScoreIndicator_Open(Canvas&) {}
bool Window1::ScoreIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  return false;
}
void Window1::BallsIndicator_Paint(Canvas&, Graphics&) {}
bool Window1::BallsIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  return false;
}
void Window1::SpeedIndicator_Paint(Canvas&, Graphics&) {}
bool Window1::SpeedIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  return false;
}
void Window1::DesignIndicator_Paint(Canvas&, Graphics&) {}
bool Window1::DesignIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  return false;
}
void Window1::BonusIndicator_Paint(Canvas&, Graphics&) {}
bool Window1::BonusIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  return false;
}
void Window1::StretchableIndicator_Paint(Canvas&, Graphics&) {}
bool Window1::StretchableIndicator_MouseDown(Canvas&, std::int64_t, std::int64_t) {
  return false;
}
