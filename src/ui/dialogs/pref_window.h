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
class PrefWindow : public dialogs::DialogWindow {
  Q_OBJECT

 public:
  // The open preferences window, or else a new one; shows nothing.
  static PrefWindow& instance();
  // The open preferences window, or nullptr; builds nothing.
  static PrefWindow* openInstance();

  void Layout();
  void CreateControls();
  void CreateControls0();

  QPushButton* PushButton1() const;
  QPushButton* PushButton2() const;
  QLabel* StaticText1() const;
  platform::Canvas* Canvas1() const;
  QComboBox* ThrottlePopUpMenu() const;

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
};
