// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/dialogs/color_window.h"

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "platform/application.h"
#include "ui/main/window1.h"

using platform::Canvas;
using platform::Graphics;

ColorWindow::ColorWindow() : DialogWindow(Kind::Modal) {
  Layout();
  CreateControls();
  DemoArea_Open(*DemoArea());
  MultiColorCheck_Open(*MultiColorCheck());
}

void ColorWindow::Layout() {
  // A dialog's title bar with a close box, which cancels as Cancel and
  // Escape do; no minimise or maximise button. (A customised title bar with
  // no button at all would tell an X11 window manager no decorations, and it
  // would draw all of its own.)
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Color Dialog"));
  setFixedSize(400, 289);
}

void ColorWindow::CreateControls() {
  CreateControls0();
}

void ColorWindow::CreateControls0() {
  Canvas* demo = make(demoArea_, {20, 14, 360, 127});
  demo->onPaint = [this](Canvas& c, Graphics& g) { DemoArea_Paint(c, g); };

  using Handler = void (ColorWindow::*)(QPushButton&);
  struct ButtonSpec {
    dialogs::ControlRef<QPushButton> ColorWindow::*ref;
    QRect bounds;
    const char* caption;
    const char* tooltip;
    Handler handler;
  };
  // In creation order; Cancel is the cancel button (Escape), Save the
  // default button (Return).
  const ButtonSpec buttons[] = {
      {&ColorWindow::cancelButton_,
       {300, 249, 80, 20},
       "Cancel",
       "Cancel Color Adjustments",
       &ColorWindow::CancelButton_Action},
      {&ColorWindow::saveButton_,
       {300, 217, 80, 20},
       "Save",
       "Save Color Adjustments",
       &ColorWindow::SaveButton_Action},
      {&ColorWindow::pelloriaColor_,
       {20, 153, 148, 20},
       "Pelloria Color",
       "Pelloria Color Adjustment",
       &ColorWindow::PelloriaColor_Action},
      {&ColorWindow::ballColor_,
       {20, 185, 148, 20},
       "Ball Color",
       "Ball Color Adjustment",
       &ColorWindow::BallColor_Action},
      {&ColorWindow::paddleColor_,
       {20, 217, 148, 20},
       "Paddle Color",
       "Paddle Color Adjustment",
       &ColorWindow::PaddleColor_Action},
      {&ColorWindow::backgroundColor_,
       {20, 249, 148, 20},
       "Background Color",
       "Background Color Adjustment",
       &ColorWindow::BackgroundColor_Action},
  };
  for (const ButtonSpec& spec : buttons) {
    const bool isDefault = spec.handler == &ColorWindow::SaveButton_Action;
    QPushButton* button =
        makeButton(this->*spec.ref, spec.bounds, QString::fromLatin1(spec.caption), isDefault);
    button->setToolTip(QString::fromLatin1(spec.tooltip));
    platform::connectHandler(button, &QPushButton::clicked, this,
                             [this, button, h = spec.handler] { (this->*h)(*button); });
  }

  QCheckBox* box = make(multiColorCheck_, {223, 153, 157, 20});
  box->setText(QStringLiteral("MultiColor Pelloria"));
  box->setToolTip(
      QStringLiteral("If checked, the Pelloria are multi-colored instead of all one color."));
  box->setChecked(false);
  // Every change of the box, the program's own included.
  platform::connectHandler(box, &QCheckBox::toggled, this,
                           [this, box] { MultiColorCheck_Action(*box); });
  // No field to start on: the default button.
  keyboardStartsOn(SaveButton());
}

void ColorWindow::DemoArea_Open(Canvas&) {
  tempballcolorindex = ZTMod::ps.ballcolorindex;
  temppaddlecolorindex = ZTMod::ps.paddlecolorindex;
  temppelloriacolorindex = ZTMod::ps.pelloriacolorindex;
  tempbackgroundcolorindex = ZTMod::ps.backgroundcolorindex;
  tempmulticolorflag = ZTMod::ps.multicolorflag != 0;
}

void ColorWindow::MultiColorCheck_Open(QCheckBox& box) {
  box.setChecked(ZTMod::ps.multicolorflag != 0);
  tempmulticolorflag = box.isChecked();
}

void ColorWindow::MultiColorCheck_Action(QCheckBox& box) {
  tempmulticolorflag = box.isChecked();
  DemoArea()->invalidate();
}

void ColorWindow::stepColor(std::int64_t& index) {
  index = index >= ZTMod::kLastColorIndex ? 0 : index + 1;
}

void ColorWindow::PelloriaColor_Action(QPushButton&) {
  stepColor(temppelloriacolorindex);
  MultiColorCheck()->setChecked(false);
  tempmulticolorflag = false;
  DemoArea()->invalidate();
}

void ColorWindow::BallColor_Action(QPushButton&) {
  stepColor(tempballcolorindex);
  DemoArea()->invalidate();
}

void ColorWindow::PaddleColor_Action(QPushButton&) {
  stepColor(temppaddlecolorindex);
  DemoArea()->invalidate();
}

void ColorWindow::BackgroundColor_Action(QPushButton&) {
  stepColor(tempbackgroundcolorindex);
  DemoArea()->invalidate();
}

void ColorWindow::DemoArea_Paint(Canvas&, Graphics& g) {
  // The colours are the main window's palette; without it nothing is shown.
  Window1* const open = Window1::openInstance();
  if (!open) return;
  Window1& main = *open;
  const auto color = [&main](std::int64_t index) { return main.thecolors(index); };
  const int w = g.width();
  const int h = g.height();

  // The frame in the context's colour on entry.
  g.drawRect(0, 0, w, h);
  g.setForeColor(color(tempbackgroundcolorindex));
  g.fillRect(1, 1, w - 2, h - 2);
  g.setForeColor(color(tempballcolorindex));
  g.fillOval(100, 70, 20, 20);
  g.setForeColor(color(temppaddlecolorindex));
  g.fillRect(40, 100, 125, 15);

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 10; ++column) {
      if (tempmulticolorflag) {
        // Never the background's colour: that draw becomes the next one.
        std::int64_t k = main.getrandomnumber(0, ZTMod::kLastColorIndex);
        if (k == tempbackgroundcolorindex) k = k + 1 > ZTMod::kLastColorIndex ? 0 : k + 1;
        g.setForeColor(color(k));
      } else {
        g.setForeColor(color(temppelloriacolorindex));
      }
      const int x = 35 * column + 7;
      const int y = 15 * row + 5;
      g.fillRect(x, y, 30, 10);
      g.setForeColor(main.blackcolor);
      g.drawRect(x, y, 30, 10);
    }
  }
  g.setForeColor(main.blackcolor);
}

void ColorWindow::SaveButton_Action(QPushButton&) {
  ZTMod::ps.ballcolorindex = static_cast<std::int32_t>(tempballcolorindex);
  ZTMod::ps.paddlecolorindex = static_cast<std::int32_t>(temppaddlecolorindex);
  ZTMod::ps.pelloriacolorindex = static_cast<std::int32_t>(temppelloriacolorindex);
  ZTMod::ps.backgroundcolorindex = static_cast<std::int32_t>(tempbackgroundcolorindex);
  ZTMod::ps.multicolorflag = tempmulticolorflag ? 1 : 0;
  Window1* const main = Window1::openInstance();
  if (main && ZTMod::ps.multicolorflag == 1) main->setrandomcolors();
  // A failed save has told the player already; the game shows the new colours and
  // the record keeps them for the next save.
  App()->savetheprefs();
  if (main) {
    main->GameArea()->refresh();
    main->GameArea()->invalidate();
  }
  accept();
}

void ColorWindow::CancelButton_Action(QPushButton&) {
  reject();
}
