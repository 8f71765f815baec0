// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QObject>
#include <exception>
#include <utility>

namespace platform {

// The desktop application object. The game's handlers catch their errors
// where Qt calls them (atTheEdge, connectHandler below) and hand them to
// handleUnhandledException(); notify() catches whatever else escapes an
// event, as a last resort.
class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // The last-chance hook. The default reports the error on stderr and ends
  // the event loop with exit code 1; the game's application object replaces it.
  virtual void handleUnhandledException(std::exception_ptr error);

  // Routes an error caught at some other boundary (e.g. start-up code that
  // runs before the event loop) to the same hook.
  // An error raised while the hook is still running is dropped.
  static void reportUnhandled(std::exception_ptr error);

  static Application* instance();

 private:
  int hookDepth_ = 0;
};

// Runs code that Qt called (a slot, a timer's firing, an event handler) and
// hands any error it raises to the last-chance route right there: an
// exception must never unwind through Qt's own code, its signal emission
// least of all.
template <typename Handler>
void atTheEdge(Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    Application::reportUnhandled(std::current_exception());
  }
}

// Connects a signal of a menu item or a control to a handler that takes no
// arguments, run through atTheEdge. Every such connection of the game goes
// through here.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectHandler(const Sender* sender, Signal signal, const QObject* context,
                                       Handler handler) {
  return QObject::connect(sender, signal, context,
                          [handler = std::move(handler)] { atTheEdge(handler); });
}

}  // namespace platform
