// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>
#include <map>
#include <new>

#include "app/menu_bar.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/game_fixture.h"
#include "support/scoped_environment.h"
#include "support/test_main.h"
#include "ui/dialogs/color_window.h"
#include "ui/main/startup.h"

using pelloria::test::GameFixture;
using pelloria::test::QuitRecordingApp;
using pelloria::test::ScopedConfigHome;

namespace {

// The application of these tests. Its notify() can be made to swallow every
// error that reaches it, so that an error that still gets to the last-chance
// handler is shown to have been caught before it reached Qt.
class StartupTestApp : public QuitRecordingApp {
 public:
  using QuitRecordingApp::QuitRecordingApp;
  bool notify(QObject* receiver, QEvent* event) override {
    if (!swallowEverything) return QuitRecordingApp::notify(receiver, event);
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      ++swallowed;
      return false;
    }
  }
  bool swallowEverything = false;
  int swallowed = 0;
};

StartupTestApp& app() {
  return *static_cast<StartupTestApp*>(QuitRecordingApp::get());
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

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

// The panes of the control panel as the screen has them: what the window
// painted last, not what a paint would give now.
// Each by its name.
std::map<QString, QImage> panesOnTheScreen(Window1& w) {
  if (!QTest::qWaitForWindowExposed(&w)) qWarning("the main window was not exposed");
  for (int pass = 0; pass < 5; ++pass) QCoreApplication::processEvents();
  const QImage screen = w.screen()->grabWindow(w.winId()).toImage();
  std::map<QString, QImage> panes;
  for (platform::Canvas* pane :
       {w.ControlBackgroundCanvas(), w.PaddleSizeIndicator(), w.BallSizeIndicator(),
        w.ColorIndicator(), w.MessageArea(), w.MultiIndicator(), w.ScoreIndicator(),
        w.BallsIndicator(), w.SpeedIndicator(), w.DesignIndicator(), w.BonusIndicator(),
        w.StretchableIndicator()}) {
    panes[pane->objectName()] = screen.copy(QRect(pane->mapTo(&w, QPoint()), pane->size()));
  }
  return panes;
}

// The names of the menu items that carry a check mark, in the bar's order.
QStringList checkedItems() {
  QStringList names;
  for (QAction* item : MenuBar1::instance()->findChildren<QAction*>()) {
    if (item->isChecked()) names.append(item->objectName());
  }
  return names;
}

// Takes every check mark off, as the bar is made.
void uncheckEveryItem() {
  for (QAction* item : MenuBar1::instance()->findChildren<QAction*>()) item->setChecked(false);
}

// Raises the error from an event handler, the road an error takes in play.
void raiseInAnEvent(const std::function<void()>& raise) {
  QTimer::singleShot(0, QCoreApplication::instance(), raise);
  QCoreApplication::processEvents();
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  // Every test begins with the application as main() makes it.
  void init() {
    QFile::remove(prefsPath());
    app().exitCodes.clear();
    app().forgetHandledError();
    app().fetchMainWindowAndPostPrefs = nullptr;
    app().haltSteps.clear();
    app().swallowEverything = false;
    app().swallowed = 0;
  }

  // What main() runs, in an empty preferences folder.
  void theProgramsOwnStartUp() {
    GameFixture f;
    QTemporaryDir scratch;
    QVERIFY(QDir().mkpath(scratch.filePath("config")));
    ScopedConfigHome home(scratch.filePath("config"));

    ui::scheduleStartup(app());
    for (int pass = 0; pass < 5 && !Window1::openInstance(); ++pass) {
      QCoreApplication::processEvents();
    }

    QCOMPARE(f.platform.alerts.messages, QStringList());
    QCOMPARE(f.platform.alerts.beeps, 0);
    QCOMPARE(app().exitCodes, QList<int>());
    int mainWindows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<Window1*>(widget)) ++mainWindows;
    }
    QCOMPARE(mainWindows, 1);
    QVERIFY(Window1::openInstance());
    QCOMPARE(Window1::openInstance()->MessageText,
             QStringLiteral("Click in the Game Area to Begin..."));
    QCOMPARE(QFileInfo(scratch.filePath("config/PelloriaPro2Prefs")).size(), 6607);
  }

  // The start-up gives the desktop the program's desktop file name and its
  // own icon, from the files drawn for the icon theme beside the media
  // folder; a size whose file is missing or damaged is left out, and without
  // any the game starts all the same.
  void theDesktopKnowsTheGameByNameAndIcon_data() {
    QTest::addColumn<bool>("buildTree");
    QTest::addColumn<QList<int>>("copied");
    QTest::addColumn<QList<int>>("damaged");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("the build's icons")
        << true << QList<int>() << QList<int>() << QList<int>{48, 64, 128, 256};
    QTest::newRow("no icon") << false << QList<int>() << QList<int>() << QList<int>();
    QTest::newRow("some missing, one damaged")
        << false << QList<int>{48, 256} << QList<int>{64} << QList<int>{48, 256};
  }
  void theDesktopKnowsTheGameByNameAndIcon() {
    QFETCH(bool, buildTree);
    QFETCH(QList<int>, copied);
    QFETCH(QList<int>, damaged);
    QFETCH(QList<int>, shown);
    GameFixture f;
    QTemporaryDir scratch;
    QVERIFY(QDir().mkpath(scratch.filePath("config")));
    ScopedConfigHome home(scratch.filePath("config"));
    const QString built = QStringLiteral(PELLORIA_TEST_RESOURCES "/../icons/hicolor");
    const auto iconFile = [](const QString& theme, int size) {
      return theme + QStringLiteral("/%1x%1/apps/pelloria-pro.png").arg(size);
    };
    const auto restore = qScopeGuard([] { platform::setResourcesFolder(QString()); });
    if (!buildTree) {
      QVERIFY(QDir().mkpath(scratch.filePath("Resources")));
      const QString theme = scratch.filePath("icons/hicolor");
      for (int size : copied) {
        QVERIFY(QDir().mkpath(QFileInfo(iconFile(theme, size)).path()));
        QVERIFY(QFile::copy(iconFile(built, size), iconFile(theme, size)));
      }
      for (int size : damaged) {
        QVERIFY(QDir().mkpath(QFileInfo(iconFile(theme, size)).path()));
        QFile file(iconFile(theme, size));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG\r\n\x1a\n and then nothing a picture is made of");
      }
      platform::setResourcesFolder(scratch.filePath("Resources"));
    }
    QApplication::setWindowIcon(QIcon());
    QGuiApplication::setDesktopFileName(QString());

    ui::startPelloriaPro(app());

    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("pelloria-pro"));
    QVERIFY(Window1::openInstance());
    const QIcon icon = Window1::openInstance()->windowIcon();
    QList<QSize> sizes;
    for (int size : shown) sizes.append(QSize(size, size));
    QCOMPARE(icon.availableSizes(), sizes);
    // The very pictures drawn for the desktop.
    for (int size : shown) {
      const QImage drawn(iconFile(built, size));
      QCOMPARE(icon.pixmap(QSize(size, size)).toImage().convertToFormat(drawn.format()), drawn);
    }
    QCOMPARE(f.platform.alerts.messages, QStringList());
    QCOMPARE(app().exitCodes, QList<int>());
  }

  void errorsAreCaughtWhereQtCallsTheGame_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("the game's tick") << "tick";
    QTest::newRow("a menu command") << "menu";
    QTest::newRow("a dialog button") << "dialog";
  }
  // Each handler raises an error of the engine (the random generator is
  // gone); it reaches the last-chance handler with its name, although
  // notify() swallows whatever reaches it.
  void errorsAreCaughtWhereQtCallsTheGame() {
    QFETCH(QString, where);
    GameFixture f;
    Window1& w = f.window();
    ui::installMainWindowHooks(app());
    if (where == "tick") {
      f.serve();
      // The panic key, for a ball moving on a slant: the panic draws a
      // random number.
      w.xinc = 1;
      w.PDownFlag = true;
    }
    ColorWindow* colors = where == "dialog" ? &ColorWindow::instance() : nullptr;
    w.theglobrand.reset();
    app().swallowEverything = true;

    if (where == "tick") {
      w.MyTimer()->fireIn(0);
      for (int pass = 0; pass < 5 && f.platform.alerts.messages.isEmpty(); ++pass) {
        QCoreApplication::processEvents();
      }
    } else if (where == "menu") {
      // A new game's random design draws a random number.
      ZTMod::ps.designchoice = 0;
      raiseInAnEvent([] { MenuBar1::instance()->item("FileNew1PaddleGame")->trigger(); });
    } else {
      // Saving multicoloured bricks draws their colours.
      QVERIFY(colors->MultiColorCheck()->isChecked());
      raiseInAnEvent([colors] { colors->SaveButton()->click(); });
    }
    app().swallowEverything = false;

    QCOMPARE(app().swallowed, 0);
    QCOMPARE(f.platform.alerts.messages,
             QStringList{QStringLiteral("Error: Unhandled Exception. Type: NilObjectException") +
                         kAdvice});
    QCOMPARE(app().exitCodes, QList<int>{1});
    if (colors) colors->done(QDialog::Rejected);
  }

  void startUpAppliesTheFileOrTheDefaults_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<qint64>("ballSize");
    QTest::addColumn<qint64>("paddleSize");
    QTest::addColumn<qint64>("optionnum");
    QTest::addColumn<qint64>("design");
    // The menus' check marks, before any menu has been opened.
    QTest::addColumn<QStringList>("marks");

    const QStringList defaultMarks = {"FileNew1PaddleGame", "SpeedFast", "PaddleLarge", "BallLarge",
                                      "SoundSoundOffOn"};
    QTest::newRow("no file") << "none" << 0 << 0 << QRect(5, 50, 700, 580) << qint64(16)
                             << qint64(105) << qint64(0) << qint64(1) << defaultMarks;
    QTest::newRow("invalid file") << "invalid" << 1 << 0 << QRect(5, 50, 700, 580) << qint64(16)
                                  << qint64(105) << qint64(0) << qint64(1) << defaultMarks;
    QTest::newRow("valid file") << "valid" << 0 << 0 << QRect(30, 40, 720, 640) << qint64(8)
                                << qint64(140) << qint64(1) << qint64(13)
                                << QStringList{"FileNew2PaddleGame", "SpeedSlower", "PaddleHuge",
                                               "BallTiny"};
    // The failed save says why in a box; the start-up beeps once more.
    QTest::newRow("file cannot be created")
        << "uncreatable" << 1 << 1 << QRect(5, 50, 700, 580) << qint64(16) << qint64(105)
        << qint64(0) << qint64(1) << defaultMarks;
  }
  void startUpAppliesTheFileOrTheDefaults() {
    QFETCH(QString, file);
    QFETCH(int, beeps);
    QFETCH(int, messages);
    QFETCH(QRect, bounds);
    QFETCH(qint64, ballSize);
    QFETCH(qint64, paddleSize);
    QFETCH(qint64, optionnum);
    QFETCH(qint64, design);
    QFETCH(QStringList, marks);

    GameFixture f;
    uncheckEveryItem();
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
        ps.speedchoice = 1;
        ps.soundon = false;
        ps.numpaddles = 2;
        ps.designchoice = 13;
        ps.windowleft = 30;
        ps.windowtop = 40;
        ps.windowwidth = 720;
        ps.windowheight = 640;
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
    QCOMPARE(f.platform.alerts.messages.size(), messages);
    QCOMPARE(boundsOf(w), bounds);
    QCOMPARE(w.theballsize, ballSize);
    QCOMPARE(w.thepaddlesize, paddleSize);
    QCOMPARE(w.optionnum, optionnum);
    QCOMPARE(w.thedtype, design);
    QCOMPARE(checkedItems(), marks);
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

  // A folder where the file goes: the first save fails and its box opens.
  // Behind the box the window already has its place, and every pane shows
  // what a start that saved shows, then and once the box is gone.
  void aFailedFirstSaveLeavesEveryPaneDrawn() {
    std::map<QString, QImage> expected;
    {
      GameFixture f;
      QTemporaryDir scratch;
      QVERIFY(QDir().mkpath(scratch.filePath("config")));
      ScopedConfigHome home(scratch.filePath("config"));
      ui::startPelloriaPro(app());
      QCOMPARE(f.platform.alerts.messages.size(), 0);
      expected = panesOnTheScreen(*Window1::openInstance());
    }
    GameFixture f;
    QTemporaryDir scratch;
    QVERIFY(QDir().mkpath(scratch.filePath("config/PelloriaPro2Prefs")));
    ScopedConfigHome home(scratch.filePath("config"));
    QRect boundsBehindTheBox;
    std::map<QString, QImage> behindTheBox;
    f.platform.alerts.whileShowing = [&] {
      Window1& w = *Window1::openInstance();
      behindTheBox = panesOnTheScreen(w);
      boundsBehindTheBox = boundsOf(w);
    };

    ui::startPelloriaPro(app());

    QCOMPARE(f.platform.alerts.messages.size(), 1);
    QCOMPARE(boundsBehindTheBox, QRect(5, 50, 700, 580));
    const std::map<QString, QImage> afterTheBox = panesOnTheScreen(*Window1::openInstance());
    QCOMPARE(expected.size(), std::size_t(12));
    for (const auto& [name, pane] : expected) {
      QVERIFY2(behindTheBox[name] == pane, qPrintable(name + QStringLiteral(" behind the box")));
      QVERIFY2(afterTheBox.at(name) == pane, qPrintable(name + QStringLiteral(" after the box")));
    }
  }

  void anEndRequestEndsTheRunAsQuitDoes_data() {
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("saved");
    QTest::newRow("before the start-up") << "before" << 0 << false;
    QTest::newRow("with the window open") << "open" << 0 << true;
    QTest::newRow("while the last-chance box shows") << "error" << 1 << false;
    // A folder where the file goes: no box waits for a click that a logout
    // never gives; the run ends with 1 after the close's own quit.
    QTest::newRow("with the window open, the save failing") << "failing" << 1 << false;
  }
  // The record in memory holds a speed the file does not.
  void anEndRequestEndsTheRunAsQuitDoes() {
    QFETCH(QString, when);
    QFETCH(int, exitCode);
    QFETCH(bool, saved);
    GameFixture f;
    QTemporaryDir scratch;
    QVERIFY(QDir().mkpath(scratch.filePath("config")));
    ScopedConfigHome home(scratch.filePath("config"));
    if (when == "before") {
      ui::scheduleStartup(app());
      ui::endAsQuitDoes(app());
      for (int pass = 0; pass < 5; ++pass) QCoreApplication::processEvents();
      // Nothing was read: no window, and no defaults written.
      QVERIFY(!Window1::openInstance());
    } else {
      ui::startPelloriaPro(app());
      QVERIFY(QFile::remove(prefsPath()));  // the defaults the start wrote
      ZTMod::ps.speedchoice = 4;
      if (when == "open" || when == "failing") {
        if (when == "failing") QVERIFY(QDir().mkpath(prefsPath()));
        ui::endAsQuitDoes(app());
        QVERIFY(!Window1::openInstance());
      } else {
        f.platform.alerts.whileShowing = [] { ui::endAsQuitDoes(app()); };
        raiseInAnEvent([] { throw platform::IOException(); });
      }
    }
    if (when == "failing") {
      QCOMPARE(app().exitCodes, (QList<int>{0, exitCode}));
      QCOMPARE(f.platform.alerts.messages, QStringList());
      QVERIFY(QFileInfo(prefsPath()).isDir());
    } else {
      QVERIFY(!app().exitCodes.isEmpty());
      QCOMPARE(app().exitCodes, QList<int>(app().exitCodes.size(), exitCode));
      QCOMPARE(QFileInfo::exists(prefsPath()), saved);
    }
    if (saved) QCOMPARE(int32At(readAll(prefsPath()), 12), 4);  // speedchoice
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

PELLORIA_TEST_MAIN_WITH_APP(StartupTest, StartupTestApp)
#include "test_startup.moc"
