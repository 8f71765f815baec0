#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>
#include <new>

#include "platform/errors.h"
#include "support/game_fixture.h"
#include "support/test_main.h"
#include "ui/main/startup.h"

using pelloria::test::GameFixture;
using pelloria::test::QuitRecordingApp;

namespace {

QuitRecordingApp& app() {
  return *QuitRecordingApp::get();
}

QString prefsPath() {
  return app().prefsFilePath();
}

// Writes the preferences file: the defaults with the given changes.
void writePrefs(const std::function<void(ZTMod::ThePrefsStruct&)>& change) {
  app().inittheprefs();
  change(ZTMod::ps);
  QFile file(prefsPath());
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(ZTMod::ps.stringValue());
}

std::int32_t int32At(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<std::int32_t>(bytes.constData() + offset);
}

QRect boundsOf(const Window1& w) {
  return QRect(w.Left(), w.Top(), w.Width(), w.Height());
}

const QString kAdvice = QStringLiteral(
    ". This error should not have occurred. If you continue to get the same error, please shut "
    "down the computer, re-start it, and then try the program again. Typically, this fixes the "
    "problem. If not, please email the developer with as many details as possible. Thank You!");

// Raises the error from an event handler, the road an error takes in play.
void raiseInAnEvent(const std::function<void()>& raise) {
  QTimer::singleShot(0, QCoreApplication::instance(), raise);
  QCoreApplication::processEvents();
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QFile::remove(prefsPath());
    app().exitCodes.clear();
    app().forgetHandledError();
  }

  void startUpAppliesTheFileOrTheDefaults_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<qint64>("ballSize");
    QTest::addColumn<qint64>("paddleSize");
    QTest::addColumn<qint64>("optionnum");
    QTest::addColumn<qint64>("design");

    QTest::newRow("no file") << "none" << 0 << QRect(5, 50, 700, 580) << qint64(16) << qint64(105)
                             << qint64(0) << qint64(1);
    QTest::newRow("invalid file") << "invalid" << 1 << QRect(5, 50, 700, 580) << qint64(16)
                                  << qint64(105) << qint64(0) << qint64(1);
    QTest::newRow("valid file") << "valid" << 0 << QRect(30, 40, 900, 700) << qint64(8)
                                << qint64(140) << qint64(1) << qint64(13);
    QTest::newRow("file cannot be created") << "uncreatable" << 2 << QRect(5, 50, 700, 580)
                                            << qint64(16) << qint64(105) << qint64(0) << qint64(1);
  }
  void startUpAppliesTheFileOrTheDefaults() {
    QFETCH(QString, file);
    QFETCH(int, beeps);
    QFETCH(QRect, bounds);
    QFETCH(qint64, ballSize);
    QFETCH(qint64, paddleSize);
    QFETCH(qint64, optionnum);
    QFETCH(qint64, design);

    GameFixture f;
    const QByteArray home = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir scratch;
    if (file == "invalid") {
      writePrefs([](ZTMod::ThePrefsStruct& ps) {
        ps.windowwidth = 399;
        ps.highscore.Set(0, 5000);
      });
    } else if (file == "valid") {
      writePrefs([](ZTMod::ThePrefsStruct& ps) {
        ps.ballchoice = 1;
        ps.paddlechoice = 4;
        ps.numpaddles = 2;
        ps.designchoice = 13;
        ps.windowleft = 30;
        ps.windowtop = 40;
        ps.windowwidth = 900;
        ps.windowheight = 700;
      });
    } else if (file == "uncreatable") {
      // A preferences folder that cannot exist: its parent is a file.
      QFile blocker(scratch.filePath("plain-file"));
      QVERIFY(blocker.open(QIODevice::WriteOnly));
      qputenv("XDG_CONFIG_HOME", scratch.filePath("plain-file/config").toUtf8());
    }
    app().inittheprefs();
    ZTMod::ps.ballchoice = 2;  // start-up sets the defaults itself

    // What the file holds when the main window receives the record.
    ui::installMainWindowHooks(app());
    QByteArray fileAtPostprefs;
    auto applyPrefs = app().fetchMainWindowAndPostPrefs;
    app().fetchMainWindowAndPostPrefs = [&] {
      QFile written(prefsPath());
      if (written.open(QIODevice::ReadOnly)) fileAtPostprefs = written.readAll();
      applyPrefs();
    };
    Window1::instance();  // the default window
    app().Event_Open();
    qputenv("XDG_CONFIG_HOME", home);

    Window1& w = f.window();
    QCOMPARE(f.platform.alerts.beeps, beeps);
    QCOMPARE(boundsOf(w), bounds);
    QCOMPARE(w.theballsize, ballSize);
    QCOMPARE(w.thepaddlesize, paddleSize);
    QCOMPARE(w.optionnum, optionnum);
    QCOMPARE(w.thedtype, design);
    QCOMPARE(w.goflag, qint64(0));
    QCOMPARE(w.MessageText, QStringLiteral("Click in the Game Area to Begin..."));
    QCOMPARE(app().exitCodes, QList<int>());
    if (file == "uncreatable") {
      QVERIFY(fileAtPostprefs.isEmpty());
    } else {
      QCOMPARE(fileAtPostprefs.size(), 6607);
      QCOMPARE(int32At(fileAtPostprefs, 6019), bounds.width());  // windowwidth
      QCOMPARE(int32At(fileAtPostprefs, 5084), 0);               // the first high score
    }
  }

  void theLastChanceHandlerNamesTheErrorAndEndsTheRun_data() {
    QTest::addColumn<std::function<void()>>("raise");
    QTest::addColumn<QString>("name");
    using namespace platform;
    QTest::newRow("out of bounds")
        << std::function<void()>([] { throw OutOfBoundsException(); }) << "OutOfBoundsException";
    QTest::newRow("nil object") << std::function<void()>([] { throw NilObjectException(); })
                                << "NilObjectException";
    QTest::newRow("illegal cast") << std::function<void()>([] { throw IllegalCastException(); })
                                  << "IllegalCastException";
    QTest::newRow("input/output") << std::function<void()>([] { throw IOException(); })
                                  << "IOException";
    QTest::newRow("bad_alloc") << std::function<void()>([] { throw std::bad_alloc(); })
                               << "OutOfMemoryException";
    QTest::newRow("a standard error")
        << std::function<void()>([] { throw std::runtime_error("?"); }) << "Unknown";
    QTest::newRow("not an exception class") << std::function<void()>([] { throw 42; }) << "Unknown";
  }
  void theLastChanceHandlerNamesTheErrorAndEndsTheRun() {
    QFETCH(std::function<void()>, raise);
    QFETCH(QString, name);
    GameFixture f;
    Window1& w = f.window();
    ui::installMainWindowHooks(app());
    w.goflag = 1;
    f.platform.pointer.hide();
    QVERIFY(w.MyTimer()->enabled());
    // The run ends only once the player has seen the box.
    qsizetype quitsBeforeTheBox = -1;
    f.platform.alerts.whileShowing = [&] { quitsBeforeTheBox = app().exitCodes.size(); };

    raiseInAnEvent(raise);

    QCOMPARE(f.platform.alerts.messages,
             QStringList{QStringLiteral("Error: Unhandled Exception. Type: ") + name + kAdvice});
    QCOMPARE(quitsBeforeTheBox, qsizetype(0));
    QCOMPARE(app().exitCodes, QList<int>{1});
    QVERIFY(!w.MyTimer()->enabled());
    QCOMPARE(w.goflag, qint64(0));
    QVERIFY(!f.platform.pointer.isHidden());
    // Nothing is saved on this road.
    QVERIFY(!QFileInfo::exists(prefsPath()));
  }

  void furtherErrorsWhileTheBoxWaitsShowNoSecondBox() {
    GameFixture f;
    Window1& w = f.window();
    ui::installMainWindowHooks(app());
    w.goflag = 1;
    f.platform.alerts.whileShowing = [] {
      raiseInAnEvent([] { throw platform::NilObjectException(); });
      raiseInAnEvent([] { throw platform::OutOfBoundsException(); });
    };
    raiseInAnEvent([] { throw platform::IOException(); });
    // And after the box, before the run has ended.
    raiseInAnEvent([] { throw platform::IllegalCastException(); });

    QCOMPARE(f.platform.alerts.messages.size(), 1);
    QVERIFY(f.platform.alerts.messages.first().contains(QLatin1String("Type: IOException.")));
    QCOMPARE(app().exitCodes, QList<int>{1});
  }

  void theHandlerWorksWithoutAMainWindow() {
    GameFixture f;
    ui::installMainWindowHooks(app());
    raiseInAnEvent([] { throw platform::TypeMismatchException(); });
    QCOMPARE(f.platform.alerts.messages.size(), 1);
    QVERIFY(f.platform.alerts.messages.first().contains(QLatin1String("TypeMismatchException")));
    QCOMPARE(app().exitCodes, QList<int>{1});
    // The handler built no window.
    QVERIFY(!Window1::openInstance());
  }
};

PELLORIA_TEST_MAIN_WITH_APP(StartupTest, QuitRecordingApp)
#include "test_startup.moc"
