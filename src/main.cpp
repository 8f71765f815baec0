// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "app/pelloria_pro.h"
#include "ui/main/startup.h"

int main(int argc, char** argv) {
  PelloriaPro app(argc, argv);
  // The start-up runs from inside the event loop, so that an error at
  // start-up takes the last-chance road like any other and its exit code
  // ends the run.
  return ui::runPelloriaPro(app);
}
