// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <iterator>

#include "media/help_texts.h"
#include "media/pictures.h"
#include "media/sounds.h"

// The three catalogues as arrays, so that tests can walk every accessor.
namespace media_test {

template <typename Result>
struct Entry {
  const char* name;
  const char* file;
  Result (*get)();
};

#define PELLORIA_TEST_ENTRY(name, file) {#name, file, media::name},
inline constexpr Entry<platform::Picture> kPictures[] = {
    PELLORIA_PICTURE_CATALOGUE(PELLORIA_TEST_ENTRY)};
inline constexpr Entry<platform::SoundRef> kSounds[] = {
    PELLORIA_SOUND_CATALOGUE(PELLORIA_TEST_ENTRY)};
inline constexpr Entry<QString> kHelpTexts[] = {PELLORIA_HELP_CATALOGUE(PELLORIA_TEST_ENTRY)};
#undef PELLORIA_TEST_ENTRY

template <typename Result, std::size_t N>
const Entry<Result>* find(const Entry<Result> (&table)[N], const QString& name) {
  for (const auto& e : table) {
    if (name == QLatin1String(e.name)) return &e;
  }
  return nullptr;
}

}  // namespace media_test
