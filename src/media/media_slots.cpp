// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "media_slots.h"

#include <exception>
#include <vector>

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

// Every slot made so far. Made by the first slot, so it outlives them all.
std::vector<ForgettableSlot*>& everySlot() {
  static std::vector<ForgettableSlot*> made;
  return made;
}

}  // namespace

ForgettableSlot::ForgettableSlot() {
  everySlot().push_back(this);
}

void forgetLoadedMedia() {
  for (ForgettableSlot* slot : everySlot()) slot->forget();
}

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

void PictureSlot::forget() {
  picture_ = nullptr;
  undecodable_ = std::nullopt;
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
