// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QMessageBox>

#include "platform/alerts.h"

namespace platform::qt {
namespace {

class QtAlerts final : public Alerts {
 public:
  void beep() override { QApplication::beep(); }

  void showMessage(const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
  }

  Answer askYesNoCancel(const QString& question) override {
    const auto button = QMessageBox::question(
        QApplication::activeWindow(), QApplication::applicationDisplayName(), question,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes) return Answer::Yes;
    if (button == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
  }
};

}  // namespace

std::unique_ptr<Alerts> makeAlerts() {
  return std::make_unique<QtAlerts>();
}

}  // namespace platform::qt

namespace platform {

Alerts& alerts() {
  if (auto* s = installedServices().alerts) return *s;
  // Made on first use and kept for the whole process, as the other services.
  static Alerts* service = qt::makeAlerts().release();
  return *service;
}

}  // namespace platform
