// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  return resourcesFolderFor(QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath());
}

QString resourcesFolderFor(const QString& executableFolder) {
  // A build tree comes first: a program run there uses the files it was
  // built with, even when an older version is installed. It is known by
  // CMake's cache beside Resources, which no install copies: a stray
  // <prefix>/Resources beside an installed program is not taken.
  const QString buildRoot = QDir::cleanPath(executableFolder + QStringLiteral("/.."));
  const QString buildTree = QDir::cleanPath(buildRoot + QStringLiteral("/Resources"));
  if (QFileInfo(buildTree).isDir() &&
      QFileInfo(QDir(buildRoot).filePath(QStringLiteral("CMakeCache.txt"))).isFile()) {
    return buildTree;
  }
  const QString installed =
      QDir::cleanPath(executableFolder + QLatin1Char('/') + QStringLiteral(PELLORIA_DATA_FROM_BIN));
  if (QFileInfo(installed).isDir()) return installed;
  // The data folder is named after the program, not after the application
  // name, which holds a blank and is shown as the title of message boxes.
  const QString standard =
      QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("pelloria-pro"),
                             QStandardPaths::LocateDirectory);
  return standard.isEmpty() ? buildTree : QDir::cleanPath(standard);
}

void setResourcesFolder(const QString& path) {
  resourcesOverride() = path;
}

bool openRegularFile(QFile& file, const QString& path) {
  // Non-blocking, so that opening a named pipe with no writer returns at
  // once; the type is then checked on what was opened, not on the name.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return false;
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

std::optional<FileStamp> fileStamp(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  return FileStamp{static_cast<std::int64_t>(info.st_size),
                   static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                       static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

std::optional<QString> readTextFile(const QString& path) {
  QFile file;
  if (!openRegularFile(file, path)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return QString::fromUtf8(bytes);
}

}  // namespace platform
