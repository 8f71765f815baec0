// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/canvas.h"
#include "platform/graphics.h"
#include "ui/dialogs/dialog_window.h"

// The preferences window: the pace of the ball, "Throttled" (at most one
// step per 1/60-second tick) or "Unlimited". Save stores the choice in the
// record and writes the preferences file; Cancel and the close box change
// nothing. Shown modally.
class PrefWindow : public dialogs::DialogWindow, public dialogs::SingleInstance<PrefWindow> {
  Q_OBJECT

 public:
  void Layout();
  void CreateControls();
  void CreateControls0();

  QPushButton* PushButton1() const { return pushButton1_.get(); }
  QPushButton* PushButton2() const { return pushButton2_.get(); }
  QLabel* StaticText1() const { return staticText1_.get(); }
  platform::Canvas* Canvas1() const { return canvas1_.get(); }
  QComboBox* ThrottlePopUpMenu() const { return throttlePopUpMenu_.get(); }

  // Cancel.
  void PushButton1_Action(QPushButton& button);
  // Save.
  void PushButton2_Action(QPushButton& button);
  void Canvas1_Paint(platform::Canvas& c, platform::Graphics& g);
  // Shows the stored pace: any non-zero value is "Throttled".
  void ThrottlePopUpMenu_Open(QComboBox& menu);

 private:
  friend class dialogs::SingleInstance<PrefWindow>;
  PrefWindow();

  // The controls, kept as they are made.
  dialogs::ControlRef<QPushButton> pushButton1_{"PushButton1"};
  dialogs::ControlRef<QPushButton> pushButton2_{"PushButton2"};
  dialogs::ControlRef<QLabel> staticText1_{"StaticText1"};
  dialogs::ControlRef<platform::Canvas> canvas1_{"Canvas1"};
  dialogs::ControlRef<QComboBox> throttlePopUpMenu_{"ThrottlePopUpMenu"};
};
