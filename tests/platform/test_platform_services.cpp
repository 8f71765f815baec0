// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <set>

#include "platform/alerts.h"
#include "platform/files.h"
#include "platform/module_audio.h"
#include "platform/modules.h"
#include "platform/pictures.h"
#include "platform/qt_services.h"
#include "platform/random_generator.h"
#include "platform/speech_queue.h"
#include "platform/testing/test_doubles.h"
#include "support/scoped_environment.h"
#include "support/test_main.h"

using namespace platform;

namespace {

// Records what the queue hands over and fails the test if a text is handed
// over while another is still under way.
class FakeEngine final : public SpeechEngine {
 public:
  // Marks an overlap when a text arrives before the previous one was reported as finished; any
  // report other than Speaking counts as finished. The text is recorded either way, so the order
  // check still works after an overlap.
  void say(const QString& text) override {
    if (underWay) overlapped = true;
    underWay = true;
    said.append(text);
  }
  State state() const override { return current; }
  // Drives the queue as a real engine would: it updates the state that state() returns, then emits
  // stateChanged. Ready or Error clears underWay, so the next say() is not counted as an overlap.
  void report(State state) {
    if (state != State::Speaking) underWay = false;
    current = state;
    emit stateChanged(state);
  }
  // Texts in the order the queue handed them over.
  QStringList said;
  // Starts as Ready. A test may set it directly, for example to Error, to fake an engine already
  // in trouble before the first text.
  State current = State::Ready;
  // True from say() until a report other than Speaking. Tests also set it directly when they emit
  // stateChanged without report().
  bool underWay = false;
  // Once set, it is never cleared, so a single overlap anywhere in a test fails it.
  bool overlapped = false;
};

// An engine without an audio device: in Error from the start, and silent
// about every text it is handed.
class StuckInErrorEngine final : public SpeechEngine {
 public:
  // Never emits stateChanged, so the queue gets no signal to move on and has to advance on its
  // own.
  void say(const QString& text) override { said.append(text); }
  State state() const override { return State::Error; }
  QStringList said;
};

// Opens with WriteOnly, which creates the file or empties an existing one. A failed open marks the
// running test failed and returns from this helper without writing.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

}  // namespace

class PlatformServicesTest : public QObject {
  Q_OBJECT

 private slots:
  // The default clock reads real time, so this only checks the trend. The first reading must be
  // non-negative, and none of 1000 back-to-back readings may fall below the one before.
  void tickCountIsMonotonic() {
    auto clock = qt::makeClock();
    std::int64_t last = clock->ticks();
    QVERIFY(last >= 0);
    for (int i = 0; i < 1000; ++i) {
      const std::int64_t now = clock->ticks();
      QVERIFY(now >= last);
      last = now;
    }
  }

  // The count against its time source: 60 ticks a second, and the wait for
  // the next tick until the first whole millisecond at which it has begun.
  void tickCountFollowsItsTimeSource_data() {
    // At 60 ticks a second, tick n begins at n*1000/60 ms, rounded up to a whole millisecond. Tick
    // 1 begins at 16.67 ms, so at 17 ms. Tick 2 begins at 33.33 ms, so at 34 ms, which is why 33
    // ms leaves 1 ms to wait.
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<qint64>("ticks");
    QTest::addColumn<int>("msToNext");
    QTest::newRow("start") << qint64(0) << qint64(0) << 17;
    QTest::newRow("just before the first tick") << qint64(16) << qint64(0) << 1;
    QTest::newRow("first tick") << qint64(17) << qint64(1) << 17;
    QTest::newRow("late in the first tick") << qint64(33) << qint64(1) << 1;
    // 500 ms is 500*60/1000 = 30 ticks exactly. Tick 31 begins at 516.67 ms, so at 517 ms, 17 ms
    // later.
    QTest::newRow("half a second") << qint64(500) << qint64(30) << 17;
    QTest::newRow("one second") << qint64(1000) << qint64(60) << 17;
    // 3600000*60/1000 = 216000 ticks. The large value shows the tick arithmetic still gives whole
    // ticks without drift.
    QTest::newRow("an hour") << qint64(3600000) << qint64(216000) << 17;
  }
  void tickCountFollowsItsTimeSource() {
    QFETCH(qint64, ms);
    QFETCH(qint64, ticks);
    QFETCH(int, msToNext);
    // The clock reads a fixed millisecond count, so every row gives the same result on every run.
    auto clock = qt::makeClock([ms] { return ms; });
    QCOMPARE(clock->ticks(), ticks);
    QCOMPARE(clock->msUntilTick(ticks + 1), msToNext);
    // A tick that has already begun, whether the current tick or an earlier one, needs no wait:
    // the clock gives 0, never a negative count.
    QCOMPARE(clock->msUntilTick(ticks), 0);
    QCOMPARE(clock->msUntilTick(ticks - 1), 0);
  }

  // While fakes lives, platform::tickClock() returns its fake clock. Each pass() advances it by
  // the auto-advance step: 10 becomes 11, so that step is evidently 1 at first. After
  // setAutoAdvance(0), only advance() moves it: 11 + 5 = 16. passes() counts both passes.
  void fakeClockAdvancesOnEachEventPass() {
    testing::TestPlatform fakes;
    fakes.clock.set(10);
    fakes.clock.pass();
    QCOMPARE(platform::tickClock().ticks(), 11);
    fakes.clock.setAutoAdvance(0);
    fakes.clock.advance(5);
    fakes.clock.pass();
    QCOMPARE(platform::tickClock().ticks(), 16);
    QCOMPARE(fakes.clock.passes(), 2);
  }

  void resourcesFolderIsBesideTheExecutableFolder() {
    // Built from the executable's folder plus "/../Resources", then cleaned so the ".." is
    // resolved in the text.
    const QString expected =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
    QCOMPARE(resourcesFolder(), expected);
    // Comparing canonical paths resolves links and "..". The folder must be the one the build
    // names in PELLORIA_TEST_RESOURCES.
    QCOMPARE(QDir(resourcesFolder()).canonicalPath(),
             QDir(QStringLiteral(PELLORIA_TEST_RESOURCES)).canonicalPath());
    setResourcesFolder(QStringLiteral("/elsewhere"));
    QCOMPARE(resourcesFolder(), QStringLiteral("/elsewhere"));
    // An empty override drops the earlier one, and the default folder beside the executable is
    // used again.
    setResourcesFolder(QString());
    QCOMPARE(resourcesFolder(), expected);
  }

  // An executable in <root>/prefix/bin and the folders its media may lie in:
  // "Resources" (<prefix>/Resources, a build tree's when "cache", CMake's
  // <prefix>/CMakeCache.txt, is there as well), "share" (the installed data
  // folder of the default install layout, <prefix>/share/pelloria-pro),
  // "data-home" and "data-dirs" (pelloria-pro in $XDG_DATA_HOME and in
  // $XDG_DATA_DIRS).
  void resourcesFolderIsTheFirstThatExists_data() {
    // present holds keys of the places map. A ":file" or ":folder" suffix chooses what is created
    // there. expected is the key of the place the lookup must return.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    using L = QStringList;
    // With nothing present, the lookup still gives the build tree's folder, even though it does
    // not exist.
    QTest::newRow("none: the build tree's, missing") << L{} << "Resources";
    QTest::newRow("build tree") << L{"Resources", "cache"} << "Resources";
    QTest::newRow("installed") << L{"share"} << "share";
    QTest::newRow("data home") << L{"data-home"} << "data-home";
    QTest::newRow("data dirs") << L{"data-dirs"} << "data-dirs";
    QTest::newRow("build tree before installed") << L{"Resources", "cache", "share"} << "Resources";
    QTest::newRow("build tree before standard")
        << L{"Resources", "cache", "data-dirs"} << "Resources";
    QTest::newRow("installed before standard") << L{"share", "data-home", "data-dirs"} << "share";
    // A plain file at the Resources path does not count, even with the cache beside it, so the
    // installed folder wins.
    QTest::newRow("a file named Resources is no folder")
        << L{"Resources:file", "cache", "share"} << "share";
    // Resources without CMakeCache.txt beside it is not taken for a build tree, so the installed
    // data folder comes first.
    QTest::newRow("a stray Resources beside an installed program")
        << L{"Resources", "share"} << "share";
    QTest::newRow("a stray Resources beside a standard one")
        << L{"Resources", "data-home"} << "data-home";
    // The cache must be a file: a folder with its name leaves Resources unclaimed, so share wins.
    QTest::newRow("a folder named like the cache is no build tree")
        << L{"Resources", "cache:folder", "share"} << "share";
  }

  void resourcesFolderIsTheFirstThatExists() {
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QMap<QString, QString> places = {{"Resources", root.filePath("prefix/Resources")},
                                           {"cache", root.filePath("prefix/CMakeCache.txt")},
                                           {"share", root.filePath("prefix/share/pelloria-pro")},
                                           {"data-home", root.filePath("home/pelloria-pro")},
                                           {"data-dirs", root.filePath("system/pelloria-pro")}};
    // The executable folder always exists, even in rows where nothing else does.
    QVERIFY(QDir().mkpath(root.filePath("prefix/bin")));
    for (const QString& item : present) {
      // Strips any ":file" or ":folder" suffix to find the path for the key.
      const QString place = places.value(item.section(':', 0, 0));
      // The cache and any ":file" item become files. Every other item, "cache:folder" among them,
      // becomes a folder.
      if (item == "cache" || item.endsWith(":file")) {
        writeFile(place, "a file");
      } else {
        QVERIFY(QDir().mkpath(place));
      }
    }
    // Both variables point into the temporary root for this scope only, so the real home and
    // system folders never take part.
    const pelloria::test::ScopedEnvironmentVariable dataHome("XDG_DATA_HOME",
                                                             root.filePath("home"));
    const pelloria::test::ScopedEnvironmentVariable dataDirs(
        "XDG_DATA_DIRS", root.filePath("nothing") + ':' + root.filePath("system"));
    // The lookup is given the executable folder directly rather than the running program's, so
    // every layout can be built under the temporary root.
    QCOMPARE(resourcesFolderFor(root.filePath("prefix/bin")), places.value(expected));
  }

  void preferencesFolderFollowsXdgConfigHome() {
    // Compared against whatever XDG_CONFIG_HOME holds in the test process. It is read at check
    // time, not fixed in the test.
    QCOMPARE(preferencesFolder(), qEnvironmentVariable("XDG_CONFIG_HOME"));
  }

  void picturesOpenByContentOrGiveNone() {
    QTemporaryDir dir;
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Saved as PNG under a name with no suffix, so it can only open if the format is found from
    // the content.
    QVERIFY(image.save(dir.filePath("bare"), "PNG"));
    QVERIFY(image.save(dir.filePath("photo.jpg"), "JPEG"));
    writeFile(dir.filePath("broken.png"), "not a picture");

    const Picture bare = openPicture(dir.filePath("bare"));
    QVERIFY(bare);
    QCOMPARE(bare->size(), QSize(7, 5));
    QVERIFY(openPicture(dir.filePath("photo.jpg")));
    // Three refusals: a missing file, a name that exists only with ".jpg" added, and a ".png" file
    // whose bytes are not an image. Each gives an empty Picture, not an error.
    QVERIFY(!openPicture(dir.filePath("missing")));
    QVERIFY(!openPicture(dir.filePath("photo")));  // no guessing of suffixes
    QVERIFY(!openPicture(dir.filePath("broken.png")));
  }

  void generatedMediaArePresent() {
    // Checks that the resources folder holds the generated picture and sound. The picture name has
    // no suffix, so it opens by content.
    QVERIFY(openPicture(resourcesFolder() + QStringLiteral("/d0")));
    QVERIFY(ModuleAudio(modules::folder()).open(resourcesFolder() + QStringLiteral("/s1.wav")));
  }

  void soundsOpenOnlyFromReadableWavFiles() {
    QTemporaryDir dir;
    // 64 bytes of one letter, then a file holding only the four RIFF bytes. Both names end in
    // .wav, but neither has readable WAV content.
    writeFile(dir.filePath("noise.wav"), QByteArray(64, 'x'));
    writeFile(dir.filePath("short.wav"), "RIFF");
    // Owned through a unique_ptr, so the module object outlives the wait for its loading thread
    // below.
    auto audio = std::make_unique<ModuleAudio>(modules::folder());
    QVERIFY(!audio->open(dir.filePath("missing.wav")));
    QVERIFY(!audio->open(dir.filePath("noise.wav")));
    QVERIFY(!audio->open(dir.filePath("short.wav")));
    const SoundRef sound = audio->open(resourcesFolder() + QStringLiteral("/s1.wav"));
    QVERIFY(sound);
    sound->play();  // returns at once, with or without an audio device
    // The module loads on a thread of its own; let it end before the test
    // does, or the run may end while it is half loaded.
    audio->waitForBackend(60000);

    // From here on, platform::audio() is the recording double. It records the file name only, not
    // the full path.
    testing::TestPlatform fakes;
    const SoundRef recorded = platform::audio().open(resourcesFolder() + QStringLiteral("/s1.wav"));
    QVERIFY(recorded);
    recorded->play();
    QCOMPARE(fakes.audio.played, QStringList{QStringLiteral("s1.wav")});
    // The double refuses the same unreadable file, so code under test sees the same refusal with
    // or without the fakes.
    QVERIFY(!platform::audio().open(dir.filePath("noise.wav")));
  }

  void textFilesReadWholeOrNothing() {
    QTemporaryDir dir;
    // The content ends in a non-ASCII UTF-8 sequence. The comparison checks that the text is
    // decoded as UTF-8 and returned whole, trailing newline included.
    writeFile(dir.filePath("a.txt"), "line one\nline two \xc3\xa9\n");
    QCOMPARE(readTextFile(dir.filePath("a.txt")).value(),
             QString::fromUtf8("line one\nline two \xc3\xa9\n"));
    // A missing file gives an empty optional, not an empty string.
    QVERIFY(!readTextFile(dir.filePath("missing.txt")).has_value());
  }

  void speechQueueKeepsOrderAndNeverOverlaps() {
    FakeEngine engine;
    SpeechQueue queue(&engine);
    // Only the first text goes to the engine at once. The others wait in order until it reports
    // that it has finished.
    queue.speak("one");
    queue.speak("two");
    queue.speak("three");
    QCOMPARE(engine.said, QStringList{"one"});
    engine.report(SpeechEngine::State::Speaking);
    engine.report(SpeechEngine::State::Ready);
    // The next text is handed over only after events are processed. So the Speaking-then-Ready
    // report is enough to release it, but within the emit alone it may not yet have arrived.
    QCoreApplication::processEvents();
    QCOMPARE(engine.said, (QStringList{"one", "two"}));
    engine.report(SpeechEngine::State::Speaking);
    engine.report(SpeechEngine::State::Ready);
    QCoreApplication::processEvents();
    engine.report(SpeechEngine::State::Speaking);
    engine.report(SpeechEngine::State::Ready);
    QCoreApplication::processEvents();
    QCOMPARE(engine.said, (QStringList{"one", "two", "three"}));
    QVERIFY(!engine.overlapped);
    // After three full cycles, nothing is left waiting.
    QVERIFY(!queue.busy());
  }

  void speechQueueSurvivesAFailingUtterance() {
    FakeEngine engine;
    SpeechQueue queue(&engine);
    // A delay of zero lets the text after an error follow on the next pass of the event loop,
    // without a real wait.
    queue.setAfterErrorDelay(0);
    queue.speak("Oops");
    queue.speak("after");
    engine.report(SpeechEngine::State::Speaking);
    // The signal below is emitted directly, bypassing report(), so underWay stays set. If the
    // queue handed over the next text inside the Error signal, the fake would record an overlap.
    engine.underWay = true;  // the failing text is still going when Error comes
    emit engine.stateChanged(SpeechEngine::State::Error);
    QCOMPARE(engine.said, QStringList{"Oops"});  // nothing handed over inside the error
    // Cleared before the event pass, so the later handover of "after" is not counted as an
    // overlap.
    engine.underWay = false;
    QCoreApplication::processEvents();
    QCOMPARE(engine.said, (QStringList{"Oops", "after"}));
    QVERIFY(!engine.overlapped);
  }

  // An engine that gives up on a text at once reports Error with no Speaking
  // before it: that text has failed, and the next one follows.
  void speechQueueMovesOnAfterAnErrorWithoutSpeech() {
    FakeEngine engine;
    SpeechQueue queue(&engine);
    queue.setAfterErrorDelay(0);
    queue.speak("one");
    queue.speak("two");
    // Error arrives with no Speaking for "one". The queue still counts "one" as done and moves on
    // after the event pass, not inside the signal.
    engine.report(SpeechEngine::State::Error);
    QCOMPARE(engine.said, QStringList{"one"});  // nothing handed over inside the error
    QCoreApplication::processEvents();
    QCOMPARE(engine.said, (QStringList{"one", "two"}));
    QVERIFY(!engine.overlapped);
  }

  void speechQueueMovesOnFromAnEngineStuckInError() {
    StuckInErrorEngine engine;
    SpeechQueue queue(&engine);
    queue.setAfterErrorDelay(0);
    // Each text is handed over one per event pass: "one" at once, then one more for each pass of
    // the loop.
    queue.speak("one");
    queue.speak("two");
    queue.speak("three");
    QCOMPARE(engine.said, QStringList{"one"});
    // One pass of the event loop per text, far from the queue's watchdog.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCOMPARE(engine.said, (QStringList{"one", "two", "three"}));
    // The queue empties even though the engine never leaves Error or emits a signal.
    QVERIFY(!queue.busy());
  }

  void speechQueueWaitsForTextThatStartsAfterAnError() {
    FakeEngine engine;
    SpeechQueue queue(&engine);
    queue.setAfterErrorDelay(0);
    // The engine is already in Error before the first text arrives.
    engine.current = SpeechEngine::State::Error;
    queue.speak("one");
    queue.speak("two");
    // Speaking means "one" is now under way. Despite the earlier Error, the queue must not hand
    // over "two" until Ready comes.
    engine.report(SpeechEngine::State::Speaking);  // the device came back
    QCoreApplication::processEvents();
    QCOMPARE(engine.said, QStringList{"one"});
    engine.report(SpeechEngine::State::Ready);
    QCoreApplication::processEvents();
    QCOMPARE(engine.said, (QStringList{"one", "two"}));
    QVERIFY(!engine.overlapped);
  }

  void speechQueueIgnoresReadyBeforeSpeaking() {
    FakeEngine engine;
    SpeechQueue queue(&engine);
    queue.speak("first");
    queue.speak("second");
    // This Ready comes before any Speaking for "first". The queue does not take it as the end of
    // "first", so "second" stays queued.
    emit engine.stateChanged(SpeechEngine::State::Ready);  // stale state from before the text
    QCoreApplication::processEvents();
    QCOMPARE(engine.said, QStringList{"first"});
  }

  void randomDrawsInClosedRange() {
    RandomGenerator a(42), b(42);
    // The same seed gives the same sequence: 20 draws in 0..24 from each generator match one for
    // one.
    for (int i = 0; i < 20; ++i) QCOMPARE(a.inRange(0, 24), b.inRange(0, 24));
    RandomGenerator r(7);
    // A range of one value always gives that value.
    QCOMPARE(r.inRange(3, 3), 3);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
      const auto v = r.inRange(1, 3);
      QVERIFY(v >= 1 && v <= 3);
      seen.insert(v);
    }
    // Both bounds are included: 2000 draws in 1..3 stay in range and hit all three values.
    QCOMPARE(seen.size(), size_t(3));
    RandomGenerator unseeded1, unseeded2;
    bool differ = false;
    // Two unseeded generators must differ within 8 draws over 0..2^30. Matching runs that long
    // would mean they share a seed.
    for (int i = 0; i < 8 && !differ; ++i)
      differ = unseeded1.inRange(0, 1 << 30) != unseeded2.inRange(0, 1 << 30);
    QVERIFY(differ);
  }

  void questionTellsWhichButton_data() {
    // button holds a QMessageBox::StandardButton value. The value -1 means the box is dismissed
    // with Escape, which must count as Cancel.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes) << int(Answer::Yes);
    QTest::newRow("no") << int(QMessageBox::No) << int(Answer::No);
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << int(Answer::Cancel);
    QTest::newRow("escape") << -1 << int(Answer::Cancel);
  }
  void questionTellsWhichButton() {
    QFETCH(int, button);
    QFETCH(int, answer);
    pelloria::test::ScriptedModals scripted;
    // A zero-delay timer fires once askYesNoCancel is already inside the box's modal loop, so the
    // active modal widget is the box being asked about.
    QTimer::singleShot(0, [button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      if (button < 0) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        box->button(QMessageBox::StandardButton(button))->click();
      }
    });
    // Answer is cast to int so it compares with the data column.
    QCOMPARE(int(qt::makeAlerts()->askYesNoCancel("Really?")), answer);
  }

  void messageBoxWaitsForDismissal() {
    bool shown = false;
    pelloria::test::ScriptedModals scripted;
    // shown is set only from inside the modal loop, so checking it after showMessage returns
    // proves the call waited for the box.
    QTimer::singleShot(0, [&shown] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      shown = box->text() == "Hello";
      box->accept();
    });
    qt::makeAlerts()->showMessage("Hello");
    QVERIFY(shown);
  }

  void pointerHideAndShowInAnyOrder() {
    auto pointer = qt::makePointer();
    pointer->show();
    QVERIFY(!pointer->isHidden());
    // Hiding twice and then showing once must leave no override cursor, so repeated hides do not
    // stack.
    pointer->hide();
    pointer->hide();
    QVERIFY(pointer->isHidden());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    pointer->show();
    QVERIFY(!pointer->isHidden());
    QVERIFY(!QGuiApplication::overrideCursor());
    // A show with nothing hidden leaves the override cursor state as it was.
    pointer->show();
    QVERIFY(!QGuiApplication::overrideCursor());
    pointer->moveTo(QPoint(120, 80));  // harmless whether or not it can move
  }

  // What a game window last saw of the pointer stands for the server's
  // answer only while nothing since can have made it wrong.
  void pointerTrustsMotionOverItsWindowsOnly_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QPoint>("expected");
    // The offscreen server's pointer position, which the test sets before each row.
    const QPoint server(5, 5);
    QTest::newRow("nothing seen yet") << QStringList{} << server;
    QTest::newRow("motion over a window") << QStringList{"move 300 200"} << QPoint(300, 200);
    QTest::newRow("latest motion")
        << QStringList{"move 300 200", "move 301 202"} << QPoint(301, 202);
    QTest::newRow("a press") << QStringList{"press 310 210"} << QPoint(310, 210);
    QTest::newRow("a release") << QStringList{"release 311 211"} << QPoint(311, 211);
    QTest::newRow("entering a window") << QStringList{"enter 320 220"} << QPoint(320, 220);
    // Leave, WindowBlocked and Hide each make the last seen place untrusted, and the server's
    // answer is used again. Unblocking alone does not restore trust.
    QTest::newRow("left the window") << QStringList{"move 300 200", "leave"} << server;
    QTest::newRow("back in") << QStringList{"move 300 200", "leave", "enter 330 230"}
                             << QPoint(330, 230);
    QTest::newRow("a modal window in the way") << QStringList{"move 300 200", "blocked"} << server;
    QTest::newRow("the modal window gone")
        << QStringList{"move 300 200", "blocked", "unblocked"} << server;
    QTest::newRow("window hidden") << QStringList{"move 300 200", "hide"} << server;
    // Motion sent to an object that is not a QWindow is ignored.
    QTest::newRow("a widget's event (may be synthetic)") << QStringList{"widget 300 200"} << server;
    QTest::newRow("warped") << QStringList{"move 300 200", "warp 40 50"} << QPoint(40, 50);
    // After a warp, motion queued before it is ignored until motion at the warp target arrives.
    QTest::newRow("motion queued before the warp")
        << QStringList{"move 300 200", "warp 40 50", "move 290 190"} << QPoint(40, 50);
    QTest::newRow("the warp's own motion, then more")
        << QStringList{"warp 40 50", "move 300 200", "move 40 50", "move 41 52"} << QPoint(41, 52);
    // Without the warp's own motion, the warp target stands for 14 ticks. At 15 ticks, a quarter
    // second at 60 ticks a second, later motion is trusted again.
    QTest::newRow("no warp's motion, just under a quarter second")
        << QStringList{"warp 40 50", "ticks 14", "move 41 52"} << QPoint(40, 50);
    QTest::newRow("no warp's motion, a quarter second on")
        << QStringList{"warp 40 50", "ticks 15", "move 41 52"} << QPoint(41, 52);
  }
  void pointerTrustsMotionOverItsWindowsOnly() {
    QFETCH(QStringList, steps);
    QFETCH(QPoint, expected);
    // Sets where the offscreen server reports the pointer, the answer expected whenever no motion
    // is trusted.
    QCursor::setPos(QPoint(5, 5));  // the offscreen server's pointer
    QCOMPARE(QCursor::pos(), QPoint(5, 5));
    testing::FakeClock clock;
    // Only the clock is replaced, with the fake one, so the "ticks" steps decide how long a warp
    // has stood.
    ScopedServices uses(Services{.clock = &clock});
    // The pointer is never handed the window below, so it must learn of motion from the events
    // alone.
    auto pointer = qt::makePointer();
    QWindow window;
    QObject notAWindow;
    for (const QString& step : steps) {
      const QStringList word = step.split(' ');
      // Steps with two numbers give a place. Other steps leave it at the origin; "ticks" reads its
      // count from word[1] itself.
      const QPoint at = word.size() == 3 ? QPoint(word[1].toInt(), word[2].toInt()) : QPoint();
      const auto mouse = [&](QEvent::Type type, QObject* to) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // The local position is always (1, 1). Only the global position carries the step's place.
        // Press and release use the left button; motion uses no button.
        QMouseEvent event(type, QPointF(1, 1), QPointF(at), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &event);
      };
      const auto plain = [&](QEvent::Type type) {
        QEvent event(type);
        QCoreApplication::sendEvent(&window, &event);
      };
      if (word[0] == "move") mouse(QEvent::MouseMove, &window);
      if (word[0] == "press") mouse(QEvent::MouseButtonPress, &window);
      if (word[0] == "release") mouse(QEvent::MouseButtonRelease, &window);
      if (word[0] == "widget") mouse(QEvent::MouseMove, &notAWindow);
      if (word[0] == "enter") {
        // The local and window positions are fixed, and the global position is the step's place.
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(at));
        QCoreApplication::sendEvent(&window, &event);
      }
      if (word[0] == "leave") plain(QEvent::Leave);
      if (word[0] == "blocked") plain(QEvent::WindowBlocked);
      if (word[0] == "unblocked") plain(QEvent::WindowUnblocked);
      if (word[0] == "hide") plain(QEvent::Hide);
      if (word[0] == "warp") pointer->moveTo(at);
      if (word[0] == "ticks") clock.advance(word[1].toInt());
    }
    QCOMPARE(pointer->position(), expected);
  }

  // Where a window is: its place as Qt has it, until motion over it shows
  // another (a window manager moved it without telling Qt); a move that Qt
  // hears of counts again.
  void windowOriginIsWhereTheMotionOverItSaysItIs_data() {
    // Five-word steps give a local and a global place. Three-word steps give a window's new
    // position.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QPoint>("expected");
    const QPoint qtsPlace(100, 80);
    QTest::newRow("nothing seen yet") << QStringList{} << qtsPlace;
    QTest::newRow("motion where Qt has it") << QStringList{"move 10 20 110 100"} << qtsPlace;
    // The origin is the global place minus the local one: (330, 100) - (10, 20) = (320, 80).
    QTest::newRow("motion after an unannounced move")
        << QStringList{"move 10 20 330 100"} << QPoint(320, 80);
    QTest::newRow("latest motion")
        << QStringList{"move 10 20 330 100", "move 10 20 335 102"} << QPoint(325, 82);
    QTest::newRow("a press") << QStringList{"press 10 20 330 100"} << QPoint(320, 80);
    QTest::newRow("a release") << QStringList{"release 10 20 330 100"} << QPoint(320, 80);
    QTest::newRow("entering") << QStringList{"enter 10 20 330 100"} << QPoint(320, 80);
    // Motion over the other window says nothing about this one, so Qt's place stands.
    QTest::newRow("motion over another window") << QStringList{"other 10 20 330 100"} << qtsPlace;
    QTest::newRow("a move Qt hears of")
        << QStringList{"move 10 20 330 100", "qtmove 150 90"} << QPoint(150, 90);
    QTest::newRow("another window's move")
        << QStringList{"move 10 20 330 100", "othermove 150 90"} << QPoint(320, 80);
    QTest::newRow("motion after a move Qt heard of")
        << QStringList{"qtmove 150 90", "move 1 1 401 301"} << QPoint(400, 300);
    // Off the screen there is no place to go to, whatever motion said.
    const QPoint none(-1, -1);
    QTest::newRow("minimised") << QStringList{"move 10 20 330 100", "minimise"} << none;
    QTest::newRow("hidden") << QStringList{"move 10 20 330 100", "hide"} << none;
  }
  void windowOriginIsWhereTheMotionOverItSaysItIs() {
    QFETCH(QStringList, steps);
    QFETCH(QPoint, expected);
    auto pointer = qt::makePointer();
    QWindow window;
    QWindow other;
    // Placed before it is shown, at (100, 80), the place Qt holds for it.
    window.setPosition(100, 80);
    window.show();
    for (const QString& step : steps) {
      const QStringList word = step.split(' ');
      // local and global are filled only for five-word steps, and the target only for three-word
      // steps. Otherwise they stay at the origin.
      const QPoint local = word.size() == 5 ? QPoint(word[1].toInt(), word[2].toInt()) : QPoint();
      const QPoint global = word.size() == 5 ? QPoint(word[3].toInt(), word[4].toInt()) : QPoint();
      const QPoint to = word.size() == 3 ? QPoint(word[1].toInt(), word[2].toInt()) : QPoint();
      const auto mouse = [&](QEvent::Type type, QWindow& at) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(local), QPointF(global), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(&at, &event);
      };
      // Sets the new position, then sends a QMoveEvent from the old one to the new, as a move Qt
      // hears of would.
      const auto moved = [&](QWindow& which) {
        const QPoint old = which.position();
        which.setPosition(to);
        QMoveEvent event(to, old);
        QCoreApplication::sendEvent(&which, &event);
      };
      if (word[0] == "move") mouse(QEvent::MouseMove, window);
      if (word[0] == "press") mouse(QEvent::MouseButtonPress, window);
      if (word[0] == "release") mouse(QEvent::MouseButtonRelease, window);
      if (word[0] == "other") mouse(QEvent::MouseMove, other);
      if (word[0] == "enter") {
        QEnterEvent event{QPointF(local), QPointF(local), QPointF(global)};
        QCoreApplication::sendEvent(&window, &event);
      }
      if (word[0] == "qtmove") moved(window);
      if (word[0] == "othermove") moved(other);
      if (word[0] == "minimise") window.setWindowStates(Qt::WindowMinimized);
      if (word[0] == "hide") window.hide();
    }
    // No origin is mapped to (-1, -1), the value the minimised and hidden rows expect.
    QCOMPARE(pointer->windowOrigin(window).value_or(QPoint(-1, -1)), expected);
  }

  void doublesRecordWhatHappened() {
    testing::TestPlatform fakes;
    // One queued answer: the first question gets Yes. With the queue empty, the second gets
    // Cancel.
    fakes.alerts.answers.enqueue(Answer::Yes);
    platform::alerts().beep();
    platform::alerts().showMessage("msg");
    QCOMPARE(platform::alerts().askYesNoCancel("q1"), Answer::Yes);
    QCOMPARE(platform::alerts().askYesNoCancel("q2"), Answer::Cancel);
    platform::pointer().moveTo(QPoint(3, 4));
    platform::browser().open(QUrl("https://example.org/"));
    platform::speech().speak("hi");
    QCOMPARE(fakes.alerts.beeps, 1);
    QCOMPARE(fakes.alerts.messages, QStringList{"msg"});
    QCOMPARE(fakes.alerts.questions, (QStringList{"q1", "q2"}));
    QCOMPARE(fakes.pointer.moves, QList<QPoint>{QPoint(3, 4)});
    // The fake pointer's position follows its last moveTo.
    QCOMPARE(fakes.pointer.position(), QPoint(3, 4));
    QCOMPARE(fakes.browser.opened.size(), 1);
    QCOMPARE(fakes.speech.spoken, QStringList{"hi"});
  }
};

PELLORIA_TEST_MAIN(PlatformServicesTest)
#include "test_platform_services.moc"
