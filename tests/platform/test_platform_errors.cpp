// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <new>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/errors.h"
#include "platform/timer_control.h"
#include "support/test_main.h"

using namespace platform;

// Records what reaches the last-chance hook instead of ending the program.
class RecordingApplication : public Application {
 public:
  using Application::Application;
  // Rethrowing the stored exception lets the catch clauses sort it by type. A name is recorded
  // instead of ending the program, and catch (...) stays last so the specific types match first.
  void handleUnhandledException(std::exception_ptr error) override {
    try {
      std::rethrow_exception(error);
    } catch (const NilObjectException&) {
      caught.append("NilObjectException");
    } catch (const OutOfBoundsException&) {
      caught.append("OutOfBoundsException");
    } catch (const std::bad_alloc&) {
      caught.append("bad_alloc");
    } catch (...) {
      caught.append("other");
    }
  }
  // The cast relies on the application object being a RecordingApplication, which is the class
  // given to the main macro at the end.
  static RecordingApplication* get() { return static_cast<RecordingApplication*>(instance()); }
  QStringList caught;
};

class PlatformErrorsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init before every test slot, so each case sees only what its own code reported.
  void init() { RecordingApplication::get()->caught.clear(); }

  // A zero-period Single timer fires within one processEvents call. Its exception must not escape
  // that call, and must arrive at the hook instead.
  void exceptionInTimerReachesTheHook() {
    TimerControl timer;
    timer.setPeriod(0);
    timer.setMode(TimerControl::Single);
    timer.onAction = [](TimerControl&) { throw OutOfBoundsException(); };
    QCoreApplication::processEvents();
    QCOMPARE(RecordingApplication::get()->caught, QStringList{"OutOfBoundsException"});
  }

  void exceptionInPaintReachesTheHook() {
    QWidget window;
    auto* canvas = new Canvas(&window);
    canvas->resize(50, 50);
    // The flag stays off while the window is shown, so only the paint forced by refresh throws.
    bool armed = false;
    canvas->onPaint = [&](Canvas&, Graphics&) {
      if (armed) throw NilObjectException();
    };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    armed = true;
    canvas->refresh();
    armed = false;
    QCOMPARE(RecordingApplication::get()->caught, QStringList{"NilObjectException"});
  }

  void exceptionInClickReachesTheHook() {
    QWidget window;
    auto* canvas = new Canvas(&window);
    canvas->resize(50, 50);
    // std::bad_alloc is not one of the platform's own exceptions, yet it takes the same route out
    // of a click handler.
    canvas->onMouseDown = [](Canvas&, int, int) -> bool { throw std::bad_alloc(); };
    window.show();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(RecordingApplication::get()->caught, QStringList{"bad_alloc"});
  }

  // The action queues accept before throwing, so the dialog's own exec loop ends after the
  // exception passes through it. A runtime_error is recorded as "other".
  void exceptionInsideNestedModalLoopReachesTheHook() {
    QDialog dialog;
    TimerControl timer(&dialog);
    timer.setPeriod(0);
    timer.setMode(TimerControl::Single);
    timer.onAction = [&dialog](TimerControl&) {
      QTimer::singleShot(0, &dialog, &QDialog::accept);
      throw std::runtime_error("inside a modal loop");
    };
    pelloria::test::ScriptedModals scripted;  // the timer's action closes it
    dialog.exec();
    QCOMPARE(RecordingApplication::get()->caught, QStringList{"other"});
  }

  // reportUnhandled hands an exception caught elsewhere to the same handleUnhandledException
  // override.
  void errorsCaughtAtOtherBoundariesTakeTheSameRoute() {
    Application::reportUnhandled(std::make_exception_ptr(NilObjectException()));
    QCOMPARE(RecordingApplication::get()->caught, QStringList{"NilObjectException"});
  }
};

PELLORIA_TEST_MAIN_WITH_APP(PlatformErrorsTest, RecordingApplication)
#include "test_platform_errors.moc"
