#include "media_slots.h"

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
  if (picture_) return picture_;
  const QString path = resourcePath(fileName_);
  // Taken before the decode: a file that changes meanwhile differs from it
  // and is tried again at the next call.
  const std::optional<platform::FileStamp> stamp = platform::fileStamp(path);
  if (stamp && stamp == undecodable_) return nullptr;
  picture_ = orNone([&] { return platform::openPicture(path); });
  undecodable_ = picture_ ? std::nullopt : stamp;
  return picture_;
}

template <>
platform::SoundRef SoundSlot::load(const char* fileName) {
  return orNone([&] { return platform::audio().open(resourcePath(fileName)); });
}

template <>
QString TextSlot::load(const char* fileName) {
  return orNone([&] { return platform::readTextFile(resourcePath(fileName)); }).value_or(QString());
}

}  // namespace media
