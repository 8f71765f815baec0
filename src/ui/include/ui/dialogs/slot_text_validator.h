// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QValidator>

namespace dialogs {

// Keeps a text field to what a text slot of the preferences record stores
// whole (ZTMod::textFitsSlot), so that the field shows what the record will
// hold. What is typed or pasted is cut at the character that would not fit:
// the characters before the cursor go, last first, until the text fits; the
// text after the cursor stays. Characters are those a player sees
// (ZTMod::slotCharacters): a letter goes with its accents, a flag whole. No
// other rule: blanks stay, and any character is taken. The field itself
// needs no length limit of its own: a slot's bytes are never fewer than the
// UTF-16 units of the text it keeps, and a limit counted in units would cut
// a pasted text inside a character before this validator sees it.
class SlotTextValidator : public QValidator {
  Q_OBJECT

 public:
  SlotTextValidator(int slotBytes, QObject* parent);

  // Always Acceptable, after cutting `input` (and moving `pos`) as above.
  State validate(QString& input, int& pos) const override;

 private:
  int slotBytes_;
};

}  // namespace dialogs
