// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Prints the family of the application's default font as Qt resolves it
// under the font configuration of the environment, so that a check run
// under a configuration of its own can tell that the configuration applied.
#include <QFontInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  const QGuiApplication app(argc, argv);
  std::printf("%s\n", qPrintable(QFontInfo(QGuiApplication::font()).family()));
  return 0;
}
