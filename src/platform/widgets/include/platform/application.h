#pragma once

#include <QApplication>
#include <exception>

namespace platform {

// The desktop application object. Every exception that escapes an event
// handler (timers, paints, clicks, keys, menu commands, nested modal loops)
// is caught in notify() and handed to handleUnhandledException().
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

}  // namespace platform
