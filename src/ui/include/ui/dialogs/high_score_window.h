// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/graphics.h"
#include "ui/dialogs/dialog_window.h"

// The high-score tables: the ten best entries of one game kind, a pop-up to
// switch kinds and a button that clears the kind shown (in memory only).
// After a new entry (Window1::HiliteTheHighScoreFlag) its row is selected,
// else rank 1.
//
// There is at most one: instance() returns the open window or builds a fresh
// one. Closing releases it.
class HighScoreWindow : public dialogs::DialogWindow,
                        public dialogs::SingleInstance<HighScoreWindow> {
  Q_OBJECT

 public:
  // Shows the window modally; returns once it has closed.
  void ShowModal();

  // Writes the ten entries of a game-kind slot (0..2) into the list's rows;
  // nothing until the list has its rows.
  void fillthehighscorelist(std::int64_t type);

  platform::Canvas* Canvas1() const { return canvas1_.get(); }
  platform::Canvas* Canvas2() const { return canvas2_.get(); }
  QPushButton* PushButton1() const { return pushButton1_.get(); }
  QLabel* StaticText1() const { return staticText1_.get(); }
  QComboBox* PaddleTypeMenu() const { return paddleTypeMenu_.get(); }
  platform::Canvas* Canvas3() const { return canvas3_.get(); }
  QTreeWidget* ScoreList() const { return scoreList_.get(); }
  QPushButton* ClearButton() const { return clearButton_.get(); }

  void Canvas1_Paint(platform::Canvas& c, platform::Graphics& g);
  void Canvas2_Paint(platform::Canvas& c, platform::Graphics& g);
  void PushButton1_Action();
  void PaddleTypeMenu_Open();
  void PaddleTypeMenu_Change();
  void Canvas3_Paint(platform::Canvas& c, platform::Graphics& g);
  void ScoreList_Open();
  void ClearButton_Action();

  bool ListReadyFlag = false;

 private:
  friend class dialogs::SingleInstance<HighScoreWindow>;
  HighScoreWindow();
  void Layout();
  void CreateControls();
  void CreateControls0();

  // The controls, kept as they are made.
  dialogs::ControlRef<platform::Canvas> canvas1_{"Canvas1"};
  dialogs::ControlRef<platform::Canvas> canvas2_{"Canvas2"};
  dialogs::ControlRef<QPushButton> pushButton1_{"PushButton1"};
  dialogs::ControlRef<QLabel> staticText1_{"StaticText1"};
  dialogs::ControlRef<QComboBox> paddleTypeMenu_{"PaddleTypeMenu"};
  dialogs::ControlRef<platform::Canvas> canvas3_{"Canvas3"};
  dialogs::ControlRef<QTreeWidget> scoreList_{"ScoreList"};
  dialogs::ControlRef<QPushButton> clearButton_{"ClearButton"};
};
