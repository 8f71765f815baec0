// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <optional>

#include "media/media_cache.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/services.h"

// The state behind each media accessor. Every accessor owns one slot of its
// own, made on its first call and kept for the run. No slot ever raises: a
// missing resources folder, a missing file or one that cannot be read or
// decoded gives none (or the empty text), so a missing item costs its sound
// or picture, never the game.
namespace media {

// What every slot shares: made at its accessor's first call, it enters
// itself in the one list that forgetLoadedMedia() goes through.
class ForgettableSlot {
 public:
  ForgettableSlot(const ForgettableSlot&) = delete;
  ForgettableSlot& operator=(const ForgettableSlot&) = delete;
  // Back to the state before the accessor's first call.
  virtual void forget() = 0;

 protected:
  ForgettableSlot();
  ~ForgettableSlot() = default;
};

// A picture: loaded on first use and kept. While none is held, every call
// looks for the file again; but a file that is there and could not be
// decoded is decoded again only once it has changed (size or modification
// time), since its pane asks on every repaint.
class PictureSlot final : public ForgettableSlot {
 public:
  explicit PictureSlot(const char* fileName) : fileName_(fileName) {}
  platform::Picture get();
  void forget() override;

 private:
  const char* fileName_;
  platform::Picture picture_;
  std::optional<platform::FileStamp> undecodable_;  // the file as it was when it failed
};

// A sound or a help text: one attempt per run; whatever it gave (a sound or
// none, the whole text or the empty text) is kept.
template <typename Result>
class OnceSlot final : public ForgettableSlot {
 public:
  explicit OnceSlot(const char* fileName) : fileName_(fileName) {}
  Result get() {
    if (loaded_) return value_;
    // Marked before the attempt, so that nothing ever tries a second time.
    loaded_ = true;
    value_ = load(fileName_);
    return value_;
  }
  void forget() override {
    loaded_ = false;
    value_ = Result{};
  }

 private:
  static Result load(const char* fileName);

  const char* fileName_;
  bool loaded_ = false;
  Result value_{};
};

using SoundSlot = OnceSlot<platform::SoundRef>;
using TextSlot = OnceSlot<QString>;
// Through the platform's audio service, and as text.
template <>
platform::SoundRef SoundSlot::load(const char* fileName);
template <>
QString TextSlot::load(const char* fileName);

// The full path of a file in the resources folder.
QString resourcePath(const char* fileName);

}  // namespace media

// Defines one accessor with its own slot, made on its first call; expanded
// inside namespace media.
#define PELLORIA_MEDIA_ACCESSOR(Result, Slot, name, file) \
  Result name() {                                         \
    static Slot slot(file);                               \
    return slot.get();                                    \
  }
