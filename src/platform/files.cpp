/*
 * Finds the preferences and resources folders and reads whole text files. resourcesFolder()
 * returns a process-wide override when setResourcesFolder() has set a non-empty one.
 */
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {

QString& resourcesOverride() {
  static QString path;
  return path;
}

}  // namespace

QString preferencesFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString resourcesFolder() {
  if (!resourcesOverride().isEmpty()) return resourcesOverride();
  // canonicalPath resolves links, so Resources is looked for beside the real executable rather
  // than beside a link to it.
  const QString exeDir = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
  return QDir::cleanPath(exeDir + QStringLiteral("/../Resources"));
}

void setResourcesFolder(const QString& path) {
  resourcesOverride() = path;
}

std::optional<QString> readTextFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  // A read that failed part way gives nothing instead of truncated text.
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return QString::fromUtf8(bytes);
}

}  // namespace platform
