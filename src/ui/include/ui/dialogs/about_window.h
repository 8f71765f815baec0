// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/canvas.h"
#include "platform/graphics.h"
#include "ui/dialogs/dialog_window.h"

// The about window: the program's name and version between two logos, and a
// "Thank You" button that closes it. It reads and writes nothing of the game.
class AboutWindow : public dialogs::DialogWindow, public dialogs::SingleInstance<AboutWindow> {
  Q_OBJECT

 public:
  void Layout();
  void CreateControls();
  void CreateControls0();

  platform::Canvas* Canvas1() const { return canvas1_.get(); }
  platform::Canvas* Canvas2() const { return canvas2_.get(); }
  QPushButton* PushButton1() const { return pushButton1_.get(); }
  QLabel* StaticText1() const { return staticText1_.get(); }
  QLabel* StaticText2() const { return staticText2_.get(); }

  // Each logo at its own size from the canvas's top-left corner: a larger
  // one is cut at the canvas's edges, never scaled.
  void Canvas1_Paint(platform::Canvas& c, platform::Graphics& g);
  void Canvas2_Paint(platform::Canvas& c, platform::Graphics& g);
  void PushButton1_Action(QPushButton& button);

 private:
  friend class dialogs::SingleInstance<AboutWindow>;
  AboutWindow();

  // The controls, kept as they are made.
  dialogs::ControlRef<platform::Canvas> canvas1_{"Canvas1"};
  dialogs::ControlRef<platform::Canvas> canvas2_{"Canvas2"};
  dialogs::ControlRef<QPushButton> pushButton1_{"PushButton1"};
  dialogs::ControlRef<QLabel> staticText1_{"StaticText1"};
  dialogs::ControlRef<QLabel> staticText2_{"StaticText2"};
};
