// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/application.h"

#include <cstdio>
#include <new>

#include "platform/activation.h"

namespace platform {

namespace {

// On X11 a repaint through a shared-memory image waits for the server's
// reply before the next paint may begin: a round trip, and two thread
// wake-ups, on every ball step. A plain image request needs no reply, and a
// ball step sends only a few small squares. The toolkit reads this setting
// once, when it starts. A value the user set stands.
constexpr const char* kNoSharedImages = "QT_XCB_NO_MITSHM";
bool setForTheToolkitOnly = false;

int& beforeTheToolkitStarts(int& argc) {
  // Qt's X11 platform takes the launcher's startup id out of the
  // environment as it starts.
  keepLauncherToken();
  setForTheToolkitOnly = !qEnvironmentVariableIsSet(kNoSharedImages);
  if (setForTheToolkitOnly) qputenv(kNoSharedImages, "1");
  return argc;
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(beforeTheToolkitStarts(argc), argv) {
  // Not handed on to the programs the game starts (a web browser).
  if (setForTheToolkitOnly) qunsetenv(kNoSharedImages);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    reportUnhandled(std::current_exception());
    return false;
  }
}

void Application::handleUnhandledException(std::exception_ptr error) {
  const char* what = "unknown error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
    std::fprintf(stderr, "Unhandled exception: %s\n", what);
  } catch (...) {
    std::fprintf(stderr, "Unhandled exception: %s\n", what);
  }
  QCoreApplication::exit(1);
}

void Application::reportUnhandled(std::exception_ptr error) {
  Application* app = instance();
  if (!app) {
    std::rethrow_exception(error);
  }
  // A hook that throws in its turn must not recurse without end.
  // An error raised while the hook runs (its modal box lets events through)
  // is dropped: the hook already running ends the run, and ending the event
  // loops here would tear its box down under the player.
  if (app->hookDepth_ > 0) {
    std::fprintf(stderr, "Unhandled exception inside the last-chance handler\n");
    return;
  }
  ++app->hookDepth_;
  try {
    app->handleUnhandledException(error);
  } catch (...) {
    std::fprintf(stderr, "The last-chance handler failed\n");
    QCoreApplication::exit(1);
  }
  --app->hookDepth_;
}

Application* Application::instance() {
  return qobject_cast<Application*>(QCoreApplication::instance());
}

}  // namespace platform
