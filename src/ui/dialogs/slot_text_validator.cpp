// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/dialogs/slot_text_validator.h"

#include "app/prefs_record.h"

namespace dialogs {

namespace {

// How many UTF-16 units the character ending at `end` takes: 2 for a whole
// surrogate pair, else 1 (half a pair alone counts as a character of its own).
int unitsOfCharacterBefore(const QString& text, int end) {
  const bool pair =
      end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate();
  return pair ? 2 : 1;
}

// Half a surrogate pair just before `end`: a field's own length limit may cut
// a pasted character there.
bool halfCharacterBefore(const QString& text, int end) {
  if (end < 1 || !text.at(end - 1).isSurrogate()) return false;
  return unitsOfCharacterBefore(text, end) == 1;
}

}  // namespace

SlotTextValidator::SlotTextValidator(int slotBytes, QObject* parent)
    : QValidator(parent), slotBytes_(slotBytes) {}

QValidator::State SlotTextValidator::validate(QString& input, int& pos) const {
  pos = qBound(0, pos, int(input.size()));
  while (pos > 0 && (halfCharacterBefore(input, pos) || !ZTMod::textFitsSlot(input, slotBytes_))) {
    const int units = unitsOfCharacterBefore(input, pos);
    input.remove(pos - units, units);
    pos -= units;
  }
  // Text after the cursor that does not fit on its own goes from its end.
  while (!ZTMod::textFitsSlot(input, slotBytes_)) {
    input.chop(unitsOfCharacterBefore(input, int(input.size())));
  }
  return Acceptable;
}

}  // namespace dialogs
