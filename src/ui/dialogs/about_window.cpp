// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/dialogs/about_window.h"

#include "app/version.h"
#include "media/pictures.h"
#include "platform/application.h"

using platform::Canvas;
using platform::Graphics;

namespace {

// Fixed text: the version line is the build's, not the application's own record.
const char kVersionLine[] = "Pelloria Pro (v" PELLORIA_VERSION ")\n";
const char kAboutBody[] =
    "\n"
    "A brick-breaking game for one player.\n"
    "\n"
    "Keep the ball in play with one, two or four paddles,\n"
    "clear the field of bricks and chase the high scores.\n"
    "\n"
    "Click in the game area to begin; click again or press \"P\"\n"
    "when the ball is in trouble.\n"
    "\n"
    "Thank you for playing!";

const char kMakerText[] = "Pelloria Pro is made by the Pelloria Pro team.";

}  // namespace

AboutWindow::AboutWindow() : DialogWindow(Kind::Modeless) {
  Layout();
  CreateControls();
}

void AboutWindow::Layout() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("About Pelloria Pro"));
  setFixedSize(600, 420);
}

void AboutWindow::CreateControls() {
  CreateControls0();
}

void AboutWindow::CreateControls0() {
  Canvas* canvas1 = make(canvas1_, {20, 14, 82, 82});
  canvas1->onPaint = [this](Canvas& c, Graphics& g) { Canvas1_Paint(c, g); };

  Canvas* canvas2 = make(canvas2_, {498, 14, 82, 82});
  canvas2->onPaint = [this](Canvas& c, Graphics& g) { Canvas2_Paint(c, g); };

  // Both the default and the cancel button: Return and Escape close the
  // window as the button does.
  QPushButton* button =
      makeButton(pushButton1_, {477, 380, 103, 20}, QStringLiteral("Thank You"), true);
  platform::connectHandler(button, &QPushButton::clicked, this,
                           [this, button] { PushButton1_Action(*button); });
  keyboardStartsOn(button);

  // Each line as written, never wrapped: a window grown for a larger font
  // grows until the longest line fits, rather than leaving a word alone on
  // a line of its own.
  QLabel* text1 = makeBlackLabel(staticText1_, {112, 20, 374, 254},
                                 QString::fromUtf8(kVersionLine) + QString::fromUtf8(kAboutBody));
  text1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  text1->setWordWrap(false);

  makeBlackLabel(staticText2_, {20, 380, 445, 20}, QString::fromUtf8(kMakerText));
}

void AboutWindow::Canvas1_Paint(Canvas&, Graphics& g) {
  g.drawPicture(media::zt1p82x82(), 0, 0);
}

void AboutWindow::Canvas2_Paint(Canvas&, Graphics& g) {
  g.drawPicture(media::qorlogo82x82(), 0, 0);
}

void AboutWindow::PushButton1_Action(QPushButton&) {
  close();
}
