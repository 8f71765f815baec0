#pragma once

#include <QString>

#include "platform/pictures.h"
#include "platform/services.h"

// The state behind each media accessor. Every accessor owns one slot of its
// own, made on its first call and kept for the run. No slot ever raises: a
// missing resources folder, a missing file or one that cannot be read or
// decoded gives none (or the empty text), so a missing item costs its sound
// or picture, never the game.
namespace media {

// A picture: loaded on first use and kept; while none is held, every call
// asks for it again.
class PictureSlot {
 public:
  explicit PictureSlot(const char* fileName) : fileName_(fileName) {}
  platform::Picture get();

 private:
  const char* fileName_;
  platform::Picture picture_;
};

// A sound: one attempt per run; whatever it gave (possibly none) is kept.
class SoundSlot {
 public:
  explicit SoundSlot(const char* fileName) : fileName_(fileName) {}
  platform::SoundRef get();

 private:
  const char* fileName_;
  bool loaded_ = false;
  platform::SoundRef sound_;
};

// A help text: one attempt per run; the whole file as read, or the empty
// text, kept.
class TextSlot {
 public:
  explicit TextSlot(const char* fileName) : fileName_(fileName) {}
  QString get();

 private:
  const char* fileName_;
  bool loaded_ = false;
  QString text_;
};

// The full path of a file in the resources folder.
QString resourcePath(const char* fileName);

}  // namespace media

// Defines one accessor with its own slot, made on its first call.
#define PELLORIA_MEDIA_ACCESSOR(Result, Slot, name, file) \
  Result name() {                                         \
    static media::Slot slot(file);                        \
    return slot.get();                                    \
  }
