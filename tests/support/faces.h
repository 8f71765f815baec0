// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFontDatabase>
#include <QHash>
#include <QString>
#include <QtTest>

// The faces that tests of text sizes set themselves, loaded from the font
// files by path, so that they are there whatever fonts the host has
// configured (or none).
namespace pelloria::test {

// The family of a font file, loaded into the application once; empty when
// the file cannot be loaded.
inline QString faceFromFile(const QString& path) {
  static QHash<QString, QString> loaded;
  auto it = loaded.constFind(path);
  if (it == loaded.constEnd()) {
    const int id = path.isEmpty() ? -1 : QFontDatabase::addApplicationFont(path);
    it = loaded.insert(path,
                       id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0));
  }
  return *it;
}

// DejaVu Sans, the face the windows' sizes were drawn for.
inline QString designedFace() {
  return faceFromFile(QStringLiteral(PELLORIA_TEST_FONT_SANS));
}

// DejaVu Math TeX Gyre: its letters a little wider than DejaVu Sans's, its
// glyphs shorter and its lines further apart. Empty where its file
// (fonts-dejavu-extra) was not found.
inline QString otherFace() {
  return faceFromFile(QStringLiteral(PELLORIA_TEST_FONT_OTHER_FACE));
}

// Qt Test rows of a column "face": the designed face and the other one. A
// test skips a row whose face is empty.
inline void faceRows() {
  QTest::addColumn<QString>("face");
  QTest::newRow("designed face") << designedFace();
  QTest::newRow("other face") << otherFace();
}

}  // namespace pelloria::test
