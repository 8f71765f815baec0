#include "media/sounds.h"

#include "media_slots.h"

#define PELLORIA_DEFINE_SOUND(name, file) \
  PELLORIA_MEDIA_ACCESSOR(platform::SoundRef, SoundSlot, name, file)
PELLORIA_SOUND_CATALOGUE(PELLORIA_DEFINE_SOUND)
#undef PELLORIA_DEFINE_SOUND
