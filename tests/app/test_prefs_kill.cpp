// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include "app/pelloria_pro.h"
#include "kill_during_save.h"
#include "platform/testing/test_doubles.h"
#include "support/test_main.h"

// A save killed at any moment leaves the previous record or the new one, whole.
class PrefsKillTest : public QObject {
  Q_OBJECT

 private slots:
  void killedSavesLeaveAWholeRecord() {
    platform::testing::TestPlatform fakes;
    const auto report = pelloria::stress::killDuringSave(100, 1406);
    QCOMPARE(report.kills, 100);
    QVERIFY2(report.damaged == 0, qPrintable(report.firstFault));
    QCOMPARE(report.oldRecord + report.newRecord, 100);
    qInfo("old record kept %d, new record in place %d, files left over %d", report.oldRecord,
          report.newRecord, report.leftovers);
    QCOMPARE(report.leftoversAfterALaterStart, 0);
    QCOMPARE(fakes.alerts.beeps, 0);
    QCOMPARE(fakes.alerts.messages, QStringList());
  }
};

PELLORIA_TEST_MAIN_WITH_APP(PrefsKillTest, PelloriaPro)
#include "test_prefs_kill.moc"
