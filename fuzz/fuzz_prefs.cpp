// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// libFuzzer target for the preferences reader: arbitrary bytes, taken as the
// content of the preferences file, go through the steps of a load (the
// defaults, the first 6607 bytes stored over them, validation, the defaults
// again when that fails) and the result is saved and read back. The same
// bytes are then written as the preferences file of a temporary preferences
// folder and loaded by the application itself (PelloriaPro::gettheprefs).
//
// Invariants checked on every input:
//  - the record holds either the file's own bytes (zero-padded) or the
//    defaults with the untouched ranges taken from the file;
//  - the validation agrees with an independent check written from the field
//    table below;
//  - what is saved is 6607 bytes, reads back identically and is accepted;
//  - every text slot reads as a text that stores back and reads unchanged
//    after one round;
//  - the application's load of the file says whether the content was valid,
//    leaves in the record what the steps above gave, and beeps once for an
//    invalid file and never for a valid one.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/pelloria_pro.h"
#include "app/prefs_rules.h"
#include "app/zt_mod.h"
#include "platform/services.h"
#include "platform/testing/test_doubles.h"

namespace {

using ZTMod::ThePrefsStruct;
constexpr int kSize = ThePrefsStruct::kSize;

void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

struct Field {
  int offset;
  int width;  // 1 or 4
  std::int64_t low;
  std::int64_t high;
};

// Validated fields of the file, by offset in the image.
constexpr Field kFields[] = {
    {0, 4, 200, 200},    {4, 4, 1, 4},          {8, 4, 1, 4},        {12, 4, 1, 4},
    {16, 1, 0, 1},       {17, 4, 0, 24},        {21, 4, 0, 24},      {25, 4, 0, 24},
    {29, 4, 0, 24},      {37, 1, 0, 1},         {38, 4, 0, 13},      {42, 4, 1, 50},
    {46, 4, 1, 50},      {6014, 1, 0, 1},       {6015, 4, 0, 32000}, {6019, 4, 400, 32000},
    {6023, 4, 0, 32000}, {6027, 4, 500, 32000},
};

std::int64_t readField(const QByteArray& image, int offset, int width) {
  if (width == 1) return static_cast<unsigned char>(image[offset]);
  return qFromLittleEndian<std::int32_t>(image.constData() + offset);
}

bool independentlyValid(const QByteArray& image) {
  for (const Field& f : kFields) {
    const std::int64_t v = readField(image, f.offset, f.width);
    if (v < f.low || v > f.high) return false;
  }
  const std::int64_t paddles = readField(image, 33, 4);
  if (paddles != 1 && paddles != 2 && paddles != 4) return false;
  for (int i = 0; i < 30; ++i) {
    if (readField(image, 5084 + 4 * i, 4) < 0 || readField(image, 5084 + 4 * i, 4) > 214748366)
      return false;
    for (int base : {5204, 5324, 5444}) {
      const std::int64_t code = readField(image, base + 4 * i, 4);
      if (code < 0 || code > 4) return false;
    }
  }
  return true;
}

const QByteArray& defaultsImage() {
  static const QByteArray image = [] {
    ThePrefsStruct record;
    ZTMod::setDefaults(record);
    return record.stringValue();
  }();
  return image;
}

// The defaults leave phrase slots 25..49 and the reserved bytes from 6031 on
// as they were.
QByteArray defaultsOver(const QByteArray& padded) {
  QByteArray expected = defaultsImage();
  for (auto [from, to] : {std::pair{1300, 2550}, {3800, 5050}, {6031, kSize}})
    expected.replace(from, to - from, padded.mid(from, to - from));
  return expected;
}

template <typename Slot>
void checkSlot(Slot& slot) {
  slot.Set(slot.Get());
  const QString once = slot.Get();
  require(once.toUtf8().size() <= Slot::kWidth, "a stored text fits its slot");
  slot.Set(once);
  require(slot.Get() == once, "a text read back stores unchanged");
}

template <typename Array>
void checkSlots(Array& array) {
  for (auto& slot : array.raw()) checkSlot(slot);
}

// The application object with its preferences folder in a temporary folder,
// made once for the whole run and kept until the process ends.
struct Loader {
  QTemporaryDir folder;
  platform::testing::FakeAlerts alerts;  // counts the beeps
  PelloriaPro* app = nullptr;
  platform::ScopedServices* services = nullptr;
};

Loader& loader() {
  static Loader* made = [] {
    auto* l = new Loader;
    require(l->folder.isValid(), "a temporary preferences folder");
    qputenv("XDG_CONFIG_HOME", l->folder.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_prefs";
    static char* argv[] = {name, nullptr};
    l->app = new PelloriaPro(argc, argv);
    // Any message box is a fault here, found while it would show.
    l->alerts.whileShowing = [] { require(false, "the load shows no message"); };
    l->services = new platform::ScopedServices({.alerts = &l->alerts});
    return l;
  }();
  return *made;
}

// The file written from the input and loaded by the application: whether the
// content was valid, and the record as it is left.
void checkLoadFromFile(const QByteArray& file, bool valid, const QByteArray& expected) {
  Loader& l = loader();
  QFile out(l.app->prefsFilePath());
  require(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(file) == file.size(),
          "the input is written as the preferences file");
  out.close();
  // What an earlier load left must not matter.
  ZTMod::ps.setStringValue(QByteArray(kSize, '\x5a'));
  const int beeps = l.alerts.beeps;
  require(l.app->gettheprefs() == valid, "the load is true exactly for a valid file");
  require(ZTMod::ps.stringValue() == expected, "the load leaves the file content or defaults");
  require(l.alerts.beeps - beeps == (valid ? 0 : 1), "one beep for an invalid file, none else");
  require(l.alerts.questions.isEmpty(), "the load asks nothing");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  loader();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray file =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QByteArray padded = file.left(kSize);
  padded.append(kSize - padded.size(), '\0');

  // Load.
  ThePrefsStruct record;
  ZTMod::setDefaults(record);
  record.setStringValue(file.left(kSize));
  const bool valid = ZTMod::isValid(record);
  require(valid == independentlyValid(padded), "validation matches the field table");
  if (!valid) ZTMod::setDefaults(record);
  const QByteArray loaded = record.stringValue();
  require(loaded.size() == kSize, "the image is 6607 bytes");
  require(loaded == (valid ? padded : defaultsOver(padded)), "file content or defaults");
  require(ZTMod::isValid(record), "the loaded record is valid");

  // Save and read back.
  ThePrefsStruct reread;
  reread.setStringValue(loaded);
  require(reread.stringValue() == loaded, "a saved image reads back identically");
  require(ZTMod::isValid(reread), "a saved image is accepted");

  // Texts as the dialogs read and store them.
  checkSlots(reread.winphrases);
  checkSlots(reread.losephrases);
  checkSlots(reread.highname);
  checkSlot(reread.thedefname);
  checkSlot(reread.thedeflocation);

  checkLoadFromFile(file, valid, loaded);
  return 0;
}
