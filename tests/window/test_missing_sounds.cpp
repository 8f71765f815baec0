// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// A resources folder without the sounds: play goes on in silence.
#include <QTemporaryDir>
#include <QtTest>

#include "platform/files.h"
#include "support/game_fixture.h"
#include "support/test_main.h"

using pelloria::test::GameFixture;

class MissingSoundsTest : public QObject {
  Q_OBJECT

  QTemporaryDir empty_;

 private slots:
  // Every test here runs with the resources folder pointed at a fresh, empty temporary directory,
  // so no sound file can be found; cleanupTestCase sets an empty path again.
  void initTestCase() {
    QVERIFY(empty_.isValid());
    platform::setResourcesFolder(empty_.path());
  }
  void cleanupTestCase() { platform::setResourcesFolder(QString()); }

  void theFirstServeAndTheWallsRunThroughInSilence() {
    GameFixture f;
    Window1& w = f.window();
    f.newGame();
    f.clickGameArea();
    f.tick();
    QCOMPARE(w.numballs, qint64(4));
    QCOMPARE(w.ypos, qint64(380));

    w.xpos = 640;
    w.xdir = 1;
    w.xinc = 6;
    f.run(w.MoveBall());
    // 649 is the right edge 666 less the ball's 16 less 1: the step from 640 is held there and the
    // ball turns.
    QCOMPARE(w.xpos, qint64(649));
    w.xpos = 5;
    w.xdir = -1;
    f.run(w.MoveBall());
    QCOMPARE(w.xpos, qint64(1));
    w.ypos = 5;
    w.ydir = -1;
    f.run(w.MoveBall());
    QCOMPARE(w.ydir, qint64(1));
    // Each sound kind from 0 through 12 is also asked for directly, beyond those the walls play.
    for (qint64 kind = 0; kind <= 12; ++kind) w.playpellorinsound(kind);
    w.PDownFlag = true;
    f.platform.clock.advance(1);
    f.tick();
    QCOMPARE(w.paniccounter, qint64(1));
    // Not one of the serve, the three bounces, the thirteen direct calls and the panic reached the
    // audio recorder.
    QVERIFY(f.platform.audio.played.isEmpty());
  }
};

PELLORIA_TEST_MAIN_WITH_APP(MissingSoundsTest, PelloriaPro)
#include "test_missing_sounds.moc"
