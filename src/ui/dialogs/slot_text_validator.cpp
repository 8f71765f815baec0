// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/dialogs/slot_text_validator.h"

#include "app/prefs_record.h"

namespace dialogs {

SlotTextValidator::SlotTextValidator(int slotBytes, QObject* parent)
    : QValidator(parent), slotBytes_(slotBytes) {}

QValidator::State SlotTextValidator::validate(QString& input, int& pos) const {
  pos = qBound(0, pos, int(input.size()));
  if (ZTMod::textFitsSlot(input, slotBytes_)) return Acceptable;

  const QList<ZTMod::SlotCharacter> characters = ZTMod::slotCharacters(input);
  const auto startOf = [&characters](qsizetype i) { return i > 0 ? characters[i - 1].end : 0; };
  // The characters before the cursor; one the cursor stands inside (an
  // accent put before the letter it belongs to) counts among them.
  qsizetype before = 0;
  while (before < characters.size() && startOf(before) < pos) ++before;
  int total = 0;
  for (const ZTMod::SlotCharacter& c : characters) total += c.bytes;

  // Those before the cursor go, last first, until the text fits.
  qsizetype kept = before;
  while (kept > 0 && total > slotBytes_) total -= characters[--kept].bytes;
  // Text after the cursor that does not fit on its own goes from its end.
  qsizetype last = characters.size();
  while (last > before && total > slotBytes_) total -= characters[--last].bytes;

  input = input.left(startOf(kept)) + input.mid(startOf(before), startOf(last) - startOf(before));
  pos = int(startOf(kept));
  return Acceptable;
}

}  // namespace dialogs
