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
// text after the cursor stays. A character is never split. No other rule:
// blanks stay, and any character is taken.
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
