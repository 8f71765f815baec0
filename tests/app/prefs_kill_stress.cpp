// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// make stress: 1000 saves of the preferences killed at random moments; after
// each kill the file must hold the previous record or a newer one, whole,
// and a start a minute later must leave no temporary file behind.
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "app/pelloria_pro.h"
#include "kill_during_save.h"
#include "platform/testing/test_doubles.h"

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
  QTemporaryDir home;
  if (!home.isValid() || kills <= 0) return 2;
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  PelloriaPro app(argc, argv);
  platform::testing::TestPlatform fakes;
  const auto r = pelloria::stress::killDuringSave(kills, QRandomGenerator::global()->generate());
  std::printf(
      "stress: %d kills during saves; old record kept %d, new record in place %d, damaged %d, "
      "files left over %d, after a later start %d, beeps %d, messages %d\n",
      r.kills, r.oldRecord, r.newRecord, r.damaged, r.leftovers, r.leftoversAfterALaterStart,
      fakes.alerts.beeps, static_cast<int>(fakes.alerts.messages.size()));
  if (!r.firstFault.isEmpty()) std::printf("stress: first fault: %s\n", qPrintable(r.firstFault));
  const bool ok = r.kills == kills && r.damaged == 0 && r.leftoversAfterALaterStart == 0 &&
                  fakes.alerts.beeps == 0 && fakes.alerts.messages.isEmpty();
  std::printf("stress: %s\n", ok ? "PASSED" : "FAILED");
  return ok ? 0 : 1;
}
