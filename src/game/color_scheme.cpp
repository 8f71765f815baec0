// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "game/color_scheme.h"

namespace game {

void drawColorScheme(ZTMod::ThePrefsStruct& record, const DrawNumber& draw) {
  const auto drawColor = [&draw] {
    return static_cast<std::int32_t>(draw(0, ZTMod::kLastColorIndex));
  };
  // All four colours are drawn again on every retry, not just the background, so each pass uses
  // four draws.
  do {
    record.ballcolorindex = drawColor();
    record.paddlecolorindex = drawColor();
    record.backgroundcolorindex = drawColor();
    // The loop ends only once the background differs from each of the other three.
    record.pelloriacolorindex = drawColor();
  } while (record.ballcolorindex == record.backgroundcolorindex ||
           record.paddlecolorindex == record.backgroundcolorindex ||
           record.pelloriacolorindex == record.backgroundcolorindex);
}

}  // namespace game
