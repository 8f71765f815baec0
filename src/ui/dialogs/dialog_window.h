#pragma once

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <memory>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/errors.h"

// What the secondary windows share: one open instance per class, released when
// it closes, and the small steps of making their controls.
namespace dialogs {

// A secondary window. Every way of closing it (its buttons, Return and Escape,
// the title bar's close button) ends in done(), which releases the instance:
// from then on the class's accessor builds a fresh window. The window deletes
// itself once closed.
class DialogWindow : public QDialog {
  Q_OBJECT

 public:
  // True once the window has been closed.
  bool released() const { return released_; }

  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

  // A modal window belongs to the main window while there is one, so that it
  // stays in front of it and goes with it; a window shown beside the main
  // window stands on its own.
  enum class Kind { Modal, Modeless };
  explicit DialogWindow(Kind kind);

  // Makes a control of the given kind on this window under its name, at its
  // place in window coordinates.
  template <typename Control>
  Control* make(const char* name, const QRect& bounds) {
    auto* control = new Control(this);
    platform::registerControl(control, QString::fromLatin1(name));
    control->setGeometry(bounds);
    return control;
  }

  // A push button. Only the default button answers Return; the others never
  // take Return over from it while they have the focus.
  QPushButton* makeButton(const char* name, const QRect& bounds, const QString& caption,
                          bool isDefault = false);

  // The control of that name on this window, as its kind; NilObjectException
  // when there is none.
  template <typename Control>
  Control* control(const char* name) const {
    auto* found = platform::findControl<Control>(this, QString::fromLatin1(name));
    if (!found) throw platform::NilObjectException(std::string("no control named ") + name);
    return found;
  }

 private:
  bool released_ = false;
};

// Shows a modal window and returns once it has closed. A window already shown
// is only brought to the front.
void showModally(QDialog& window);

// Shows a window without blocking and brings it to the front.
void showModeless(QWidget& window);

// The one open window of a class. Window's constructor builds the whole window
// (settings, controls, open handlers); Window befriends this class.
template <typename Window>
class SingleInstance {
 public:
  // The open window, or nullptr; builds nothing.
  static Window* open() { return window_ && !window_->released() ? window_.data() : nullptr; }

  // The open window, or else a new one. It shows nothing: the caller does.
  // An error while the window is built passes to the caller and leaves no
  // window behind.
  static Window& get() {
    if (Window* w = open()) return *w;
    std::unique_ptr<Window> made(new Window);
    // From here the main window, or the window itself once closed, owns it.
    window_ = made.release();
    return *window_;
  }

 private:
  static inline QPointer<Window> window_;
};

}  // namespace dialogs
