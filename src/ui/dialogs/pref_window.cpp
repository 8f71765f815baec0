// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/dialogs/pref_window.h"

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "media/pictures.h"
#include "platform/application.h"

using platform::Canvas;
using platform::Graphics;

namespace {

// Rows of the pop-up menu: the row's index is the value of `throttled`.
constexpr int kUnlimited = 0;
constexpr int kThrottled = 1;

}  // namespace

PrefWindow::PrefWindow() : DialogWindow(Kind::Modal) {
  Layout();
  CreateControls();
  ThrottlePopUpMenu_Open(*ThrottlePopUpMenu());
}

void PrefWindow::Layout() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Preferences Dialog"));
  setFixedSize(460, 220);
}

void PrefWindow::CreateControls() {
  CreateControls0();
}

void PrefWindow::CreateControls0() {
  // The cancel button: Escape, like the close box, ends in reject().
  QPushButton* cancel = makeButton(pushButton1_, {279, 178, 160, 20}, QStringLiteral("Cancel"));
  platform::connectHandler(cancel, &QPushButton::clicked, this,
                           [this, cancel] { PushButton1_Action(*cancel); });

  QPushButton* save = makeButton(pushButton2_, {279, 146, 160, 20}, QStringLiteral("Save"), true);
  platform::connectHandler(save, &QPushButton::clicked, this,
                           [this, save] { PushButton2_Action(*save); });

  makeBlackLabel(staticText1_, {162, 14, 148, 23}, QStringLiteral("Maximum Ball Speeds:"));

  Canvas* canvas = make(canvas1_, {20, 14, 120, 120});
  canvas->onPaint = [this](Canvas& c, Graphics& g) { Canvas1_Paint(c, g); };

  QComboBox* menu = make(throttlePopUpMenu_, {322, 14, 117, 20});
  menu->addItem(QStringLiteral("Unlimited"));
  menu->addItem(QStringLiteral("Throttled"));
  menu->setCurrentIndex(kUnlimited);
  keyboardStartsOn(menu);
}

void PrefWindow::ThrottlePopUpMenu_Open(QComboBox& menu) {
  menu.setCurrentIndex(ZTMod::ps.throttled != 0 ? kThrottled : kUnlimited);
}

void PrefWindow::PushButton1_Action(QPushButton&) {
  reject();
}

void PrefWindow::PushButton2_Action(QPushButton&) {
  ZTMod::ps.throttled = ThrottlePopUpMenu()->currentIndex() == kUnlimited ? 0 : 1;
  // A failed save has told the player already; the window closes all the same and
  // the record keeps the choice for the next save.
  App()->savetheprefs();
  accept();
}

void PrefWindow::Canvas1_Paint(Canvas&, Graphics& g) {
  g.drawPicture(media::pref120(), 0, 0);
}
