// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The game's own start, as src/main.cpp runs it.
#include "app/pelloria_pro.h"
#include "platform/files.h"
#include "platform/modules.h"
#include "probe.h"
#include "ui/main/startup.h"

int main(int argc, char** argv) {
  PelloriaPro app(argc, argv);
  probe::install(app, probe::memoryAfterMs(argc, argv));
  // The build tree's media and modules, where the game finds them.
  platform::setResourcesFolder(QStringLiteral(PELLORIA_BUILD_RESOURCES));
  // PELLORIA_PROBE_MODULES names another folder for them: an empty one
  // starts the game silent, with only its own code beside the toolkit's.
  const QString modules = qEnvironmentVariable("PELLORIA_PROBE_MODULES");
  platform::modules::setFolder(modules.isEmpty() ? QStringLiteral(PELLORIA_BUILD_MODULES)
                                                 : modules);
  return ui::runPelloriaPro(app);
}
