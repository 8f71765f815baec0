#include "ui/dialogs/get_high_name_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/zt_mod.h"
#include "media/pictures.h"
#include "platform/services.h"
#include "ui/main/window1.h"

namespace {

constexpr int kLongestName = 15;

void makeTextBlack(QWidget* control) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  control->setPalette(palette);
}

}  // namespace

GetHighNameWindow::GetHighNameWindow() : DialogWindow(Kind::Modal) {
  Layout();
  CreateControls();
  // Open handlers, once every control exists.
  NameText_Open();
}

GetHighNameWindow& GetHighNameWindow::instance() {
  return dialogs::SingleInstance<GetHighNameWindow>::get();
}

GetHighNameWindow* GetHighNameWindow::openInstance() {
  return dialogs::SingleInstance<GetHighNameWindow>::open();
}

void GetHighNameWindow::ShowModal() {
  dialogs::showModally(*this);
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
  QPushButton* ok = makeButton("PushButton2", {339, 160, 69, 20}, QStringLiteral("OK"), true);
  connect(ok, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

  auto* message = make<QLabel>("StaticText1", {96, 14, 312, 64});
  message->setText(
      QStringLiteral("Congratulations! You've Got a New High Score!\n\n"
                     "Please enter your name..."));
  message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  makeTextBlack(message);

  auto* caption = make<QLabel>("StaticText2", {20, 91, 63, 20});
  caption->setText(QStringLiteral("Name:"));
  makeTextBlack(caption);

  // A plain length limit: an input mask would strip blanks from the text.
  auto* name = make<QLineEdit>("NameText", {95, 90, 313, 22});
  name->setMaxLength(kLongestName);
  QPalette palette = name->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  name->setPalette(palette);

  auto* icon = make<platform::Canvas>("Canvas1", {20, 14, 64, 64});
  icon->setFocusPolicy(Qt::NoFocus);
  icon->onPaint = [this](platform::Canvas& c, platform::Graphics& g) { Canvas1_Paint(c, g); };

  setTabOrder(ok, name);
  // The player types the name first.
  name->setFocus();
}

QPushButton* GetHighNameWindow::PushButton2() const {
  return control<QPushButton>("PushButton2");
}
QLabel* GetHighNameWindow::StaticText1() const {
  return control<QLabel>("StaticText1");
}
QLabel* GetHighNameWindow::StaticText2() const {
  return control<QLabel>("StaticText2");
}
QLineEdit* GetHighNameWindow::NameText() const {
  return control<QLineEdit>("NameText");
}
platform::Canvas* GetHighNameWindow::Canvas1() const {
  return control<platform::Canvas>("Canvas1");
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
