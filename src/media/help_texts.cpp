// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "media/help_texts.h"

#include "media_slots.h"

#define PELLORIA_DEFINE_HELP_TEXT(name, file) PELLORIA_MEDIA_ACCESSOR(QString, TextSlot, name, file)
namespace media {
PELLORIA_HELP_CATALOGUE(PELLORIA_DEFINE_HELP_TEXT)
}  // namespace media
#undef PELLORIA_DEFINE_HELP_TEXT
