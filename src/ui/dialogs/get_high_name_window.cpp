// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/dialogs/get_high_name_window.h"

#include <QWindow>

#include "app/zt_mod.h"
#include "platform/alerts.h"
#include "platform/application.h"
#include "platform/window_functions.h"
#include "ui/dialogs/slot_text_validator.h"
#include "ui/main/window1.h"

namespace {

constexpr int kLongestName = 15;

}  // namespace

GetHighNameWindow::GetHighNameWindow() : DialogWindow(Kind::Modal) {
  Layout();
  CreateControls();
  // Open handlers, once every control exists.
  NameText_Open();
}

void GetHighNameWindow::ShowModal() {
  dialogs::showModally(*this);
}

void GetHighNameWindow::Layout() {
  setWindowTitle(QStringLiteral("New High Score Dialog"));
  // A dialog's title bar without close, minimise or maximise buttons. Not
  // customised: Qt tells an X11 window manager the decorations only of a
  // customised title bar that has some button, and without them it draws
  // all of its own. The functions the window manager offers are asked for
  // when the window shows (showEvent): no flags can ask for none.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
  setFixedSize(450, 200);
  setModal(true);
}

void GetHighNameWindow::CreateControls() {
  CreateControls0();
}

void GetHighNameWindow::CreateControls0() {
  QPushButton* ok = makeButton(pushButton2_, {339, 160, 69, 20}, QStringLiteral("OK"), true);
  platform::connectHandler(ok, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

  QLabel* message =
      makeBlackLabel(staticText1_, {96, 14, 312, 64},
                     QStringLiteral("Congratulations! You've Got a New High Score!\n\n"
                                    "Please enter your name..."));
  message->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  makeBlackLabel(staticText2_, {20, 91, 63, 20}, QStringLiteral("Name:"));

  // No input mask: it would strip blanks from the text. The name takes no
  // more than the record's 15-byte slot keeps, and so no more than fifteen
  // characters, so that the table shows it as typed.
  QLineEdit* name = make(nameText_, {95, 90, 313, 22});
  name->setValidator(new dialogs::SlotTextValidator(ZTMod::ps.thedefname.kWidth, name));
  QPalette palette = name->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  name->setPalette(palette);

  platform::Canvas* icon = make(canvas1_, {20, 14, 64, 64});
  icon->setFocusPolicy(Qt::NoFocus);
  icon->onPaint = [this](platform::Canvas& c, platform::Graphics& g) { Canvas1_Paint(c, g); };

  setTabOrder(ok, name);
  // The player types the name first.
  keyboardStartsOn(name);
}

bool GetHighNameWindow::checkhightext(const QString& s) {
  const qsizetype n = s.size();
  if (n < 1 || n > kLongestName) return false;
  // Only the space counts as blank; a tab is a name character.
  return s.count(QLatin1Char(' ')) != n;
}

QString GetHighNameWindow::acceptableName(const QString& wanted) {
  QString name = wanted;
  int end = int(name.size());
  dialogs::SlotTextValidator(ZTMod::ps.thedefname.kWidth, nullptr).validate(name, end);
  return checkhightext(name) ? name : QString();
}

void GetHighNameWindow::PushButton2_Action() {
  const QString text = NameText()->text();
  if (!checkhightext(text)) {
    platform::alerts().beep();
    return;
  }
  ZTMod::ps.thedefname.Set(text);
  accept();
}

void GetHighNameWindow::NameText_Open() {
  NameText()->setText(ZTMod::ps.thedefname.Get());
}

void GetHighNameWindow::Canvas1_Paint(platform::Canvas&, platform::Graphics& g) {
  // The kind of the game just finished, even when a new game of another
  // kind was chosen since. Without the main window there is none to show.
  if (const Window1* main = Window1::openInstance())
    paintGameKindIcon(g, main->TheMostRecentHighSlot);
}

void GetHighNameWindow::reject() {}

void GetHighNameWindow::showEvent(QShowEvent* event) {
  DialogWindow::showEvent(event);
  // Without it a window manager that reads the functions offers them all,
  // and minimising the modal dialog took the main window away with it.
  if (QWindow* window = windowHandle()) platform::offerOnlyMoving(*window);
}
