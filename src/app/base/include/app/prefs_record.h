// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/errors.h"

// The preferences record: everything the game keeps between runs. Its byte
// image (6607 bytes, packed, integers little-endian) is the content of the
// preferences file.
//
// How to reach the fields (the one instance is ZTMod::ps, see app/zt_mod.h):
//
//   Scalars are plain public members, read and written in place:
//     ZTMod::ps.ballchoice = 3;          // std::int32_t
//     if (ZTMod::ps.soundon) ...         // PrefsBool (1 byte, 0 or 1)
//     ZTMod::ps.soundon = !ZTMod::ps.soundon;
//
//   The seven arrays are accessor objects with an index check; an index out
//   of range throws platform::OutOfBoundsException and changes nothing:
//     std::int32_t s = ZTMod::ps.highscore.Get(22);     // also highballchoice,
//     ZTMod::ps.highscore.Set(22, 1500);                // highpaddlechoice,
//                                                       // highspeedchoice
//     QString p = ZTMod::ps.winphrases.Get(0);          // also losephrases
//     ZTMod::ps.winphrases.Set(0, QStringLiteral("Way to go!"));
//     QString n = ZTMod::ps.highname.Get(5);
//     ZTMod::ps.highname.Set(5, name);
//
//   The single text fields are slot objects:
//     QString name = ZTMod::ps.thedefname.Get();
//     ZTMod::ps.thedefname.Set(name);
//     ZTMod::ps.thedeflocation.Set(QString());
//
//   The whole record's byte image:
//     QByteArray image = ZTMod::ps.stringValue();       // always 6607 bytes
//     ZTMod::ps.setStringValue(bytes);  // shorter: zero-filled; longer: cut
//
// Text slots hold UTF-8 bytes, zero-filled after the text. A text that does
// not fit keeps the longest prefix of whole characters as a player sees them
// (grapheme clusters: a letter with its accents, a flag); reading stops at
// the first zero byte or the slot's end, and invalid bytes read as U+FFFD.
// textFitsSlot tells whether a text is kept whole, for the fields where the
// player types it; slotCharacters cuts a text into what the slot keeps or
// drops whole.
namespace ZTMod {

// A 1-byte Boolean field: 0 false, 1 true. Kept as the raw byte so that a
// record read from a file with any other value can be told invalid.
using PrefsBool = std::uint8_t;

namespace detail {
QString readTextSlot(const char* slot, int width);
void writeTextSlot(char* slot, int width, const QString& text);
}  // namespace detail

// True when a slot of `width` bytes keeps the whole text.
bool textFitsSlot(const QString& text, int width);

// One character as a player sees it: where it ends in the text, in UTF-16
// units, and how many bytes a slot gives it.
struct SlotCharacter {
  qsizetype end = 0;
  int bytes = 0;
};

// The text's characters as a player sees them, in order; a slot keeps each
// whole or not at all.
QList<SlotCharacter> slotCharacters(const QString& text);

// One fixed-width text slot of Width bytes.
template <int Width>
class TextSlot {
 public:
  static constexpr int kWidth = Width;

  QString Get() const { return detail::readTextSlot(bytes_.data(), Width); }
  void Set(const QString& text) { detail::writeTextSlot(bytes_.data(), Width, text); }

  // The slot's raw bytes, for the byte image.
  std::array<char, Width>& raw() { return bytes_; }
  const std::array<char, Width>& raw() const { return bytes_; }

 private:
  std::array<char, Width> bytes_{};
};

// Count text slots of Width bytes each, indices 0..Count-1.
template <int Count, int Width>
class TextArray {
 public:
  static constexpr int kCount = Count;
  static constexpr int kWidth = Width;

  QString Get(std::int32_t index) const {
    platform::checkIndex(index, Count);
    return slots_[index].Get();
  }
  void Set(std::int32_t index, const QString& text) {
    platform::checkIndex(index, Count);
    slots_[index].Set(text);
  }

  std::array<TextSlot<Width>, Count>& raw() { return slots_; }
  const std::array<TextSlot<Width>, Count>& raw() const { return slots_; }

 private:
  std::array<TextSlot<Width>, Count> slots_{};
};

// Count signed 32-bit integers, indices 0..Count-1.
template <int Count>
class Int32Array {
 public:
  static constexpr int kCount = Count;

  std::int32_t Get(std::int32_t index) const {
    platform::checkIndex(index, Count);
    return values_[index];
  }
  void Set(std::int32_t index, std::int32_t value) {
    platform::checkIndex(index, Count);
    values_[index] = value;
  }

  std::array<std::int32_t, Count>& raw() { return values_; }
  const std::array<std::int32_t, Count>& raw() const { return values_; }

 private:
  std::array<std::int32_t, Count> values_{};
};

// The last index of the 25-colour palette: colour fields hold 0..24.
inline constexpr std::int32_t kLastColorIndex = 24;

// Fields in file order; the comment gives each one's offset in the image.
// A default-made record is all zero bytes.
class ThePrefsStruct {
 public:
  static constexpr int kSize = 6607;
  // The highest score the validation accepts.
  static constexpr std::int32_t kScoreCeiling = 214748366;

  std::int32_t prefsversion = 0;              // 0     must be 200
  std::int32_t ballchoice = 0;                // 4     1..4 Tiny, Small, Large, Huge
  std::int32_t paddlechoice = 0;              // 8     1..4
  std::int32_t speedchoice = 0;               // 12    1..4 Slower, Slow, Fast, Faster
  PrefsBool soundon = 0;                      // 16
  std::int32_t ballcolorindex = 0;            // 17    0..24
  std::int32_t paddlecolorindex = 0;          // 21    0..24
  std::int32_t pelloriacolorindex = 0;        // 25    0..24
  std::int32_t backgroundcolorindex = 0;      // 29    0..24
  std::int32_t numpaddles = 0;                // 33    1, 2 or 4
  PrefsBool multicolorflag = 0;               // 37
  std::int32_t designchoice = 0;              // 38    0 random, 1..13
  std::int32_t numwinphrases = 0;             // 42    1..50
  std::int32_t numlosephrases = 0;            // 46    1..50
  TextArray<50, 50> winphrases;               // 50
  TextArray<50, 50> losephrases;              // 2550
  TextSlot<15> thedefname;                    // 5050
  TextSlot<15> thedeflocation;                // 5065  nothing reads it
  std::int32_t reserved1 = 0;                 // 5080
  Int32Array<30> highscore;                   // 5084  entry = kind slot * 10 + rank - 1
  Int32Array<30> highballchoice;              // 5204  0 = changed during the game
  Int32Array<30> highpaddlechoice;            // 5324
  Int32Array<30> highspeedchoice;             // 5444
  TextArray<30, 15> highname;                 // 5564
  PrefsBool throttled = 0;                    // 6014
  std::int32_t windowleft = 0;                // 6015  note the order: left, width,
  std::int32_t windowwidth = 0;               // 6019  top, height
  std::int32_t windowtop = 0;                 // 6023
  std::int32_t windowheight = 0;              // 6027
  std::uint8_t reserved2 = 0;                 // 6031
  std::int32_t reserved3 = 0;                 // 6032
  std::int32_t reserved4 = 0;                 // 6036
  std::int32_t reserved5 = 0;                 // 6040
  std::int32_t reserved6 = 0;                 // 6044
  std::int32_t reserved7 = 0;                 // 6048
  std::array<std::uint8_t, 555> reserved8{};  // 6052..6606

  // The entries of the high-score tables, ten for each of the three game
  // kinds, in each of the five arrays above.
  static constexpr int kHighScoreEntries = decltype(highscore)::kCount;

  // The record's byte image, exactly kSize bytes; the record is not changed.
  QByteArray stringValue() const;
  // Stores an image over the whole record from byte 0: a shorter one is
  // followed by zero bytes, a longer one is cut at kSize bytes.
  void setStringValue(const QByteArray& bytes);
};

}  // namespace ZTMod
