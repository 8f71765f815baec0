// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFile>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// The user's preferences folder ($XDG_CONFIG_HOME, by default ~/.config).
// It may not exist yet.
QString preferencesFolder();

// The folder of the game's pictures, sounds and help texts: the first that
// exists of "Resources" in the parent of the executable's folder when that
// parent is a build tree (it holds CMakeCache.txt), the installed data folder found from the
// executable's folder (so a moved install works), and "pelloria-pro" in the standard data folders
// ($XDG_DATA_HOME, $XDG_DATA_DIRS). When none exists, the first, which the
// media then find empty.
QString resourcesFolder();

// The same lookup for an executable in `executableFolder`.
QString resourcesFolderFor(const QString& executableFolder);

// Points resourcesFolder() elsewhere (tests); an empty path restores the default.
void setResourcesFolder(const QString& path);

// Opens `path` for reading into `file` when it names a regular file (links
// followed). Anything else (a folder, a named pipe, a device) is refused
// without waiting on it. False when the file is not opened.
bool openRegularFile(QFile& file, const QString& path);

// Replaces the content of the file at `path` (links followed) with `bytes`,
// so that it holds either its old content or all of the new, whatever
// happens: the bytes go to a new file beside it, named after it plus
// `temporaryMark` plus kTemporaryNameRandomLength random letters and digits,
// which is synced to disk and then renamed over it, keeping its permissions.
// A process killed before the rename leaves that temporary file behind.
// A folder or a file that may not be written in its place is left alone.
// False on failure, with the system's reason in `reason`; the temporary file
// is then removed and the old file is as it was.
bool replaceFile(const QString& path, const QByteArray& bytes, const QString& temporaryMark,
                 QString& reason);
inline constexpr int kTemporaryNameRandomLength = 6;

// Renames `from` to `to`, replacing a file already there (a link is renamed
// itself, not followed). False when that failed.
bool renameOver(const QString& from, const QString& to);

// One version of a file: its size and modification time.
struct FileStamp {
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;  // since the epoch
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file at `path` (links followed); none when there
// is no regular file there.
std::optional<FileStamp> fileStamp(const QString& path);

// The whole file as text (UTF-8, invalid bytes replaced), or nothing when it
// cannot be opened or read.
std::optional<QString> readTextFile(const QString& path);

}  // namespace platform
