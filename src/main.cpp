#include <exception>

#include "app/pelloria_pro.h"
#include "ui/main/window1.h"

int main(int argc, char** argv) {
  PelloriaPro app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Pelloria Pro"));
  try {
    // The main window is the application's default window; it shows itself.
    Window1::instance();
  } catch (...) {
    platform::Application::reportUnhandled(std::current_exception());
    return 1;
  }
  return QApplication::exec();
}
