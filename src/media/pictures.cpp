// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "media/pictures.h"

#include "media_slots.h"

#define PELLORIA_DEFINE_PICTURE(name, file) \
  PELLORIA_MEDIA_ACCESSOR(platform::Picture, PictureSlot, name, file)
namespace media {
PELLORIA_PICTURE_CATALOGUE(PELLORIA_DEFINE_PICTURE)
}  // namespace media
#undef PELLORIA_DEFINE_PICTURE
