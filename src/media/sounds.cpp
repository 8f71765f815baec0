// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "media/sounds.h"

#include "media_slots.h"

#define PELLORIA_DEFINE_SOUND(name, file) \
  PELLORIA_MEDIA_ACCESSOR(platform::SoundRef, SoundSlot, name, file)
namespace media {
PELLORIA_SOUND_CATALOGUE(PELLORIA_DEFINE_SOUND)
}  // namespace media
#undef PELLORIA_DEFINE_SOUND
