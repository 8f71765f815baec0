#pragma once

#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/errors.h"
#include "ui/main/window1.h"

namespace dialogs {

// The one open instance of a secondary window class, or null. Closing the
// window deletes it, which clears this.
template <typename Dialog>
QPointer<Dialog>& openDialog() {
  static QPointer<Dialog> open;
  return open;
}

// The open instance of Dialog, or a fresh one owned by the main window when
// that is open. Nothing is kept of a window whose building fails. Dialog
// deletes itself when closed (Qt::WA_DeleteOnClose).
template <typename Dialog, typename Make>
Dialog& singleInstance(Make make) {
  QPointer<Dialog>& open = openDialog<Dialog>();
  if (!open) {
    std::unique_ptr<Dialog> made(make(Window1::openInstance()));
    open = made.release();
  }
  return *open;
}

// The control registered on a window under a name; NilObjectException when
// there is none.
template <typename Control>
Control* requireControl(const QObject* window, const char* name) {
  auto* control = platform::findControl<Control>(window, QString::fromLatin1(name));
  if (!control) throw platform::NilObjectException(std::string("no control named ") + name);
  return control;
}

// Registers a new control under its name and places it (window coordinates).
template <typename Control>
Control* place(Control* control, const char* name, const QRect& bounds) {
  platform::registerControl(control, QString::fromLatin1(name));
  control->setGeometry(bounds);
  return control;
}

// Black label text, whatever the platform's palette.
inline void makeTextBlack(QWidget* control) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  control->setPalette(palette);
}

}  // namespace dialogs
