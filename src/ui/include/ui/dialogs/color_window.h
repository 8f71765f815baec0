// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/graphics.h"
#include "ui/dialogs/dialog_window.h"

// The colour window: the colours of ball, paddles, bricks and background,
// each an index into the main window's palette of 25, stepped forward one at
// a time, and single- or multi-coloured bricks, with a preview. The choice is
// held in the working values below until Save stores it in the record, writes
// the preferences file and repaints the game; Cancel, Escape and the close
// box drop it. Shown modally.
class ColorWindow : public dialogs::DialogWindow, public dialogs::SingleInstance<ColorWindow> {
  Q_OBJECT

 public:
  // The working values, loaded from the record when the window opens.
  std::int64_t tempballcolorindex = 0;
  std::int64_t temppaddlecolorindex = 0;
  std::int64_t temppelloriacolorindex = 0;
  std::int64_t tempbackgroundcolorindex = 0;
  bool tempmulticolorflag = false;

  void Layout();
  void CreateControls();
  void CreateControls0();

  platform::Canvas* DemoArea() const { return demoArea_.get(); }
  QPushButton* CancelButton() const { return cancelButton_.get(); }
  QPushButton* SaveButton() const { return saveButton_.get(); }
  QPushButton* PelloriaColor() const { return pelloriaColor_.get(); }
  QPushButton* BallColor() const { return ballColor_.get(); }
  QPushButton* PaddleColor() const { return paddleColor_.get(); }
  QPushButton* BackgroundColor() const { return backgroundColor_.get(); }
  QCheckBox* MultiColorCheck() const { return multiColorCheck_.get(); }

  // The preview: frame, background, ball, paddle and three rows of ten
  // bricks, multi-coloured bricks drawn anew at every paint.
  void DemoArea_Paint(platform::Canvas& c, platform::Graphics& g);
  void DemoArea_Open(platform::Canvas& c);
  void CancelButton_Action(QPushButton& button);
  void SaveButton_Action(QPushButton& button);
  // A brick colour also ends multi-colour.
  void PelloriaColor_Action(QPushButton& button);
  void BallColor_Action(QPushButton& button);
  void PaddleColor_Action(QPushButton& button);
  void BackgroundColor_Action(QPushButton& button);
  void MultiColorCheck_Open(QCheckBox& box);
  void MultiColorCheck_Action(QCheckBox& box);

 private:
  friend class dialogs::SingleInstance<ColorWindow>;
  ColorWindow();

  // One step forward in the palette, 24 wrapping to 0; the preview follows.
  void stepColor(std::int64_t& index);

  // The controls, kept as they are made.
  dialogs::ControlRef<platform::Canvas> demoArea_{"DemoArea"};
  dialogs::ControlRef<QPushButton> cancelButton_{"CancelButton"};
  dialogs::ControlRef<QPushButton> saveButton_{"SaveButton"};
  dialogs::ControlRef<QPushButton> pelloriaColor_{"PelloriaColor"};
  dialogs::ControlRef<QPushButton> ballColor_{"BallColor"};
  dialogs::ControlRef<QPushButton> paddleColor_{"PaddleColor"};
  dialogs::ControlRef<QPushButton> backgroundColor_{"BackgroundColor"};
  dialogs::ControlRef<QCheckBox> multiColorCheck_{"MultiColorCheck"};
};
