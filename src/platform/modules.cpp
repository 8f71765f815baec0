/*
 * Finds the folder that holds the loadable modules and resolves entry points in them. setFolder()
 * replaces the default, which is built from the executable's folder.
 */
#include "platform/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace platform::modules {
namespace {

QString& chosenFolder() {
  static QString folder;
  return folder;
}

}  // namespace

QString folder() {
  if (!chosenFolder().isEmpty()) return chosenFolder();
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(PELLORIA_MODULES_FROM_BIN));
}

void setFolder(const QString& folder) {
  chosenFolder() = folder;
}

QFunctionPointer resolve(const QString& folder, const char* name, const char* entry) {
  QLibrary library(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".so"));
  // Keeps the library loaded after this QLibrary goes, so the returned pointer stays callable.
  library.setLoadHints(QLibrary::PreventUnloadHint);
  // Null when the library does not load or lacks the entry.
  if (!library.load()) return nullptr;
  return library.resolve(entry);
}

}  // namespace platform::modules
