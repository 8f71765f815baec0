// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/files.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cstddef>

namespace platform {
namespace {

QString& resourcesOverride() {
  static QString path;
  return path;
}

QString systemReason(int error) {
  return qt_error_string(error);
}

// Writes all of `bytes` to `fd`. False, with errno set, when that failed.
bool writeAll(int fd, const QByteArray& bytes) {
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t count =
        ::write(fd, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written));
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A short write (a full disk) sets no error; the next one gives the reason.
    written += count;
  }
  return true;
}

// The file a path names once its links are followed, as far as they lead;
// the path itself when they lead nowhere.
QString followLinks(const QString& path) {
  QFileInfo file(path);
  int depth = 128;
  while (--depth > 0 && file.isSymLink()) file.setFile(file.symLinkTarget());
  return depth > 0 ? file.filePath() : path;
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

bool replaceFile(const QString& path, const QByteArray& bytes, const QString& temporaryMark,
                 QString& reason) {
  const QString target = followLinks(path);
  const QFileInfo old(target);
  if (old.isDir()) {
    reason = systemReason(EISDIR);
    return false;
  }
  // The old file's permissions; until they are set, nobody else may read.
  struct stat oldInfo {};
  const bool hadFile = ::stat(QFile::encodeName(target).constData(), &oldInfo) == 0;
  if (hadFile && ::access(QFile::encodeName(target).constData(), W_OK) != 0) {
    reason = systemReason(errno);
    return false;
  }
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    QString name = target + temporaryMark;
    for (int i = 0; i < kTemporaryNameRandomLength; ++i) {
      name += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(62)]);
    }
    temporary = QFile::encodeName(name);
    fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                hadFile ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    reason = systemReason(errno);
    return false;
  }
  bool ok = writeAll(fd, bytes) && (!hadFile || ::fchmod(fd, oldInfo.st_mode & 07777) == 0) &&
            ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.constData());
    reason = systemReason(error);
  }
  return ok;
}

bool renameOver(const QString& from, const QString& to) {
  return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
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
