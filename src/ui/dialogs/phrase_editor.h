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

  platform::Canvas* Canvas1() const;
  platform::Canvas* Canvas2() const;
  QLabel* StaticText1() const;
  QLabel* StaticText2() const;
  QLineEdit* NewPhraseText() const;
  QPushButton* AddButton() const;
  dialogs::ListBox* PhraseListBox() const;
  QPushButton* SpeakButton() const;
  QPushButton* DeleteButton() const;
  QPushButton* DeleteAllButton() const;
  QPushButton* RestoreButton() const;
  QPushButton* SaveButton() const;
  QPushButton* CancelButton() const;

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
};

class GoodOnesWindow : public PhraseEditor {
  Q_OBJECT

 public:
  // The open winning-phrase editor, or else a new one; shows nothing.
  static GoodOnesWindow& instance();
  // The open winning-phrase editor, or nullptr; builds nothing.
  static GoodOnesWindow* openInstance();

  void updatewinphrasecontrols() { updatephrasecontrols(); }

 private:
  friend class dialogs::SingleInstance<GoodOnesWindow>;
  GoodOnesWindow();
};

class BadOnesWindow : public PhraseEditor {
  Q_OBJECT

 public:
  // The open losing-phrase editor, or else a new one; shows nothing.
  static BadOnesWindow& instance();
  // The open losing-phrase editor, or nullptr; builds nothing.
  static BadOnesWindow* openInstance();

  void updatelosephrasecontrols() { updatephrasecontrols(); }

 private:
  friend class dialogs::SingleInstance<BadOnesWindow>;
  BadOnesWindow();
};
