// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "app/prefs_record.h"

#include <QTextBoundaryFinder>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace ZTMod {
namespace detail {

// Reads up to the first zero byte, or all `width` bytes when there is none. For example, a 15-byte
// slot holding "Ann" then zeros reads 3 bytes, and a full slot with no zero reads all 15.
QString readTextSlot(const char* slot, int width) {
  const char* end = static_cast<const char*>(std::memchr(slot, 0, width));
  const int length = end ? static_cast<int>(end - slot) : width;
  // Lenient: bytes that are not valid UTF-8 become U+FFFD.
  return QString::fromUtf8(slot, length);
}

void writeTextSlot(char* slot, int width, const QString& text) {
  QByteArray bytes = text.toUtf8();
  if (bytes.size() > width) {
    // Cut before the first character that would not fit whole.
    qsizetype kept = 0;
    int length = 0;
    for (const SlotCharacter& c : slotCharacters(text)) {
      if (length + c.bytes > width) break;
      length += c.bytes;
      kept = c.end;
    }
    bytes = text.left(kept).toUtf8();
  }
  // Zero-filling the rest matters because readTextSlot stops at the first zero byte, and no bytes
  // from an earlier, longer text may remain after the new one.
  const int length = std::min(width, static_cast<int>(bytes.size()));
  std::memcpy(slot, bytes.constData(), length);
  std::memset(slot + length, 0, width - length);
}

}  // namespace detail

// True exactly when writeTextSlot would store the text without cutting it.
bool textFitsSlot(const QString& text, int width) {
  // Measured as writeTextSlot stores it.
  return text.toUtf8().size() <= width;
}

QList<SlotCharacter> slotCharacters(const QString& text) {
  QList<SlotCharacter> characters;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  // The finder starts at position 0, so each boundary it returns closes a span that begins at the
  // previous one.
  for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
    const int bytes = static_cast<int>(QStringView(text).mid(start, end - start).toUtf8().size());
    characters.append({end, bytes});
    start = end;
  }
  return characters;
}

namespace {

// Copies fields into an image (out) or from one (in). One routine lists the
// layout for both directions, so they cannot disagree.
class ImageWriter {
 public:
  // Holds a bare pointer to a buffer of at least kSize bytes; the offsets given by layout are not
  // checked against it.
  explicit ImageWriter(char* image) : image_(image) {}
  // The integer is written little-endian at any offset, odd ones included, whatever the host's
  // byte order.
  void field(int offset, const std::int32_t& value) { qToLittleEndian(value, image_ + offset); }
  void field(int offset, const std::uint8_t& value) { image_[offset] = static_cast<char>(value); }
  void bytes(int offset, const void* data, int size) { std::memcpy(image_ + offset, data, size); }

 private:
  char* image_;
};

// Its field and bytes methods take non-const references, so layout can only run with a reader on a
// non-const record, while the writer accepts both.
class ImageReader {
 public:
  explicit ImageReader(const char* image) : image_(image) {}
  void field(int offset, std::int32_t& value) {
    value = qFromLittleEndian<std::int32_t>(image_ + offset);
  }
  void field(int offset, std::uint8_t& value) { value = static_cast<std::uint8_t>(image_[offset]); }
  void bytes(int offset, void* data, int size) { std::memcpy(data, image_ + offset, size); }

 private:
  const char* image_;
};

// The slots sit back to back. For example, 50 slots of 50 bytes from offset 50 end at 2550, where
// the losing phrases begin, and 30 names of 15 bytes from 5564 end at 6014.
template <typename Io, typename Slots>
void textSlots(Io& io, int offset, Slots& array) {
  int at = offset;
  for (auto& s : array.raw()) {
    io.bytes(at, s.raw().data(), Slots::kWidth);
    at += Slots::kWidth;
  }
}

// Each entry takes 4 bytes, so 30 entries from 5084 end at 5204, where the next array starts.
template <typename Io, typename Ints>
void int32s(Io& io, int offset, Ints& array) {
  int at = offset;
  for (auto& v : array.raw()) {
    io.field(at, v);
    at += 4;
  }
}

// Record is ThePrefsStruct or const ThePrefsStruct, matching the direction.
template <typename Io, typename Record>
void layout(Io& io, Record& r) {
  // The image is packed: the 1-byte flags at 16 and 37 leave later integers at odd offsets, so
  // each field is copied byte-wise at its listed offset and the struct's in-memory layout plays no
  // part.
  io.field(0, r.prefsversion);
  io.field(4, r.ballchoice);
  io.field(8, r.paddlechoice);
  io.field(12, r.speedchoice);
  io.field(16, r.soundon);
  io.field(17, r.ballcolorindex);
  io.field(21, r.paddlecolorindex);
  io.field(25, r.pelloriacolorindex);
  io.field(29, r.backgroundcolorindex);
  io.field(33, r.numpaddles);
  io.field(37, r.multicolorflag);
  io.field(38, r.designchoice);
  io.field(42, r.numwinphrases);
  io.field(46, r.numlosephrases);
  textSlots(io, 50, r.winphrases);
  textSlots(io, 2550, r.losephrases);
  io.bytes(5050, r.thedefname.raw().data(), 15);
  io.bytes(5065, r.thedeflocation.raw().data(), 15);
  io.field(5080, r.reserved1);
  int32s(io, 5084, r.highscore);
  int32s(io, 5204, r.highballchoice);
  int32s(io, 5324, r.highpaddlechoice);
  int32s(io, 5444, r.highspeedchoice);
  textSlots(io, 5564, r.highname);
  io.field(6014, r.throttled);
  io.field(6015, r.windowleft);
  io.field(6019, r.windowwidth);
  io.field(6023, r.windowtop);
  io.field(6027, r.windowheight);
  io.field(6031, r.reserved2);
  io.field(6032, r.reserved3);
  io.field(6036, r.reserved4);
  io.field(6040, r.reserved5);
  io.field(6044, r.reserved6);
  io.field(6048, r.reserved7);
  io.bytes(6052, r.reserved8.data(), static_cast<int>(r.reserved8.size()));
  static_assert(6052 + 555 == ThePrefsStruct::kSize);
}

}  // namespace

// Layout covers every byte from 0 to 6606, so the image depends only on the fields; the zero fill
// is overwritten throughout.
QByteArray ThePrefsStruct::stringValue() const {
  QByteArray image(kSize, '\0');
  ImageWriter writer(image.data());
  layout(writer, *this);
  return image;
}

// Padding a copy to kSize keeps the reader inside the buffer. A 10-byte input fills prefsversion
// and ballchoice, gives paddlechoice bytes 8–9 plus two zeros, and leaves every later field zero.
// An empty input zeroes everything, and isValid rejects that because prefsversion is 0.
void ThePrefsStruct::setStringValue(const QByteArray& bytes) {
  QByteArray image = bytes.left(kSize);
  image.append(kSize - image.size(), '\0');
  ImageReader reader(image.constData());
  layout(reader, *this);
}

}  // namespace ZTMod
