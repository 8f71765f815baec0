// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Steps that wait: a wait gives control back, the steps go on when what they
// wait for has come, and ending them anywhere destroys every frame without
// running anything after the wait.
#include <QStringList>
#include <QtTest>
#include <stdexcept>

#include "game/steps.h"

using game::Sequence;
using game::Steps;
using game::StepWait;
using game::Until;

namespace {

// The wait of the steps below.
Until tick(std::int64_t t) {
  // Builds an Until that holds one Tick wait for tick t. The cases below show such a wait is ready
  // at tick 10 for t = 10, but not at tick 9 and not at tick 0 while playing.
  return {{StepWait::For::Tick, t, false}};
}

// Notes its own end in the log: what a frame holds while it waits.
struct Held {
  // The destructor writes through this reference, so the log must outlive every frame that holds a
  // Held.
  QStringList& log;
  QString name;
  // Where "released ..." lands in the log shows exactly when each frame was destroyed.
  ~Held() { log << QStringLiteral("released ") + name; }
};

// Its frame is destroyed right after "inner after", so "released inner" always follows it.
Steps inner(QStringList& log, std::int64_t at) {
  Held held{log, QStringLiteral("inner")};
  log << QStringLiteral("inner before");
  co_await tick(at);
  log << QStringLiteral("inner after");
}

// Awaits inner directly, so both frames stay alive while inner waits. Once inner ends, the same
// resume carries outer on to its own wait. For at = 10, the waits are at ticks 10 and then 15.
Steps outer(QStringList& log, std::int64_t at) {
  Held held{log, QStringLiteral("outer")};
  log << QStringLiteral("outer before");
  co_await inner(log, at);
  log << QStringLiteral("outer after");
  co_await tick(at + 5);
  log << QStringLiteral("outer end");
}

// Has no wait, so its whole body runs inside start().
Steps noWait(QStringList& log) {
  log << QStringLiteral("no wait");
  co_return;
}

// Throws only once it is resumed, so start() succeeds and the error comes out of the later resume.
Steps failsAfterAWait(std::int64_t at) {
  co_await tick(at);
  throw std::runtime_error("broken");
}

// The inner frame's error is rethrown at this co_await, where this frame can catch it.
Steps catchesItsInnerError(QStringList& log) {
  try {
    co_await failsAfterAWait(3);
  } catch (const std::runtime_error& e) {
    log << QString::fromLatin1(e.what());
  }
}

// Ends the sequence that is running it. The test expects it to go on to its wait and then be
// destroyed there, so "after its last wait" never runs.
Steps endsItself(Sequence& sequence, QStringList& log) {
  Held held{log, QStringLiteral("self")};
  sequence.end();
  log << QStringLiteral("runs to its wait");
  co_await tick(1);
  log << QStringLiteral("after its last wait");
}

Steps startsAnother(Sequence& sequence, QStringList& log) {
  try {
    // The expected log holds only "refused", so the Steps handed to the refused start never runs
    // its body.
    sequence.start(noWait(log));
  } catch (const std::logic_error&) {
    log << QStringLiteral("refused");
  }
  co_return;
}

}  // namespace

class StepsTest : public QObject {
  Q_OBJECT

 private slots:
  // init and cleanup both require that no frame is left alive between cases.
  void init() { QCOMPARE(Steps::framesAlive(), 0); }
  void cleanup() { QCOMPARE(Steps::framesAlive(), 0); }

  void stepsRunInTheirOrderAcrossTheirWaits() {
    QStringList log;
    Sequence sequence;
    // start runs outer, and through it inner, up to inner's tick-10 wait.
    sequence.start(outer(log, 10));
    QCOMPARE(log, (QStringList{"outer before", "inner before"}));
    QVERIFY(sequence.waiting());
    QCOMPARE(sequence.wait().what, StepWait::For::Tick);
    QCOMPARE(sequence.wait().tick, std::int64_t(10));
    QCOMPARE(Steps::framesAlive(), 2);

    // Tick 9 is before the wait's tick 10, so nothing resumes, even with the second argument true
    // (which the table below calls playing).
    QVERIFY(!sequence.resumeIfReady(9, true));
    QCOMPARE(log.size(), 2);
    // The single call finishes inner, releases its frame, and runs outer to its wait at 10 + 5 =
    // 15.
    QVERIFY(sequence.resumeIfReady(10, false));
    QCOMPARE(log, (QStringList{"outer before", "inner before", "inner after", "released inner",
                               "outer after"}));
    QCOMPARE(sequence.wait().tick, std::int64_t(15));
    QCOMPARE(Steps::framesAlive(), 1);

    // Tick 20 is past 15, so the wait is ready.
    QVERIFY(sequence.resumeIfReady(20, false));
    QCOMPARE(log.mid(5), (QStringList{"outer end", "released outer"}));
    QVERIFY(!sequence.waiting());
    // Finished steps have nothing to resume, whatever the tick.
    QVERIFY(!sequence.resumeIfReady(30, true));
  }

  void stepsWithoutAWaitEndAtTheirStart() {
    QStringList log;
    Sequence sequence;
    sequence.start(noWait(log));
    QCOMPARE(log, QStringList{"no wait"});
    QVERIFY(!sequence.waiting());
  }

  // Wherever they wait, ended steps release what every frame holds, and
  // nothing after the wait runs.
  void endingDestroysEveryFrame_data() {
    QTest::addColumn<int>("resumes");
    QTest::addColumn<QStringList>("tail");
    // Ended in inner's wait: both frames are released, inner first, and nothing after the wait
    // runs.
    QTest::newRow("in the inner wait") << 0 << QStringList{"released inner", "released outer"};
    // After one resume at tick 10, outer waits at tick 15, and that resume itself logged "outer
    // after".
    QTest::newRow("in the outer wait") << 1 << QStringList{"outer after", "released outer"};
  }
  void endingDestroysEveryFrame() {
    QFETCH(int, resumes);
    QFETCH(QStringList, tail);
    QStringList log;
    Sequence sequence;
    sequence.start(outer(log, 10));
    for (int i = 0; i < resumes; ++i) QVERIFY(sequence.resumeIfReady(10, false));
    const qsizetype before = log.size();
    sequence.end();
    QVERIFY(!sequence.waiting());
    // With one resume, the slice starts one entry back to take in "outer after". For example,
    // before = 5 gives mid(4) = {"outer after", "released outer"}; with no resume, mid(2) holds
    // the two releases.
    QCOMPARE(log.mid(before - (resumes ? 1 : 0)), tail);
    QVERIFY(!log.contains(QStringLiteral("outer end")));
    // Ended steps never resume, even at a tick far past their wait.
    QVERIFY(!sequence.resumeIfReady(100, true));
  }

  // New steps end the waiting ones first.
  void startingEndsTheWaitingSteps() {
    QStringList log;
    Sequence sequence;
    sequence.start(outer(log, 10));
    // Both old frames are released before the new outer logs anything.
    sequence.start(outer(log, 50));
    QCOMPARE(log, (QStringList{"outer before", "inner before", "released inner", "released outer",
                               "outer before", "inner before"}));
    QCOMPARE(Steps::framesAlive(), 2);
    QCOMPARE(sequence.wait().tick, std::int64_t(50));
    // Leaves no frame alive for cleanup's check.
    sequence.end();
  }

  void anErrorReachesTheAwaitingFrameOrTheSequence() {
    Sequence sequence;
    sequence.start(failsAfterAWait(3));
    // The error leaves resumeIfReady, and the sequence is no longer waiting afterwards.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, sequence.resumeIfReady(3, true));
    QVERIFY(!sequence.waiting());

    QStringList log;
    // The same sequence takes new steps after an error.
    sequence.start(catchesItsInnerError(log));
    // Returns true: it resumed, and the error was caught inside the steps.
    QVERIFY(sequence.resumeIfReady(3, true));
    QCOMPARE(log, QStringList{"broken"});
    QVERIFY(!sequence.waiting());
  }

  void eachWaitIsReadyOnlyForWhatItWaitsFor_data() {
    QTest::addColumn<int>("what");
    QTest::addColumn<bool>("signalled");
    QTest::addColumn<bool>("readyAtTick9Paused");
    QTest::addColumn<bool>("readyAtTick10Paused");
    QTest::addColumn<bool>("readyPlaying");
    // Tick waits are ready at their tick with paused false, and not while playing at tick 0.
    QTest::newRow("tick 10") << int(StepWait::For::Tick) << false << false << true << false;
    QTest::newRow("play") << int(StepWait::For::Play) << false << false << false << true;
    QTest::newRow("signal not given")
        << int(StepWait::For::Signal) << false << false << false << false;
    // Once signalled, a Signal wait is ready at any tick, paused or playing.
    QTest::newRow("signal given") << int(StepWait::For::Signal) << true << true << true << true;
    QTest::newRow("nothing") << int(StepWait::For::Nothing) << false << false << false << false;
  }
  void eachWaitIsReadyOnlyForWhatItWaitsFor() {
    QFETCH(int, what);
    QFETCH(bool, signalled);
    QFETCH(bool, readyAtTick9Paused);
    QFETCH(bool, readyAtTick10Paused);
    QFETCH(bool, readyPlaying);
    Sequence sequence;
    // The StepWait is taken by value, so it lives in the coroutine frame.
    const auto waitsFor = [](StepWait wait) -> Steps { co_await Until{wait}; };
    // The column is stored as an int and is cast back to the enum here.
    sequence.start(waitsFor(StepWait{StepWait::For(what), 10, false}));
    if (signalled) sequence.signal();
    // In the "signal given" row, all three calls return true, so ready() reports without resuming.
    QCOMPARE(sequence.ready(9, false), readyAtTick9Paused);
    QCOMPARE(sequence.ready(10, false), readyAtTick10Paused);
    QCOMPARE(sequence.ready(0, true), readyPlaying);
    // Destroys the frame that is still waiting, so cleanup finds no frames.
    sequence.end();
  }

  // Steps ended while they run (a modal window's loop inside them handled
  // what ends them) stop at their next wait, and are gone after it.
  void stepsEndedWhileTheyRunStopAtTheirNextWait() {
    QStringList log;
    Sequence sequence;
    sequence.start(endsItself(sequence, log));
    // The code before its wait runs, its frame is then released, and the line after the wait never
    // runs.
    QCOMPARE(log, (QStringList{"runs to its wait", "released self"}));
    QVERIFY(!sequence.waiting());
  }

  void noStepsStartWhileASequenceRuns() {
    QStringList log;
    Sequence sequence;
    sequence.start(startsAnother(sequence, log));
    QCOMPARE(log, QStringList{"refused"});
    QVERIFY(!sequence.waiting());
  }
};

// Runs without any application object; these cases need none.
QTEST_APPLESS_MAIN(StepsTest)
#include "test_steps.moc"
