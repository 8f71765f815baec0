// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "platform/canvas.h"
#include "platform/graphics.h"
#include "ui/dialogs/dialog_window.h"

// The dialog that asks a new high scorer for a name. It is left only through
// OK with an acceptable name, which it stores in the record's thedefname;
// it has no close box and ignores Escape.
//
// There is at most one: instance() returns the open dialog or builds a fresh
// one, pre-filled with thedefname. Closing releases it.
class GetHighNameWindow : public dialogs::DialogWindow,
                          public dialogs::SingleInstance<GetHighNameWindow> {
  Q_OBJECT

 public:
  // Shows the dialog modally; returns once it has closed.
  void ShowModal();

  // True for 1 to 15 characters of which at least one is not a space.
  static bool checkhightext(const QString& s);
  // `wanted` as the name field would keep it if it were pasted there: cut
  // to what the record's slot keeps, never inside a character. Empty when
  // what is left would not be accepted.
  static QString acceptableName(const QString& wanted);

  QPushButton* PushButton2() const { return pushButton2_.get(); }
  QLabel* StaticText1() const { return staticText1_.get(); }
  QLabel* StaticText2() const { return staticText2_.get(); }
  QLineEdit* NameText() const { return nameText_.get(); }
  platform::Canvas* Canvas1() const { return canvas1_.get(); }

  void PushButton2_Action();
  void NameText_Open();
  void Canvas1_Paint(platform::Canvas& c, platform::Graphics& g);

  // No way out but OK: Escape and a close request end here.
  void reject() override;

 protected:
  // The window manager is asked to offer no close, minimise or maximise.
  void showEvent(QShowEvent* event) override;

 private:
  friend class dialogs::SingleInstance<GetHighNameWindow>;
  GetHighNameWindow();
  void Layout();
  void CreateControls();
  void CreateControls0();

  // The controls, kept as they are made.
  dialogs::ControlRef<QPushButton> pushButton2_{"PushButton2"};
  dialogs::ControlRef<QLabel> staticText1_{"StaticText1"};
  dialogs::ControlRef<QLabel> staticText2_{"StaticText2"};
  dialogs::ControlRef<QLineEdit> nameText_{"NameText"};
  dialogs::ControlRef<platform::Canvas> canvas1_{"Canvas1"};
};
