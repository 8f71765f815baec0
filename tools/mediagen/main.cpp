// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Writes the game's pictures and sounds into the folder given as argument,
// or with --icons, the program's desktop icon under the given name into an
// icon-theme folder.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "pictures.h"
#include "sounds.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const bool icons = argc == 4 && std::strcmp(argv[1], "--icons") == 0;
  if (argc != 2 && !icons) {
    std::fprintf(stderr,
                 "usage: pelloria-mediagen <output folder>\n"
                 "       pelloria-mediagen --icons <icon theme folder> <icon name>\n");
    return 2;
  }
  const char* folder = icons ? argv[2] : argv[1];
  const QDir out(QString::fromLocal8Bit(folder));
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "cannot make %s\n", folder);
    return 1;
  }
  if (icons) return mediagen::writeApplicationIcons(out, QString::fromLocal8Bit(argv[3])) ? 0 : 1;
  const bool ok = mediagen::writePictures(out) && mediagen::writeSounds(out);
  return ok ? 0 : 1;
}
