// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QCursor>
#include <QGuiApplication>

#include "platform/qt_services.h"

namespace platform::qt {
namespace {

class QtPointer final : public Pointer {
 public:
  QPoint position() override { return QCursor::pos(); }
  // Windowing systems that forbid warping simply ignore this.
  void moveTo(QPoint global) override { QCursor::setPos(global); }

  // The override cursor is a stack; the flag keeps exactly one entry on it.
  void hide() override {
    if (hidden_) return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    hidden_ = true;
  }
  void show() override {
    if (!hidden_) return;
    QGuiApplication::restoreOverrideCursor();
    hidden_ = false;
  }
  bool isHidden() const override { return hidden_; }

 private:
  bool hidden_ = false;
};

}  // namespace

std::unique_ptr<Pointer> makePointer() {
  return std::make_unique<QtPointer>();
}

}  // namespace platform::qt
