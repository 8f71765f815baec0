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
// the preferences file and repaints the game; Cancel drops it. Shown modally;
// it has no close box.
class ColorWindow : public dialogs::DialogWindow {
  Q_OBJECT

 public:
  // The open colour window, or else a new one; shows nothing.
  static ColorWindow& instance();
  // The open colour window, or nullptr; builds nothing.
  static ColorWindow* openInstance();

  // The working values, loaded from the record when the window opens.
  std::int64_t tempballcolorindex = 0;
  std::int64_t temppaddlecolorindex = 0;
  std::int64_t temppelloriacolorindex = 0;
  std::int64_t tempbackgroundcolorindex = 0;
  bool tempmulticolorflag = false;

  void Layout();
  void CreateControls();
  void CreateControls0();

  platform::Canvas* DemoArea() const;
  QPushButton* CancelButton() const;
  QPushButton* SaveButton() const;
  QPushButton* PelloriaColor() const;
  QPushButton* BallColor() const;
  QPushButton* PaddleColor() const;
  QPushButton* BackgroundColor() const;
  QCheckBox* MultiColorCheck() const;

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
};
