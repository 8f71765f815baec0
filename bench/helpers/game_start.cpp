// The game's own start, as src/main.cpp runs it.
#include <QDir>
#include <QTimer>

#include "app/pelloria_pro.h"
#include "platform/files.h"
#include "platform/modules.h"
#include "probe.h"
#include "ui/main/startup.h"

int main(int argc, char** argv) {
  PelloriaPro app(argc, argv);
  probe::install(app, probe::memoryAfterMs(argc, argv));
  // This probe lives one folder deeper than the game.
  const QString build = QCoreApplication::applicationDirPath() + QStringLiteral("/../..");
  platform::setResourcesFolder(QDir::cleanPath(build + QStringLiteral("/Resources")));
  platform::modules::setFolder(QDir::cleanPath(build + QStringLiteral("/lib/pelloria-pro")));
  QTimer::singleShot(0, &app, [&app] { ui::startPelloriaPro(app); });
  return PelloriaPro::exec();
}
