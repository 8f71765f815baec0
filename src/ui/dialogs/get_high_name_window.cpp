#include "ui/dialogs/get_high_name_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/zt_mod.h"
#include "media/pictures.h"
#include "platform/services.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/main/window1.h"

using dialogs::place;
using dialogs::requireControl;

namespace {

constexpr int kLongestName = 15;

}  // namespace

GetHighNameWindow::GetHighNameWindow(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
  // Open handlers, once every control exists.
  NameText_Open();
}

GetHighNameWindow& GetHighNameWindow::instance() {
  return dialogs::singleInstance<GetHighNameWindow>(
      [](QWidget* parent) { return new GetHighNameWindow(parent); });
}

GetHighNameWindow* GetHighNameWindow::openInstance() {
  return dialogs::openDialog<GetHighNameWindow>().data();
}

void GetHighNameWindow::ShowModal() {
  exec();
}

void GetHighNameWindow::Layout() {
  setWindowTitle(QStringLiteral("New High Score Dialog"));
  // A title bar without close, minimise or maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(450, 200);
  setModal(true);
}

void GetHighNameWindow::CreateControls() {
  CreateControls0();
}

void GetHighNameWindow::CreateControls0() {
  auto* ok = place(new QPushButton(QStringLiteral("OK"), this), "PushButton2", {339, 160, 69, 20});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

  auto* message = place(new QLabel(this), "StaticText1", {96, 14, 312, 64});
  message->setText(
      QStringLiteral("Congratulations! You've Got a New High Score!\n\n"
                     "Please enter your name..."));
  message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  dialogs::makeTextBlack(message);

  auto* caption = place(new QLabel(QStringLiteral("Name:"), this), "StaticText2", {20, 91, 63, 20});
  dialogs::makeTextBlack(caption);

  // A plain length limit: an input mask would strip blanks from the text.
  auto* name = place(new QLineEdit(this), "NameText", {95, 90, 313, 22});
  name->setMaxLength(kLongestName);
  QPalette palette = name->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  name->setPalette(palette);

  auto* icon = place(new platform::Canvas(this), "Canvas1", {20, 14, 64, 64});
  icon->setFocusPolicy(Qt::NoFocus);
  icon->onPaint = [this](platform::Canvas& c, platform::Graphics& g) { Canvas1_Paint(c, g); };

  setTabOrder(ok, name);
  // The player types the name first.
  name->setFocus();
}

QPushButton* GetHighNameWindow::PushButton2() const {
  return requireControl<QPushButton>(this, "PushButton2");
}
QLabel* GetHighNameWindow::StaticText1() const {
  return requireControl<QLabel>(this, "StaticText1");
}
QLabel* GetHighNameWindow::StaticText2() const {
  return requireControl<QLabel>(this, "StaticText2");
}
QLineEdit* GetHighNameWindow::NameText() const {
  return requireControl<QLineEdit>(this, "NameText");
}
platform::Canvas* GetHighNameWindow::Canvas1() const {
  return requireControl<platform::Canvas>(this, "Canvas1");
}

bool GetHighNameWindow::checkhightext(const QString& s) {
  const qsizetype n = s.size();
  if (n < 1 || n > kLongestName) return false;
  // Only the space counts as blank; a tab is a name character.
  return s.count(QLatin1Char(' ')) != n;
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

void GetHighNameWindow::Canvas1_Paint(platform::Canvas& c, platform::Graphics& g) {
  // The kind of the game just finished.
  const std::int64_t kind = Window1::instance().optionnum;
  const platform::Picture p = kind == 0 ? ztp1() : kind == 1 ? ztp2() : ztp4();
  g.drawPictureScaled(p, 0, 0, c.width(), c.height());
}

void GetHighNameWindow::reject() {}
