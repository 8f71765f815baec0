// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// While a modal window is open, the player's clicks and keys on the main
// window behind it reach neither the window nor its game area.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/menu_bar.h"
#include "support/game_fixture.h"
#include "support/modal_driver.h"
#include "support/test_main.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/dialogs/pref_window.h"

using pelloria::test::GameFixture;

namespace {

// Counts the presses and keys that reach the main window or its game area.
class InputCounter : public QObject {
 public:
  explicit InputCounter(Window1& w) {
    w.installEventFilter(this);
    w.GameArea()->installEventFilter(this);
  }

  int presses = 0;
  int keys = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    if (event->type() == QEvent::KeyPress) ++keys;
    return false;
  }
};

// A click into the game area and a key, as the window system delivers them
// to the main window: through its platform window, where modality applies.
void clickAndTypeOnTheMainWindow(Window1& w) {
  QWindow* window = w.windowHandle();
  const QPoint centre = w.GameArea()->mapTo(&w, w.GameArea()->rect().center());
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
  QTest::keyClick(window, Qt::Key_Space);
}

// The secondary window on the screen, if any.
QDialog* shownDialog() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<dialogs::DialogWindow*>(w);
    if (dialog && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

// Shows a modal window the way the game does, waiting until it closes.
using Opener = std::function<void()>;

Opener menuItem(const char* name) {
  return [name] { MenuBar1::instance()->item(QString::fromLatin1(name))->trigger(); };
}

}  // namespace

Q_DECLARE_METATYPE(Opener)

class ModalInputTest : public QObject {
  Q_OBJECT

 private slots:
  void mainWindowTakesNoInputBehindAModalWindow_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<bool>("popUpOpen");
    QTest::newRow("preferences") << menuItem("EditPreferences") << false;
    // A click outside an open pop-up closes it and is passed on to what lies
    // under the pointer, unless that is blocked.
    QTest::newRow("preferences, pop-up open") << menuItem("EditPreferences") << true;
    QTest::newRow("colour") << menuItem("ColorEditColor") << false;
    QTest::newRow("winning phrases") << menuItem("SoundEditWinningPhrases") << false;
    QTest::newRow("losing phrases") << menuItem("SoundEditLosingPhrases") << false;
    QTest::newRow("high scores") << menuItem("FileDisplayHighScores") << false;
    // As the end of a game shows it.
    QTest::newRow("name") << Opener([] { GetHighNameWindow::instance().ShowModal(); }) << false;
  }
  void mainWindowTakesNoInputBehindAModalWindow() {
    QFETCH(Opener, open);
    QFETCH(bool, popUpOpen);
    GameFixture f;
    f.newGame(1);
    Window1& w = f.window();
    InputCounter counter(w);

    // Acts on the window once it is shown, modal or not, so that a window
    // that fails to be modal fails the test instead of stalling it.
    bool shown = false;
    pelloria::test::ScriptedModals scripted;
    QTimer poll;
    poll.setInterval(0);
    connect(&poll, &QTimer::timeout, [&] {
      QDialog* window = shownDialog();
      if (!window) return;
      poll.stop();
      shown = true;
      // Closed however the checks below end, so that a failure never leaves
      // the test waiting on an open window.
      const std::unique_ptr<QDialog, void (*)(QDialog*)> closer(
          window, [](QDialog* d) { d->done(QDialog::Rejected); });
      if (popUpOpen) {
        QComboBox* menu = PrefWindow::openInstance()->ThrottlePopUpMenu();
        menu->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(menu->view()->window()));
      }
      clickAndTypeOnTheMainWindow(w);
      QCOMPARE(counter.presses, 0);
      QCOMPARE(counter.keys, 0);
      // A press that gets past the window system to the game area itself
      // does not start the game either (checked below).
      QTest::mouseClick(w.GameArea(), Qt::LeftButton);
    });
    poll.start();
    open();

    QVERIFY(shown);
    QCOMPARE(w.goflag, 0);
    QCOMPARE(w.MessageText, w.ClickString);
  }

  // The same click and key with no modal window open start the game: the
  // path the test sends them on reaches the game area.
  void withoutAModalWindowTheClickStartsTheGame() {
    GameFixture f;
    f.newGame(1);
    Window1& w = f.window();
    InputCounter counter(w);

    clickAndTypeOnTheMainWindow(w);

    QVERIFY(counter.presses > 0);
    QCOMPARE(counter.keys, 1);
    QCOMPARE(w.goflag, 1);
  }
};

PELLORIA_TEST_MAIN_WITH_APP(ModalInputTest, PelloriaPro)
#include "test_modal_input.moc"
