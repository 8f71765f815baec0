#include "ui/dialogs/about_window.h"

#include "media/pictures.h"

using platform::Canvas;
using platform::Graphics;

namespace {

// Fixed text: the version line does not follow the application's own record.
const char kAboutText[] =
    "Pelloria Pro (v2.0.5)\n"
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

void makeBlack(QLabel* label) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
}

}  // namespace

AboutWindow& AboutWindow::instance() {
  return dialogs::SingleInstance<AboutWindow>::get();
}

AboutWindow* AboutWindow::openInstance() {
  return dialogs::SingleInstance<AboutWindow>::open();
}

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
  auto* canvas1 = make<Canvas>("Canvas1", {20, 14, 82, 82});
  canvas1->onPaint = [this](Canvas& c, Graphics& g) { Canvas1_Paint(c, g); };

  auto* canvas2 = make<Canvas>("Canvas2", {498, 14, 82, 82});
  canvas2->onPaint = [this](Canvas& c, Graphics& g) { Canvas2_Paint(c, g); };

  // Both the default and the cancel button: Return and Escape close the
  // window as the button does.
  QPushButton* button =
      makeButton("PushButton1", {477, 380, 103, 20}, QStringLiteral("Thank You"), true);
  connect(button, &QPushButton::clicked, this, [this, button] { PushButton1_Action(*button); });

  auto* text1 = make<QLabel>("StaticText1", {112, 20, 374, 254});
  text1->setText(QString::fromUtf8(kAboutText));
  text1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  text1->setWordWrap(true);
  makeBlack(text1);

  auto* text2 = make<QLabel>("StaticText2", {20, 380, 445, 20});
  text2->setText(QString::fromUtf8(kMakerText));
  makeBlack(text2);
}

Canvas* AboutWindow::Canvas1() const {
  return control<Canvas>("Canvas1");
}
Canvas* AboutWindow::Canvas2() const {
  return control<Canvas>("Canvas2");
}
QPushButton* AboutWindow::PushButton1() const {
  return control<QPushButton>("PushButton1");
}
QLabel* AboutWindow::StaticText1() const {
  return control<QLabel>("StaticText1");
}
QLabel* AboutWindow::StaticText2() const {
  return control<QLabel>("StaticText2");
}

void AboutWindow::Canvas1_Paint(Canvas&, Graphics& g) {
  g.drawPicture(zt1p82x82(), 0, 0);
}

void AboutWindow::Canvas2_Paint(Canvas&, Graphics& g) {
  g.drawPicture(qorlogo82x82(), 0, 0);
}

void AboutWindow::PushButton1_Action(QPushButton&) {
  close();
}
