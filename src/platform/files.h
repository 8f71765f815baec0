#pragma once

#include <QFile>
#include <QString>
#include <optional>

namespace platform {

// The user's preferences folder ($XDG_CONFIG_HOME, by default ~/.config).
// It may not exist yet.
QString preferencesFolder();

// The folder "Resources" in the parent of the executable's folder. It may
// not exist.
QString resourcesFolder();

// Points resourcesFolder() elsewhere (tests); an empty path restores the default.
void setResourcesFolder(const QString& path);

// Opens `path` for reading into `file` when it names a regular file (links
// followed). Anything else (a folder, a named pipe, a device) is refused
// without waiting on it. False when the file is not opened.
bool openRegularFile(QFile& file, const QString& path);

// The whole file as text (UTF-8, invalid bytes replaced), or nothing when it
// cannot be opened or read.
std::optional<QString> readTextFile(const QString& path);

}  // namespace platform
