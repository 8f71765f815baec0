// Writes the game's pictures and sounds into the folder given as argument.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "pictures.h"
#include "sounds.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: pelloria-mediagen <output folder>\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  const bool ok = mediagen::writePictures(out) && mediagen::writeSounds(out);
  return ok ? 0 : 1;
}
