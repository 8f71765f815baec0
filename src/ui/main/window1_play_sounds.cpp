// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Sounds and speech of play.
#include <array>

#include "app/zt_mod.h"
#include "game/brick_hits.h"
#include "game/brick_kinds.h"
#include "media/sounds.h"
#include "sound_rule.h"
#include "ui/main/window1.h"

namespace {

// The sounds of brick kinds 1..12 but 3, which plays a plain-brick sound.
const std::array<platform::SoundRef (*)(), 13> kBrickKindSounds = {
    nullptr,        media::point5,  media::point25,  nullptr,        media::bonus21,
    media::bonus31, media::bonus41, media::bonus51,  media::bonus61, media::bonus71,
    media::bonus81, media::bonus91, media::bonus101,
};

}  // namespace

void Window1::playpellorinsound(std::int64_t kind) {
  // The sound changer draws its new sound first; with sound off it keeps
  // the old one, and nothing plays.
  if (kind == game::kinds::kSoundChanger) changethepelloriasound();
  if (!ZTMod::ps.soundon) return;
  if (kind == game::kinds::kPlain || kind == game::kinds::kSoundChanger) {
    ui::playIfSoundOn(PelloriaSounds(pelloriasoundresourceindex));
  } else if (kind > 0 && kind < static_cast<std::int64_t>(kBrickKindSounds.size())) {
    ui::playIfSoundOn(kBrickKindSounds[static_cast<std::size_t>(kind)]);
  }
}

void Window1::changethepelloriasound() {
  game::changePlainBrickSoundIfOn(*this, ZTMod::ps, randomDraw());
}

void Window1::SpeakIt(const QString& text) {
  if (ZTMod::ps.soundon) platform::speech().speak(text);
}

void Window1::talkarandomgood() {
  const std::int64_t n = ZTMod::ps.numwinphrases;
  if (n > 0)
    SpeakIt(ZTMod::ps.winphrases.Get(static_cast<std::int32_t>(getrandomnumber(0, n - 1))));
}

void Window1::talkarandombad() {
  const std::int64_t n = ZTMod::ps.numlosephrases;
  if (n > 0)
    SpeakIt(ZTMod::ps.losephrases.Get(static_cast<std::int32_t>(getrandomnumber(0, n - 1))));
}
