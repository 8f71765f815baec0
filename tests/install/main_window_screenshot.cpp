// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Starts the game as the program does, with the build's media and a fresh
// preferences folder, and saves its main window, drawn offscreen, as the
// software centres' screenshot (named in the metainfo file). Fails when the
// picture could not be saved or shows no field: a blank window would pass
// for a screenshot otherwise.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/pelloria_pro.h"
#include "platform/files.h"
#include "platform/modules.h"
#include "ui/main/startup.h"
#include "ui/main/window1.h"

namespace {

int shoot(const QString& path) {
  Window1& window = Window1::instance();
  const QImage image = window.grab().toImage();
  if (image.size() != window.size() || image.isNull()) {
    std::fprintf(stderr, "the window was drawn at the wrong size\n");
    return 1;
  }
  // The panel and a field of bricks in their colours: far more than a few.
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
  }
  if (colours.size() < 16) {
    std::fprintf(stderr, "the window shows only %d colours\n", int(colours.size()));
    return 1;
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return 1;
  }
  std::printf("%s: %dx%d\n", qPrintable(path), image.width(), image.height());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: main_window_screenshot <png file>\n");
    return 2;
  }
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  const QString path = QString::fromLocal8Bit(argv[1]);

  PelloriaPro app(argc, argv);
  platform::setResourcesFolder(QStringLiteral(PELLORIA_BUILD_RESOURCES));
  platform::modules::setFolder(QStringLiteral(PELLORIA_BUILD_MODULES));
  int result = 1;
  QTimer::singleShot(0, &app, [&app, &result, path] {
    ui::startPelloriaPro(app);
    // Once the window's first paint events have been handled.
    QTimer::singleShot(0, &app, [&result, path] {
      result = shoot(path);
      PelloriaPro::exit(0);
    });
  });
  PelloriaPro::exec();
  return result;
}
