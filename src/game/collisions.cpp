/*
 * Gives Window1's hit, paddle, angle and rectangle-side methods bodies that do nothing, and its
 * rectangle touch test answers false for any pair.
 */
#include "ui/main/window1.h"

// Not built yet: empty bodies.

void Window1::checkhit() {}
bool Window1::IsRectTouchingRect(const game::GameRect&, const game::GameRect&) {
  return false;
}
void Window1::checkpaddle() {}
void Window1::figangle(std::int64_t, std::int64_t&, std::int64_t&) {}
void Window1::ConvertRectToSides(const game::GameRect&, std::int64_t&, std::int64_t&, std::int64_t&,
                                 std::int64_t&) {}
