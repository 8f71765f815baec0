// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The preferences window, opened modally from its menu item.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "app/menu_bar.h"
#include "dialogs/dialog_test_support.h"
#include "support/game_fixture.h"
#include "support/test_main.h"
#include "ui/dialogs/pref_window.h"

using pelloria::test::GameFixture;

namespace {

// The offset of `throttled` in the preferences file.
constexpr int kThrottledOffset = 6014;

// The Preferences command is looked up by its name in the single menu bar; triggering it opens the
// window modally.
QAction* preferencesItem() {
  return MenuBar1::instance()->item("EditPreferences");
}

// Gives an empty array when the path cannot be opened, either because it is missing or because a
// folder stands there, so the size check fails plainly instead of reading stale data.
QByteArray prefsFile() {
  QFile file(App()->prefsFilePath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both calls are needed: QFile::remove takes away a file, and removeRecursively takes away the
// folder that failedSaveSaysSoAndStillCloses makes at the same path.
void removePrefsFile() {
  QFile::remove(App()->prefsFilePath());
  QDir(App()->prefsFilePath()).removeRecursively();
}

}  // namespace

class PrefWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts with no preferences file, so that cancelChangesNothing can check that none
  // was written and that the saved file's size belongs to that save alone.
  void init() { removePrefsFile(); }
  // Dialogs left open by a failing test are closed before the file goes, so that the next test
  // opens the window afresh.
  void cleanup() {
    pelloria::test::closeTopLevelDialogs();
    removePrefsFile();
  }

  void layout() {
    pelloria::test::DesignedFont designedFont;
    GameFixture f;
    f.window();
    PrefWindow& w = PrefWindow::instance();
    QCOMPARE(w.windowTitle(), QStringLiteral("Preferences Dialog"));
    // The minimum and maximum sizes are the same, so the window cannot be resized.
    QCOMPARE(w.minimumSize(), QSize(460, 220));
    QCOMPARE(w.maximumSize(), QSize(460, 220));
    QCOMPARE(w.PushButton1()->geometry(), QRect(279, 178, 160, 20));
    QCOMPARE(w.PushButton1()->text(), QStringLiteral("Cancel"));
    QCOMPARE(w.PushButton2()->geometry(), QRect(279, 146, 160, 20));
    QCOMPARE(w.PushButton2()->text(), QStringLiteral("Save"));
    QCOMPARE(w.StaticText1()->text(), QStringLiteral("Maximum Ball Speeds:"));
    QCOMPARE(w.Canvas1()->geometry(), QRect(20, 14, 120, 120));
    QCOMPARE(w.ThrottlePopUpMenu()->geometry(), QRect(322, 14, 117, 20));
    QCOMPARE(w.ThrottlePopUpMenu()->count(), 2);
    // The menu order matters to the other tests: row 0 is Unlimited and stands for throttled 0,
    // and row 1 is Throttled and stands for 1.
    QCOMPARE(w.ThrottlePopUpMenu()->itemText(0), QStringLiteral("Unlimited"));
    QCOMPARE(w.ThrottlePopUpMenu()->itemText(1), QStringLiteral("Throttled"));
  }

  // The picture stands at its own size in the canvas's corner: on a canvas
  // made larger than it, the rest stays clear.
  void pictureAtItsOwnSize() {
    PrefWindow& w = PrefWindow::instance();
    // The canvas is made larger than the 120 by 120 picture, so any part drawn outside the
    // picture's own corner would differ from the resource laid at the corner of a 200 by 180
    // image.
    w.Canvas1()->resize(200, 180);
    QCOMPARE(
        pelloria::test::renderCanvas(*w.Canvas1()),
        pelloria::test::resourcePicture("pref120", QSize(200, 180), pelloria::test::Fit::AtCorner));
  }

  void opensOnTheStoredPace_data() {
    QTest::addColumn<int>("throttled");
    QTest::addColumn<QString>("shown");
    QTest::newRow("throttled") << 1 << "Throttled";
    QTest::newRow("unlimited") << 0 << "Unlimited";
    // Any non-zero stored value opens on Throttled; for example, 7 is shown the same as 1.
    QTest::newRow("any other non-zero value") << 7 << "Throttled";
  }
  void opensOnTheStoredPace() {
    QFETCH(int, throttled);
    QFETCH(QString, shown);
    GameFixture f;
    f.window();
    // The value is stored before the command is chosen, because the menu takes its row from the
    // record when the window opens.
    ZTMod::ps.throttled = throttled;
    QString seen;
    QVERIFY(pelloria::test::whileShownModally<PrefWindow>(preferencesItem(), [&](PrefWindow& w) {
      seen = w.ThrottlePopUpMenu()->currentText();
      w.reject();
    }));
    QCOMPARE(seen, shown);
  }

  // Each row gives the stored value, the menu row picked, whether Return is pressed instead of
  // clicking Save, and the throttled value expected afterwards in both the record and the file.
  void saveStoresAndWrites_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<int>("saved");
    QTest::newRow("to unlimited") << 1 << 0 << false << 0;
    QTest::newRow("to throttled") << 0 << 1 << false << 1;
    QTest::newRow("unchanged, still written") << 1 << 1 << false << 1;
    QTest::newRow("Return saves") << 1 << 0 << true << 0;
  }
  void saveStoresAndWrites() {
    QFETCH(int, stored);
    QFETCH(int, row);
    QFETCH(bool, byReturn);
    QFETCH(int, saved);
    GameFixture f;
    f.window();
    ZTMod::ps.throttled = stored;
    QVERIFY(pelloria::test::whileShownModally<PrefWindow>(preferencesItem(), [&](PrefWindow& w) {
      w.ThrottlePopUpMenu()->setCurrentIndex(row);
      // The key goes to the focused menu; the Return row expects that key to save, just as the
      // Save button does.
      w.ThrottlePopUpMenu()->setFocus();
      if (byReturn) {
        QTest::keyClick(w.ThrottlePopUpMenu(), Qt::Key_Return);
      } else {
        QTest::mouseClick(w.PushButton2(), Qt::LeftButton);
      }
    }));
    QCOMPARE(PrefWindow::openInstance(), nullptr);
    QCOMPARE(int(ZTMod::ps.throttled), saved);
    const QByteArray file = prefsFile();
    // A save always writes the whole file, even when the choice is unchanged, and the choice is
    // held in the single byte at kThrottledOffset.
    QCOMPARE(file.size(), 6607);
    QCOMPARE(int(file[kThrottledOffset]), saved);
    QCOMPARE(f.platform.alerts.beeps, 0);
  }

  void cancelChangesNothing_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "button";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close box") << "close box";
  }
  void cancelChangesNothing() {
    QFETCH(QString, way);
    GameFixture f;
    f.window();
    ZTMod::ps.throttled = 1;
    QVERIFY(pelloria::test::whileShownModally<PrefWindow>(preferencesItem(), [&](PrefWindow& w) {
      // Unlimited is chosen against a stored 1, so any save would show up both in the record and
      // as a new file.
      w.ThrottlePopUpMenu()->setCurrentIndex(0);
      // The Cancel button is passed for the "button" row; the Escape and close-box rows close the
      // window by key and by the title bar.
      pelloria::test::closeBy(w, way, w.PushButton1());
    }));
    QCOMPARE(PrefWindow::openInstance(), nullptr);
    QCOMPARE(int(ZTMod::ps.throttled), 1);
    QVERIFY(!QFile::exists(App()->prefsFilePath()));
    // The next opening starts from the record again.
    QCOMPARE(PrefWindow::instance().ThrottlePopUpMenu()->currentText(),
             QStringLiteral("Throttled"));
  }

  void theGameTakesTheNewPaceFromTheNextTick_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<qint64>("risePerTickBefore");
    QTest::addColumn<qint64>("risePerTickAfter");
    // Three firings in each tick; one step is 9 pixels up (speed 3, step 3).
    QTest::newRow("throttled -> unlimited") << 1 << 0 << qint64(9) << qint64(27);
    QTest::newRow("unlimited -> throttled") << 0 << 1 << qint64(27) << qint64(9);
  }
  // The player pauses, saves the other pace and resumes: the ball steps at
  // the new pace from the first firing on, with no new game.
  void theGameTakesTheNewPaceFromTheNextTick() {
    QFETCH(int, before);
    QFETCH(int, row);
    QFETCH(qint64, risePerTickBefore);
    QFETCH(qint64, risePerTickAfter);
    GameFixture f;
    Window1& w = f.window();
    ZTMod::ps.throttled = before;
    f.serve();
    // The clock moves on one tick and the timer fires three times; the result is how far ypos
    // fell, so a positive value means the ball rose.
    const auto risePerTick = [&] {
      f.platform.clock.advance(1);
      const std::int64_t y = w.ypos;
      for (int i = 0; i < 3; ++i) f.tick();
      return y - w.ypos;
    };
    QCOMPARE(risePerTick(), risePerTickBefore);

    // The first click pauses the game and the second one resumes it, which the goflag check
    // confirms.
    f.clickGameArea();
    QVERIFY(pelloria::test::whileShownModally<PrefWindow>(preferencesItem(), [&](PrefWindow& p) {
      p.ThrottlePopUpMenu()->setCurrentIndex(row);
      QTest::mouseClick(p.PushButton2(), Qt::LeftButton);
    }));
    QCOMPARE(int(ZTMod::ps.throttled), row);
    f.clickGameArea();
    QCOMPARE(w.goflag, qint64(1));

    QCOMPARE(risePerTick(), risePerTickAfter);
    // A second measurement shows the new pace holds, not just its first tick.
    QCOMPARE(risePerTick(), risePerTickAfter);
    // The timer comes back on every pass unthrottled, at the next tick throttled.
    const int next = row == 0 ? 0 : f.platform.clock.msUntilTick(f.platform.clock.ticks() + 1);
    QCOMPARE(w.MyTimer()->pendingInterval(), next);
    // An unchanged ball count shows that resuming did not start a new game.
    QCOMPARE(w.numballs, qint64(4));
  }

  // A save that cannot write the file says so in one box; the window still
  // closes and the record keeps the choice.
  void failedSaveSaysSoAndStillCloses() {
    GameFixture f;
    f.window();
    ZTMod::ps.throttled = 1;
    QVERIFY(QDir().mkpath(App()->prefsFilePath()));  // a folder where the file goes
    QVERIFY(pelloria::test::whileShownModally<PrefWindow>(preferencesItem(), [&](PrefWindow& w) {
      w.ThrottlePopUpMenu()->setCurrentIndex(0);
      QTest::mouseClick(w.PushButton2(), Qt::LeftButton);
    }));
    // The failed write gives one message naming the path and no beep, yet the window is closed and
    // the record holds the chosen 0.
    QCOMPARE(f.platform.alerts.messages.size(), 1);
    QVERIFY(f.platform.alerts.messages.first().contains(App()->prefsFilePath()));
    QCOMPARE(f.platform.alerts.beeps, 0);
    QCOMPARE(PrefWindow::openInstance(), nullptr);
    QCOMPARE(int(ZTMod::ps.throttled), 0);
  }

  // Chosen again while open, the command shows the same window.
  void oneWindow() {
    GameFixture f;
    f.window();
    PrefWindow* first = nullptr;
    PrefWindow* second = nullptr;
    int windows = 0;
    QVERIFY(pelloria::test::whileShownModally<PrefWindow>(preferencesItem(), [&](PrefWindow& w) {
      first = &w;
      // The command is triggered again while the modal window runs; it must give back the same
      // window, and only one must be open.
      preferencesItem()->trigger();
      second = PrefWindow::openInstance();
      windows = pelloria::test::openWindowsOf<PrefWindow>();
      w.reject();
    }));
    QVERIFY(first);
    QCOMPARE(second, first);
    QCOMPARE(windows, 1);
  }
};

PELLORIA_TEST_MAIN_WITH_APP(PrefWindowTest, PelloriaPro)
#include "test_pref_window.moc"
