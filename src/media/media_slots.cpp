#include "media/media_slots.h"

#include <exception>

#include "platform/files.h"

namespace media {
namespace {

// Runs a load; an error from the platform counts as "nothing found", like a
// missing file, so that no accessor ever raises.
template <typename Load>
auto orNone(Load load) -> decltype(load()) {
  try {
    return load();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

QString resourcePath(const char* fileName) {
  return platform::resourcesFolder() + QLatin1Char('/') + QString::fromLatin1(fileName);
}

platform::Picture PictureSlot::get() {
  if (!picture_) picture_ = orNone([&] { return platform::openPicture(resourcePath(fileName_)); });
  return picture_;
}

platform::SoundRef SoundSlot::get() {
  if (loaded_) return sound_;
  // Marked before the attempt, so that nothing ever tries a second time.
  loaded_ = true;
  sound_ = orNone([&] { return platform::audio().open(resourcePath(fileName_)); });
  return sound_;
}

QString TextSlot::get() {
  if (loaded_) return text_;
  loaded_ = true;
  text_ =
      orNone([&] { return platform::readTextFile(resourcePath(fileName_)); }).value_or(QString());
  return text_;
}

}  // namespace media
