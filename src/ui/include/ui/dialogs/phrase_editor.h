// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>
#include <cstdint>

#include "app/prefs_record.h"
#include "app/zt_mod.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/pictures.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/dialogs/list_box.h"

// The editors of the phrases the game speaks at the end of a game: one
// design, GoodOnesWindow for the winning and BadOnesWindow for the losing
// phrases. The editor works on its list; only Save stores the list into the
// record (all 50 slots and the count) and writes the preferences file. Shown
// modally; Cancel, Escape and the close box drop the edit.
class PhraseEditor : public dialogs::DialogWindow {
  Q_OBJECT

 public:
  // What tells the two editors apart.
  struct Phrases {
    const char* title;
    const char* caption;
    platform::Picture (*picture)();
    ZTMod::TextArray<50, 50> ZTMod::ThePrefsStruct::*texts;
    std::int32_t ZTMod::ThePrefsStruct::*count;
    const std::array<QString, ZTMod::kDefaultPhraseCount>* defaults;
  };

  // The most rows the list may hold.
  static constexpr int kMaxPhrases = 50;

  platform::Canvas* Canvas1() const { return canvas1_.get(); }
  platform::Canvas* Canvas2() const { return canvas2_.get(); }
  QLabel* StaticText1() const { return staticText1_.get(); }
  QLabel* StaticText2() const { return staticText2_.get(); }
  QLineEdit* NewPhraseText() const { return newPhraseText_.get(); }
  QPushButton* AddButton() const { return addButton_.get(); }
  dialogs::ListBox* PhraseListBox() const { return phraseListBox_.get(); }
  QPushButton* SpeakButton() const { return speakButton_.get(); }
  QPushButton* DeleteButton() const { return deleteButton_.get(); }
  QPushButton* DeleteAllButton() const { return deleteAllButton_.get(); }
  QPushButton* RestoreButton() const { return restoreButton_.get(); }
  QPushButton* SaveButton() const { return saveButton_.get(); }
  QPushButton* CancelButton() const { return cancelButton_.get(); }

  void Canvas1_Paint(platform::Canvas& c, platform::Graphics& g);
  void Canvas2_Paint(platform::Canvas& c, platform::Graphics& g);
  void NewPhraseText_TextChange(QLineEdit& field);
  void AddButton_Action(QPushButton& button);
  // Fills the list from the record, first row selected.
  void PhraseListBox_Open(dialogs::ListBox& list);
  void PhraseListBox_Change(dialogs::ListBox& list);
  // Speaks the selected phrase, whether sound is on or off.
  void SpeakButton_Action(QPushButton& button);
  void DeleteButton_Action(QPushButton& button);
  void DeleteAllButton_Action(QPushButton& button);
  void RestoreButton_Action(QPushButton& button);
  void SaveButton_Action(QPushButton& button);
  void CancelButton_Action(QPushButton& button);

 protected:
  explicit PhraseEditor(const Phrases& phrases);

  // The buttons' enabled states from the selection, the row count and the
  // entry text.
  void updatephrasecontrols();

 private:
  void Layout();
  void CreateControls();
  void CreateControls0();

  const Phrases& phrases_;

  // The controls, kept as they are made.
  dialogs::ControlRef<platform::Canvas> canvas1_{"Canvas1"};
  dialogs::ControlRef<platform::Canvas> canvas2_{"Canvas2"};
  dialogs::ControlRef<QLabel> staticText1_{"StaticText1"};
  dialogs::ControlRef<QLabel> staticText2_{"StaticText2"};
  dialogs::ControlRef<QLineEdit> newPhraseText_{"NewPhraseText"};
  dialogs::ControlRef<QPushButton> addButton_{"AddButton"};
  dialogs::ControlRef<dialogs::ListBox> phraseListBox_{"PhraseListBox"};
  dialogs::ControlRef<QPushButton> speakButton_{"SpeakButton"};
  dialogs::ControlRef<QPushButton> deleteButton_{"DeleteButton"};
  dialogs::ControlRef<QPushButton> deleteAllButton_{"DeleteAllButton"};
  dialogs::ControlRef<QPushButton> restoreButton_{"RestoreButton"};
  dialogs::ControlRef<QPushButton> saveButton_{"SaveButton"};
  dialogs::ControlRef<QPushButton> cancelButton_{"CancelButton"};
};

class GoodOnesWindow : public PhraseEditor, public dialogs::SingleInstance<GoodOnesWindow> {
  Q_OBJECT

 public:
  void updatewinphrasecontrols() { updatephrasecontrols(); }

 private:
  friend class dialogs::SingleInstance<GoodOnesWindow>;
  GoodOnesWindow();
};

class BadOnesWindow : public PhraseEditor, public dialogs::SingleInstance<BadOnesWindow> {
  Q_OBJECT

 public:
  void updatelosephrasecontrols() { updatephrasecontrols(); }

 private:
  friend class dialogs::SingleInstance<BadOnesWindow>;
  BadOnesWindow();
};
