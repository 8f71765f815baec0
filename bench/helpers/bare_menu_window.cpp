// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The toolkit's floor: a Qt Widgets window with a menu bar and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  probe::install(app, probe::memoryAfterMs(argc, argv));
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("File"));
  window.resize(700, 580);
  window.show();
  return QApplication::exec();
}
