// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/modules.h"

#include <QCoreApplication>
#include <QDir>

namespace platform::modules {
namespace {

// The folder given to setFolder; empty stands for the default. Made at first use.
QString& chosenFolder() {
  static QString folder;
  return folder;
}

}  // namespace

QString folder() {
  if (!chosenFolder().isEmpty()) return chosenFolder();
  // Otherwise the configured path is joined to the executable's folder, and cleanPath folds any
  // ".." in it.
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(PELLORIA_MODULES_FROM_BIN));
}

void setFolder(const QString& folder) {
  chosenFolder() = folder;
}

QString path(const QString& folder, const char* name) {
  // For example, folder "/m" and kAudio give "/m/pelloria-audio-sdl.so".
  return folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".so");
}

QFunctionPointer resolve(QLibrary& module, const char* entry) {
  // The hint keeps the library loaded after the QLibrary object is gone, so a resolved entry stays
  // callable.
  module.setLoadHints(QLibrary::PreventUnloadHint);
  if (!module.load()) return nullptr;
  return module.resolve(entry);
}

QFunctionPointer resolve(const QString& folder, const char* name, const char* entry) {
  QLibrary module(path(folder, name));
  return resolve(module, entry);
}

}  // namespace platform::modules
