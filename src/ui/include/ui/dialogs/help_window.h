// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/canvas.h"
#include "platform/graphics.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/dialogs/list_box.h"

namespace platform {
class EdgeLocks;
}

// The help window: a picture, the list of the twelve help topics and a
// read-only text area with the chosen topic's text. A resizable document
// window shown beside the main window; it reads and writes nothing of the
// game.
class HelpWindow : public dialogs::DialogWindow, public dialogs::SingleInstance<HelpWindow> {
  Q_OBJECT

 public:
  void Layout();
  void CreateControls();
  void CreateControls0();

  QPushButton* PushButton1() const { return pushButton1_.get(); }
  QPlainTextEdit* TextArea1() const { return textArea1_.get(); }
  platform::Canvas* Canvas1() const { return canvas1_.get(); }
  dialogs::ListBox* CategoryList() const { return categoryList_.get(); }

  void PushButton1_Action(QPushButton& button);
  void Canvas1_Paint(platform::Canvas& c, platform::Graphics& g);
  // Shows the selected topic's text from its first line; with no row
  // selected the text stays and only goes back to its first line.
  void CategoryList_Change(dialogs::ListBox& list);
  // The program information, with no topic selected.
  void CategoryList_Open(dialogs::ListBox& list);

 private:
  friend class dialogs::SingleInstance<HelpWindow>;
  HelpWindow();

  platform::EdgeLocks* locks_ = nullptr;

  // The controls, kept as they are made.
  dialogs::ControlRef<QPushButton> pushButton1_{"PushButton1"};
  dialogs::ControlRef<QPlainTextEdit> textArea1_{"TextArea1"};
  dialogs::ControlRef<platform::Canvas> canvas1_{"Canvas1"};
  dialogs::ControlRef<dialogs::ListBox> categoryList_{"CategoryList"};
};
