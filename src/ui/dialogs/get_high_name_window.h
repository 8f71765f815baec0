#pragma once

#include <QString>

#include "platform/canvas.h"
#include "platform/graphics.h"
#include "ui/dialogs/dialog_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The dialog that asks a new high scorer for a name. It is left only through
// OK with an acceptable name, which it stores in the record's thedefname;
// it has no close box and ignores Escape.
//
// There is at most one: instance() returns the open dialog or builds a fresh
// one, pre-filled with thedefname. Closing releases it.
class GetHighNameWindow : public dialogs::DialogWindow {
  Q_OBJECT

 public:
  static GetHighNameWindow& instance();
  // The open dialog, or nullptr; builds nothing.
  static GetHighNameWindow* openInstance();

  // Shows the dialog modally; returns once it has closed.
  void ShowModal();

  // True for 1 to 15 characters of which at least one is not a space.
  static bool checkhightext(const QString& s);

  QPushButton* PushButton2() const;
  QLabel* StaticText1() const;
  QLabel* StaticText2() const;
  QLineEdit* NameText() const;
  platform::Canvas* Canvas1() const;

  void PushButton2_Action();
  void NameText_Open();
  void Canvas1_Paint(platform::Canvas& c, platform::Graphics& g);

  // No way out but OK: Escape and a close request end here.
  void reject() override;

 private:
  friend class dialogs::SingleInstance<GetHighNameWindow>;
  GetHighNameWindow();
  void Layout();
  void CreateControls();
  void CreateControls0();
};
