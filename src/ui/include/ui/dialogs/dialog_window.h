// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractItemView>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/graphics.h"

// What the secondary windows share: one open instance per class, released when
// it closes, and the small steps of making their controls.
namespace dialogs {

// A control of a secondary window, kept from the moment it is made, under the
// name it is made with. Before it is made and once it has been deleted it
// throws NilObjectException, as a look-up by that name would.
template <typename Control>
class ControlRef {
 public:
  explicit ControlRef(const char* name) : name_(name) {}

  const char* name() const { return name_; }
  Control* get() const {
    if (!control_) throw platform::NilObjectException(std::string("no control named ") + name_);
    return control_.data();
  }

 private:
  friend class DialogWindow;
  const char* name_;
  QPointer<Control> control_;
};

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
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Puts the keyboard on its control (keyboardStartsOn), with its focus
  // shown from the start.
  void showEvent(QShowEvent* event) override;

  // A modal window belongs to the main window while there is one, so that it
  // stays in front of it and goes with it; a window shown beside the main
  // window stands on its own.
  enum class Kind { Modal, Modeless };
  explicit DialogWindow(Kind kind);

  // Makes the control of that reference on this window under its name, at
  // its place in window coordinates, and keeps it there.
  template <typename Control>
  Control* make(ControlRef<Control>& ref, const QRect& bounds) {
    auto* control = new Control(this);
    platform::registerControl(control, QString::fromLatin1(ref.name()));
    control->setGeometry(bounds);
    ref.control_ = control;
    remember(control, bounds);
    return control;
  }

  // The control the keyboard starts on when the window shows: its first
  // field, or else its default button.
  void keyboardStartsOn(QWidget* control);

  // A list whose rows are the player's own text: a long row is cut short,
  // and the rows do not make the window grow as captions do (fitToFont).
  void holdsPlayerText(QAbstractItemView* list);

  // Grows the window, once it is built, with every control's place and
  // size, by the least factor that lets each caption show whole in the
  // desktop's font; at the font the sizes were drawn for, nothing changes.
  // A canvas keeps its designed size, centred in its grown place, so that
  // pictures drawn at their own size are not left in a corner. The
  // window's edge locks take the grown places as their design.
  void fitToFont();

  // A push button. Only the default button answers Return; the others never
  // take Return over from it while they have the focus.
  QPushButton* makeButton(ControlRef<QPushButton>& ref, const QRect& bounds, const QString& caption,
                          bool isDefault = false);

  // A label whose text is drawn black, whatever colour the style gives text.
  // Its window takes a light palette of its own, on every control, so that
  // the black text stays readable under a dark desktop palette.
  QLabel* makeBlackLabel(ControlRef<QLabel>& ref, const QRect& bounds, const QString& text);

  // The icon of a game-kind slot (game::kOnePaddleSlot, kTwoPaddleSlot, any
  // other: four paddles), scaled to the whole paint area.
  static void paintGameKindIcon(platform::Graphics& g, std::int64_t kind);

 private:
  struct Made {
    QPointer<QWidget> control;
    QRect designed;
    bool playerText = false;
  };

  void remember(QWidget* control, const QRect& bounds);

  bool released_ = false;
  QList<Made> made_;
  QPointer<QWidget> keyboardStart_;
};

// Names the window that modal windows belong to: `owner` is asked each time
// one is made, and may answer none. The main window's layer sets it when it
// makes the main window; until then a modal window stands on its own.
void setModalOwner(QWidget* (*owner)());

// Shows a modal window and returns once it has closed. A window already shown
// is only brought to the front.
void showModally(QDialog& window);

// Shows a modal window and returns at once: it holds back input from the
// other windows as showModally does, but runs no loop of its own; its
// finished() signal tells when it has closed. A window already shown is only
// brought to the front.
void showModalWithoutWaiting(QDialog& window);

// Shows a window without blocking and brings it to the front.
void showModeless(QWidget& window);

// The one open window of a class, as that class's own instance() and
// openInstance(): Window derives from SingleInstance<Window> beside
// DialogWindow. Window's constructor builds the whole window (settings,
// controls, open handlers), which is then fitted to the desktop's font;
// Window befriends this class.
template <typename Window>
class SingleInstance {
 public:
  // The open window, or nullptr; builds nothing.
  static Window* openInstance() {
    return window_ && !window_->released() ? window_.data() : nullptr;
  }

  // The open window, as the player left it, or else a new one. It shows
  // nothing: the caller does. An error while the window is built passes to
  // the caller and leaves no window behind.
  static Window& instance() {
    if (Window* w = openInstance()) return *w;
    std::unique_ptr<Window> made(new Window);
    made->fitToFont();
    // From here the main window, or the window itself once closed, owns it.
    window_ = made.release();
    return *window_;
  }

 private:
  static inline QPointer<Window> window_;
};

}  // namespace dialogs
