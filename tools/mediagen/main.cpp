// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Writes the game's pictures and sounds into the folder given as argument,
// or with --icons, the program's desktop icon under the given name into an
// icon-theme folder. The lettering is drawn with the font files found when
// the build was configured, and with no other font.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryFile>
#include <cstdio>
#include <cstring>

#include "pictures.h"
#include "pictures_common.h"
#include "sounds.h"

int main(int argc, char** argv) {
  // The host's font configuration is left out (an empty one instead), so that
  // the font database knows only the files loaded below: a host font that
  // takes a DejaVu family's name would otherwise be drawn in their place, and
  // the host's hinting settings would change the contact sheet's labels.
  QTemporaryFile noFonts;
  if (!noFonts.open() || noFonts.write("<?xml version=\"1.0\"?>\n<fontconfig/>\n") < 0 ||
      !noFonts.flush()) {
    std::fprintf(stderr, "cannot write a font configuration: %s\n",
                 qPrintable(noFonts.errorString()));
    return 1;
  }
  qputenv("FONTCONFIG_FILE", QFile::encodeName(noFonts.fileName()));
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
  const mediagen::art::FontFiles fonts{PELLORIA_FONT_SANS, PELLORIA_FONT_SANS_BOLD,
                                       PELLORIA_FONT_SANS_CONDENSED_BOLD, PELLORIA_FONT_SERIF_BOLD};
  if (!mediagen::art::loadFonts(fonts)) return 1;
  if (icons) return mediagen::writeApplicationIcons(out, QString::fromLocal8Bit(argv[3])) ? 0 : 1;
  const bool ok = mediagen::writePictures(out) && mediagen::writeSounds(out);
  return ok ? 0 : 1;
}
