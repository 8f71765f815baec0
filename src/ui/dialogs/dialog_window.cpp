// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/dialogs/dialog_window.h"

#include <QCloseEvent>
#include <QPalette>

#include "game/game_state.h"
#include "media/pictures.h"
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

QPushButton* DialogWindow::makeButton(ControlRef<QPushButton>& ref, const QRect& bounds,
                                      const QString& caption, bool isDefault) {
  QPushButton* button = make(ref, bounds);
  button->setText(caption);
  button->setAutoDefault(isDefault);
  button->setDefault(isDefault);
  return button;
}

QLabel* DialogWindow::makeBlackLabel(ControlRef<QLabel>& ref, const QRect& bounds,
                                     const QString& text) {
  QLabel* label = make(ref, bounds);
  label->setText(text);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

void DialogWindow::paintGameKindIcon(platform::Graphics& g, std::int64_t kind) {
  const platform::Picture icon = kind == game::kOnePaddleSlot   ? media::ztp1()
                                 : kind == game::kTwoPaddleSlot ? media::ztp2()
                                                                : media::ztp4();
  g.drawPictureScaled(icon, 0, 0, g.width(), g.height());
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
