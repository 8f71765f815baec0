// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/dialogs/phrase_editor.h"

#include "app/pelloria_pro.h"
#include "media/pictures.h"
#include "platform/application.h"
#include "platform/services.h"
#include "ui/dialogs/slot_text_validator.h"

using platform::Canvas;
using platform::Graphics;

namespace {

const PhraseEditor::Phrases kWinning{
    "Edit Winning Phrases Dialog",
    "Winning Phrases are randomly chosen and spoken when a game is won.",
    &media::GoodOnes29,
    &ZTMod::ThePrefsStruct::winphrases,
    &ZTMod::ThePrefsStruct::numwinphrases,
    &ZTMod::defgoodones,
};

const PhraseEditor::Phrases kLosing{
    "Edit Losing Phrases Dialog",
    "Losing Phrases are randomly chosen and spoken when a game is lost.",
    &media::BadOnes29,
    &ZTMod::ThePrefsStruct::losephrases,
    &ZTMod::ThePrefsStruct::numlosephrases,
    &ZTMod::defbadones,
};

constexpr int kSlots = ZTMod::TextArray<50, 50>::kCount;
constexpr int kSlotBytes = ZTMod::TextArray<50, 50>::kWidth;

}  // namespace

PhraseEditor::PhraseEditor(const Phrases& phrases) : DialogWindow(Kind::Modal), phrases_(phrases) {
  Layout();
  CreateControls();
  // The list's open handler reaches the buttons made after it.
  PhraseListBox_Open(*PhraseListBox());
}

void PhraseEditor::Layout() {
  // A close box and no minimise or maximise: a modal dialog minimised takes
  // the main window with it, and without a panel nothing brings them back.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromLatin1(phrases_.title));
  setFixedSize(600, 400);
}

void PhraseEditor::CreateControls() {
  CreateControls0();
}

void PhraseEditor::CreateControls0() {
  Canvas* canvas1 = make(canvas1_, {20, 14, 32, 32});
  canvas1->onPaint = [this](Canvas& c, Graphics& g) { Canvas1_Paint(c, g); };
  Canvas* canvas2 = make(canvas2_, {64, 17, 29, 29});
  canvas2->onPaint = [this](Canvas& c, Graphics& g) { Canvas2_Paint(c, g); };

  QLabel* caption = make(staticText1_, {105, 14, 475, 20});
  caption->setText(QString::fromLatin1(phrases_.caption));
  caption->setAlignment(Qt::AlignCenter);
  QLabel* prompt = make(staticText2_, {20, 58, 100, 20});
  prompt->setText(QStringLiteral("Enter Phrase:"));

  QLineEdit* field = make(newPhraseText_, {132, 56, 336, 22});
  // No more than a phrase slot keeps, so that Save stores what the list
  // shows: at most 50 bytes, and so at most 50 characters.
  field->setValidator(new dialogs::SlotTextValidator(kSlotBytes, field));
  platform::connectHandler(field, &QLineEdit::textChanged, this,
                           [this, field] { NewPhraseText_TextChange(*field); });
  keyboardStartsOn(field);

  using Handler = void (PhraseEditor::*)(QPushButton&);
  const auto button = [this](dialogs::ControlRef<QPushButton>& ref, const QRect& bounds,
                             const char* text, Handler handler, bool isDefault = false) {
    QPushButton* b = makeButton(ref, bounds, QString::fromLatin1(text), isDefault);
    platform::connectHandler(b, &QPushButton::clicked, this,
                             [this, b, handler] { (this->*handler)(*b); });
  };

  // Add is the default button: Return adds, it never saves.
  button(addButton_, {480, 58, 80, 20}, "Add", &PhraseEditor::AddButton_Action, true);

  dialogs::ListBox* list = make(phraseListBox_, {20, 90, 370, 290});
  holdsPlayerText(list);
  platform::connectHandler(list, &QListWidget::itemSelectionChanged, this,
                           [this, list] { PhraseListBox_Change(*list); });

  button(speakButton_, {402, 90, 178, 20}, "Speak the phrase", &PhraseEditor::SpeakButton_Action);
  button(deleteButton_, {402, 122, 178, 20}, "Delete the phrase",
         &PhraseEditor::DeleteButton_Action);
  button(deleteAllButton_, {402, 154, 178, 20}, "Delete all phrases",
         &PhraseEditor::DeleteAllButton_Action);
  button(restoreButton_, {402, 186, 178, 20}, "Restore Default Phrases",
         &PhraseEditor::RestoreButton_Action);
  button(saveButton_, {500, 322, 80, 20}, "Save", &PhraseEditor::SaveButton_Action);
  // The cancel button: Escape, like the close box, ends in reject().
  button(cancelButton_, {500, 354, 80, 20}, "Cancel", &PhraseEditor::CancelButton_Action);
}

void PhraseEditor::updatephrasecontrols() {
  dialogs::ListBox* list = PhraseListBox();
  // Delete all follows the selection, not the row count.
  const bool oneSelected = list->selectedRow() >= 0;
  DeleteButton()->setEnabled(oneSelected);
  SpeakButton()->setEnabled(oneSelected);
  DeleteAllButton()->setEnabled(oneSelected);
  AddButton()->setEnabled(list->count() < kMaxPhrases && !NewPhraseText()->text().isEmpty());
  SaveButton()->setEnabled(list->count() >= 1);
}

void PhraseEditor::PhraseListBox_Open(dialogs::ListBox& list) {
  list.clear();
  const std::int32_t count = ZTMod::ps.*phrases_.count;
  for (std::int32_t i = 0; i < count; ++i) list.addItem((ZTMod::ps.*phrases_.texts).Get(i));
  if (list.count() > 0) list.setCurrentRow(0);
  updatephrasecontrols();
}

void PhraseEditor::PhraseListBox_Change(dialogs::ListBox&) {
  updatephrasecontrols();
}

void PhraseEditor::NewPhraseText_TextChange(QLineEdit&) {
  updatephrasecontrols();
}

void PhraseEditor::AddButton_Action(QPushButton&) {
  dialogs::ListBox* list = PhraseListBox();
  list->clearSelection();
  // As typed: no trimming, and a phrase may stand twice.
  list->addItem(NewPhraseText()->text());
  list->setCurrentRow(list->count() - 1);
  list->scrollToBottom();
  updatephrasecontrols();
}

void PhraseEditor::DeleteButton_Action(QPushButton&) {
  dialogs::ListBox* list = PhraseListBox();
  const int removed = list->selectedRow();
  if (removed >= 0) {
    delete list->takeItem(removed);
    // The row that moved up into its place, or the new last row.
    if (list->count() > 0) list->setCurrentRow(removed == list->count() ? removed - 1 : removed);
  }
  updatephrasecontrols();
}

void PhraseEditor::DeleteAllButton_Action(QPushButton&) {
  PhraseListBox()->clear();
  updatephrasecontrols();
}

void PhraseEditor::RestoreButton_Action(QPushButton&) {
  dialogs::ListBox* list = PhraseListBox();
  list->clear();
  for (const QString& phrase : *phrases_.defaults) list->addItem(phrase);
  list->setCurrentRow(0);
  updatephrasecontrols();
}

void PhraseEditor::SpeakButton_Action(QPushButton&) {
  const int row = PhraseListBox()->selectedRow();
  if (row >= 0) platform::speech().speak(PhraseListBox()->item(row)->text());
}

void PhraseEditor::SaveButton_Action(QPushButton&) {
  dialogs::ListBox* list = PhraseListBox();
  const int rows = list->count();
  if (rows > 0) {
    ZTMod::TextArray<50, 50>& texts = ZTMod::ps.*phrases_.texts;
    for (int i = 0; i < kSlots; ++i) texts.Set(i, QString());
    // A phrase longer than its slot is cut there, at a character boundary.
    for (int i = 0; i < rows; ++i) texts.Set(i, list->item(i)->text());
    ZTMod::ps.*phrases_.count = rows;
    // A failed save has told the player already; the record keeps the phrases.
    App()->savetheprefs();
  }
  accept();
}

void PhraseEditor::CancelButton_Action(QPushButton&) {
  reject();
}

void PhraseEditor::Canvas1_Paint(Canvas&, Graphics& g) {
  g.drawPicture(media::ztp1(), 0, 0);
}

void PhraseEditor::Canvas2_Paint(Canvas&, Graphics& g) {
  g.drawPicture(phrases_.picture(), 0, 0);
}

// ---- The two editors -------------------------------------------------------

GoodOnesWindow::GoodOnesWindow() : PhraseEditor(kWinning) {}

BadOnesWindow::BadOnesWindow() : PhraseEditor(kLosing) {}
