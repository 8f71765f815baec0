#include "media/pictures.h"

#include "media_slots.h"

#define PELLORIA_DEFINE_PICTURE(name, file) \
  PELLORIA_MEDIA_ACCESSOR(platform::Picture, PictureSlot, name, file)
PELLORIA_PICTURE_CATALOGUE(PELLORIA_DEFINE_PICTURE)
#undef PELLORIA_DEFINE_PICTURE
