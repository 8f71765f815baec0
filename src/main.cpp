#include <QMainWindow>

#include "platform/application.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Pelloria Pro"));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Pelloria Pro"));
  window.resize(700, 580);
  window.show();
  return QApplication::exec();
}
