// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The sounds of brick kinds, the plain-brick sound changer and the spoken
// phrases.
#include <QtTest>

#include "platform/random_generator.h"
#include "support/game_fixture.h"
#include "support/test_main.h"

using pelloria::test::GameFixture;

class PlaySoundsTest : public QObject {
  Q_OBJECT

 private slots:
  // Kind 3 is left out of this table because it draws a new plain-brick sound, which has its own
  // test below. Kinds 13 and -1 lie outside the table and play nothing.
  void eachBrickKindPlaysItsSound_data() {
    QTest::addColumn<qint64>("kind");
    QTest::addColumn<QStringList>("played");
    QTest::newRow("plain") << qint64(0) << QStringList{"s1.wav"};
    QTest::newRow("five points") << qint64(1) << QStringList{"point5.wav"};
    QTest::newRow("twenty-five points") << qint64(2) << QStringList{"point25.wav"};
    QTest::newRow("bonus 2") << qint64(4) << QStringList{"bonus2.wav"};
    QTest::newRow("bonus 3") << qint64(5) << QStringList{"bonus3.wav"};
    QTest::newRow("bonus 4") << qint64(6) << QStringList{"bonus4.wav"};
    QTest::newRow("bonus 5") << qint64(7) << QStringList{"bonus5.wav"};
    QTest::newRow("bonus 6") << qint64(8) << QStringList{"bonus6.wav"};
    QTest::newRow("bonus 7") << qint64(9) << QStringList{"bonus7.wav"};
    QTest::newRow("bonus 8") << qint64(10) << QStringList{"bonus8.wav"};
    QTest::newRow("bonus 9") << qint64(11) << QStringList{"bonus9.wav"};
    QTest::newRow("bonus 10") << qint64(12) << QStringList{"bonus10.wav"};
    QTest::newRow("13") << qint64(13) << QStringList{};
    QTest::newRow("-1") << qint64(-1) << QStringList{};
  }
  // A fresh fixture starts the plain-brick index at 0, so kind 0 plays s1.wav. The file number is
  // the index plus one.
  void eachBrickKindPlaysItsSound() {
    QFETCH(qint64, kind);
    QFETCH(QStringList, played);
    GameFixture f;
    Window1& w = f.window();
    f.platform.audio.played.clear();
    w.playpellorinsound(kind);
    QCOMPARE(f.platform.audio.played, played);
    // No kind in this table moves the plain-brick index; only the changer does.
    QCOMPARE(w.pelloriasoundresourceindex, 0);
  }

  void thePlainBrickSoundIsTheCurrentOne() {
    GameFixture f;
    Window1& w = f.window();
    // 43 is the top of the changer's range 0..43, so the plain brick plays s44.wav, the highest of
    // the 44 plain sounds.
    w.pelloriasoundresourceindex = 43;
    f.platform.audio.played.clear();
    w.playpellorinsound(0);
    QCOMPARE(f.platform.audio.played, QStringList{"s44.wav"});
  }

  // The first draw that differs from the old index is the new sound; a draw
  // equal to the old one is drawn again. The window's generator is matched
  // by one seeded alike, which tells the draws to come.
  void theSoundChangerDrawsANewPlainBrickSound_data() {
    // Each row decides whether the window's first draw repeats the old index, forcing a second
    // draw.
    QTest::addColumn<bool>("firstDrawIsTheOld");
    QTest::newRow("first draw differs") << false;
    QTest::newRow("first draw equals the old index") << true;
  }
  // The test replays the window's draws in advance with a generator of the same seed. From them it
  // builds the old index and the expected new one, then checks that the window used exactly that
  // many draws.
  void theSoundChangerDrawsANewPlainBrickSound() {
    QFETCH(bool, firstDrawIsTheOld);
    constexpr std::uint64_t kSeed = 777;
    platform::RandomGenerator coming(kSeed);
    QList<std::int64_t> draws;
    // Twelve draws are more than enough, since at most two are used. The range 0..43 matches the
    // 44 plain sounds.
    for (int i = 0; i < 12; ++i) draws.append(coming.inRange(0, 43));
    // When the first draw must differ, the old index is the draw plus one, wrapped at 44. For
    // example, a first draw of 43 gives an old index of 0, so the two never match.
    const std::int64_t old = firstDrawIsTheOld ? draws[0] : (draws[0] + 1) % 44;
    qsizetype used = 0;
    while (draws[used] == old) ++used;
    const std::int64_t expected = draws[used++];
    // This confirms the seed suits the row. If the second draw also equalled the old index, the
    // "equals" row would take three draws and not test what its name says.
    QCOMPARE(used, firstDrawIsTheOld ? 2 : 1);

    GameFixture f;
    Window1& w = f.window();
    // Seeded alike with the generator above, the window's draws follow the same sequence.
    w.theglobrand = std::make_unique<platform::RandomGenerator>(kSeed);
    w.pelloriasoundresourceindex = old;
    f.platform.audio.played.clear();
    w.playpellorinsound(3);

    QCOMPARE(w.pelloriasoundresourceindex, expected);
    QCOMPARE(f.platform.audio.played, QStringList{QStringLiteral("s%1.wav").arg(expected + 1)});
    // No draw after the new one.
    QCOMPARE(w.getrandomnumber(0, 43), draws[used]);
  }

  void withSoundOffNothingPlaysOrChanges_data() {
    QTest::addColumn<qint64>("kind");
    // Kinds 0, 1, 3 and 12 cover a plain brick, a points brick, the changer and a bonus brick.
    for (qint64 kind : {0, 1, 3, 12}) QTest::addRow("kind %lld", kind) << kind;
  }
  void withSoundOffNothingPlaysOrChanges() {
    QFETCH(qint64, kind);
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.soundon = false;
    w.pelloriasoundresourceindex = 5;
    f.platform.audio.played.clear();
    f.platform.audio.opened.clear();
    w.playpellorinsound(kind);
    QVERIFY(f.platform.audio.played.isEmpty());
    // With sound off the changer draws nothing, so the index stays at 5.
    QCOMPARE(w.pelloriasoundresourceindex, 5);
  }

  // With sound off, play reaches every kind of sound site without opening a
  // sound file: the rule asks for the sound only once sound is on. With sound
  // on, the same steps open each of their sounds.
  void soundFilesAreOpenedOnlyWithSoundOn_data() {
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("sound on") << true
                              << QStringList{"BallReady.wav", "doublenote.wav", "hitrightwall.wav",
                                             "hitpaddle.wav", "point25.wav"};
    QTest::newRow("sound off") << false << QStringList{};
  }
  // The new game is set up with sound off, so its own sounds are neither opened nor counted. Every
  // brick is made kind 2, so the brick hit later opens point25.wav.
  void soundFilesAreOpenedOnlyWithSoundOn() {
    QFETCH(bool, soundOn);
    QFETCH(QStringList, opened);
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.soundon = false;
    f.newGame();
    pelloria::test::forEachBrick([&w](int row, int column) { w.BrickType(row, column) = 2; });
    f.platform.audio.opened.clear();
    // Only the play steps below run with the row's sound setting.
    ZTMod::ps.soundon = soundOn;

    // The first serve.
    f.clickGameArea();
    // This tick makes the first serve, taking one ball from the reserve.
    f.tick();
    QCOMPARE(w.numballs, qint64(4));
    // A bounce off the right wall.
    w.xpos = 640;
    w.BallRect.left = 640;
    w.xdir = 1;
    w.xinc = 6;
    f.run(w.MoveBall());
    QCOMPARE(w.xdir, qint64(-1));
    // A return by the bottom paddle.
    w.xpaddle = 300;
    w.xpos = 300;
    // The ball sits one pixel above the bottom paddle's top, heading down, with its x equal to the
    // paddle's. The check therefore returns it upward instead of losing a ball.
    w.ypos = w.pdltop - w.theballsize - 1;
    w.ydir = 1;
    f.run(w.checkpaddle());
    QCOMPARE(w.ydir, qint64(-1));
    QCOMPARE(w.numballs, qint64(4));
    // A twenty-five-point brick knocked out.
    const game::GameRect brick = w.BrickRect(4, 4);
    // The ball is placed 4 and 2 pixels inside brick (4, 4), so the hit test finds that brick.
    w.BallRect = {brick.left + 4, brick.top + 2, w.theballsize, w.theballsize};
    w.checkhit();
    QCOMPARE(w.BrickHit(4, 4), qint64(1));

    QCOMPARE(f.platform.audio.opened, opened);
    // Sounds are played exactly when sound is on.
    QCOMPARE(f.platform.audio.played.isEmpty(), !soundOn);
  }

  // The fixture starts with sound on, so the first two phrases are spoken.
  void phrasesAreSpokenOnlyWithSoundOn() {
    GameFixture f;
    Window1& w = f.window();
    w.SpeakIt(QStringLiteral("Well played"));
    w.SpeakIt(QStringLiteral("Again"));
    QCOMPARE(f.platform.speech.spoken, (QStringList{"Well played", "Again"}));
    ZTMod::ps.soundon = false;
    w.SpeakIt(QStringLiteral("Silence"));
    // Random win and lose phrases are silenced too, leaving the count at two.
    w.talkarandombad();
    w.talkarandomgood();
    QCOMPARE(f.platform.speech.spoken.size(), 2);
  }

  // Slot 1 holds text, but with a count of 1 only slot 0 can be chosen.
  void aSinglePhraseIsAlwaysTheOneSpoken() {
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.numwinphrases = 1;
    ZTMod::ps.winphrases.Set(0, QStringLiteral("Only this"));
    ZTMod::ps.winphrases.Set(1, QStringLiteral("Never this"));
    for (int i = 0; i < 20; ++i) w.talkarandomgood();
    QCOMPARE(f.platform.speech.spoken, QStringList(20, QStringLiteral("Only this")));
  }

  // Over 60 draws from three phrases, all three are expected to appear. Slot 3 lies beyond the
  // count, so "d" must never be spoken.
  void aRandomPhraseComesFromTheListInUse() {
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.numlosephrases = 3;
    const QStringList inUse = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) ZTMod::ps.losephrases.Set(i, inUse[i]);
    ZTMod::ps.losephrases.Set(3, QStringLiteral("d"));
    for (int i = 0; i < 60; ++i) w.talkarandombad();
    for (const QString& spoken : f.platform.speech.spoken) QVERIFY(inUse.contains(spoken));
    QCOMPARE(QSet<QString>(f.platform.speech.spoken.begin(), f.platform.speech.spoken.end()).size(),
             3);

    f.platform.speech.spoken.clear();
    // With a count of zero no phrase is spoken at all.
    ZTMod::ps.numlosephrases = 0;
    w.talkarandombad();
    QVERIFY(f.platform.speech.spoken.isEmpty());
  }
};

PELLORIA_TEST_MAIN_WITH_APP(PlaySoundsTest, PelloriaPro)
#include "test_play_sounds.moc"
