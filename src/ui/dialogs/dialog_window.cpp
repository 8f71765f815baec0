#include "ui/dialogs/dialog_window.h"

#include <QCloseEvent>

#include "ui/main/window1.h"

namespace dialogs {

DialogWindow::DialogWindow(Kind kind)
    : QDialog(kind == Kind::Modal ? Window1::openInstance() : nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
}

void DialogWindow::done(int result) {
  released_ = true;
  QDialog::done(result);
}

QPushButton* DialogWindow::makeButton(const char* name, const QRect& bounds, const QString& caption,
                                      bool isDefault) {
  auto* button = make<QPushButton>(name, bounds);
  button->setText(caption);
  button->setAutoDefault(isDefault);
  button->setDefault(isDefault);
  return button;
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // A window never shown closes without passing through done().
  QDialog::closeEvent(event);
  if (event->isAccepted()) released_ = true;
}

void showModally(QDialog& window) {
  if (window.isVisible()) {
    showModeless(window);
    return;
  }
  window.exec();
}

void showModeless(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace dialogs
