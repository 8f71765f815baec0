// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QMainWindow>
#include <QPointer>
#include <QtTest>

#include "app/menu_bar.h"
#include "platform/errors.h"
#include "support/test_main.h"

namespace {

// One row of the expected menu layout; kind is "separator", "item", or a role kind that roleOf
// turns into a QAction menu role.
struct ExpectedEntry {
  const char* menu;
  const char* name;
  const char* caption;
  const char* shortcut;
  const char* kind;
};

// All 40 entries in bar order, menu by menu. menusInOrderWithTheirEntries walks this table with
// one running index, so the rows must follow the per-menu counts it lists. The two "About Pelloria
// Pro..." captions are two different actions.
const ExpectedEntry kEntries[] = {
    {"FileMenu", "FileNew1PaddleGame", "New Game - 1 Paddle", "Ctrl+1", "item"},
    {"FileMenu", "FileNew2PaddleGame", "New Game - 2 Paddles", "Ctrl+2", "item"},
    {"FileMenu", "FileNew4PaddleGame", "New Game - 4 Paddles", "Ctrl+4", "item"},
    {"FileMenu", "UntitledSeparator", "", "", "separator"},
    {"FileMenu", "FileDisplayHighScores", "Display High Scores...", "Ctrl+D", "item"},
    {"FileMenu", "UntitledSeparator0", "", "", "separator"},
    {"FileMenu", "FileVisitAuthorsWebSite", "Visit Author's Web Site...", "", "item"},
    {"FileMenu", "FileVisitAmazon", "Visit Amazon...", "", "item"},
    {"FileMenu", "FileResetWindowPosition", "Reset Window Position", "", "item"},
    {"FileMenu", "UntitledSeparator2", "", "", "separator"},
    {"FileMenu", "FileQuit", "&Quit", "Ctrl+Q", "quit item"},
    {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z", "item"},
    {"EditMenu", "UntitledMenu1", "", "", "separator"},
    {"EditMenu", "EditCut", "Cu&t", "Ctrl+X", "item"},
    {"EditMenu", "EditCopy", "&Copy", "Ctrl+C", "item"},
    {"EditMenu", "EditPaste", "&Paste", "Ctrl+V", "item"},
    {"EditMenu", "EditClear", "&Delete", "", "item"},
    {"EditMenu", "UntitledMenu0", "", "", "separator"},
    {"EditMenu", "EditSelectAll", "Select &All", "Ctrl+A", "item"},
    {"EditMenu", "AboutMenuItem", "About Pelloria Pro...", "", "about item"},
    {"EditMenu", "EditPreferences", "Preferences...", "", "preferences item"},
    {"SpeedMenu", "SpeedSlower", "Slower", "", "item"},
    {"SpeedMenu", "SpeedSlow", "Slow", "", "item"},
    {"SpeedMenu", "SpeedFast", "Fast", "", "item"},
    {"SpeedMenu", "SpeedFaster", "Faster", "", "item"},
    {"PaddleMenu", "PaddleTiny", "Tiny", "", "item"},
    {"PaddleMenu", "PaddleSmall", "Small", "", "item"},
    {"PaddleMenu", "PaddleLarge", "Large", "", "item"},
    {"PaddleMenu", "PaddleHuge", "Huge", "", "item"},
    {"BallMenu", "BallTiny", "Tiny", "", "item"},
    {"BallMenu", "BallSmall", "Small", "", "item"},
    {"BallMenu", "BallLarge", "Large", "", "item"},
    {"BallMenu", "BallHuge", "Huge", "", "item"},
    {"ColorMenu", "ColorEditColor", "Edit Color...", "", "item"},
    {"SoundMenu", "SoundSoundOffOn", "Sound Off/On", "", "item"},
    {"SoundMenu", "UntitledSeparator3", "", "", "separator"},
    {"SoundMenu", "SoundEditWinningPhrases", "Edit Winning Phrases...", "", "item"},
    {"SoundMenu", "SoundEditLosingPhrases", "Edit Losing Phrases...", "", "item"},
    {"HelpMenu", "HelpPelloriaProHelp", "Pelloria Pro Help...", "", "item"},
    {"HelpMenu", "AboutItem", "About Pelloria Pro...", "", "item"},
};

// The items that carry a check mark at some time.
const QStringList kMarked = {
    "FileNew1PaddleGame", "FileNew2PaddleGame", "FileNew4PaddleGame", "SoundSoundOffOn",
    "SpeedSlower",        "SpeedSlow",          "SpeedFast",          "SpeedFaster",
    "PaddleTiny",         "PaddleSmall",        "PaddleLarge",        "PaddleHuge",
    "BallTiny",           "BallSmall",          "BallLarge",          "BallHuge"};

// The items whose shortcut does not repeat while it is held.
const QStringList kOnceWhenHeld = {"FileNew1PaddleGame", "FileNew2PaddleGame",
                                   "FileNew4PaddleGame"};

// Any kind other than the three role kinds maps to NoRole, including "separator", although
// entries() checks no role for separators.
QAction::MenuRole roleOf(const QString& kind) {
  if (kind == "quit item") return QAction::QuitRole;
  if (kind == "about item") return QAction::AboutRole;
  if (kind == "preferences item") return QAction::PreferencesRole;
  return QAction::NoRole;
}

}  // namespace

// QtTest runs private slots in the order they are declared. Every slot uses the one shared
// MenuBar1::instance(), so state left by a slot is seen by the slots after it.
class MenuBarTest : public QObject {
  Q_OBJECT

 private slots:
  void menusInOrderWithTheirEntries() {
    MenuBar1* bar = MenuBar1::instance();
    const QStringList names = {"FileMenu", "EditMenu",  "SpeedMenu", "PaddleMenu",
                               "BallMenu", "ColorMenu", "SoundMenu", "HelpMenu"};
    const QStringList captions = {"&File", "&Edit", "Speed", "Paddle",
                                  "Ball",  "Color", "Sound", "Help"};
    // Entries per menu, in bar order: 11+10+4+4+4+1+4+2 = 40, the number of rows in kEntries.
    const QList<int> counts = {11, 10, 4, 4, 4, 1, 4, 2};
    const QList<QAction*> top = bar->actions();
    QCOMPARE(top.size(), 8);
    int entry = 0;
    for (int m = 0; m < 8; ++m) {
      QMenu* menu = top[m]->menu();
      QVERIFY(menu);
      QCOMPARE(menu->objectName(), names[m]);
      QCOMPARE(menu->title(), captions[m]);
      // For a menu's name, menu() gives the QMenu and item() gives the top-level action that holds
      // it.
      QCOMPARE(bar->menu(names[m]), menu);
      QCOMPARE(bar->item(names[m]), top[m]);
      QCOMPARE(menu->actions().size(), counts[m]);
      for (QAction* a : menu->actions()) {
        // The index runs on across menus, so a row placed in the wrong menu fails here even when
        // every count matches.
        QCOMPARE(a->objectName(), QString::fromLatin1(kEntries[entry].name));
        QCOMPARE(QString::fromLatin1(kEntries[entry].menu), names[m]);
        ++entry;
      }
    }
    // Every row of kEntries is matched exactly once.
    QCOMPARE(entry, 40);
  }

  void entries_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("kind");
    // Each row is named by its object name; all 40 names differ, separators included.
    for (const ExpectedEntry& e : kEntries) {
      QTest::newRow(e.name) << e.name << QString::fromUtf8(e.caption) << e.shortcut << e.kind;
    }
  }
  void entries() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, kind);
    MenuBar1* bar = MenuBar1::instance();
    // Found exactly once in the whole tree.
    QCOMPARE(bar->findChildren<QObject*>(name).size(), 1);
    QAction* a = bar->item(name);
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->isSeparator(), kind == "separator");
    // An empty string gives an empty QKeySequence, so an action that has a shortcut where the
    // table has none fails here.
    QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    // A separator's role is not compared.
    if (!a->isSeparator()) QCOMPARE(a->menuRole(), roleOf(kind));
    QCOMPARE(a->isCheckable(), kMarked.contains(name));
    // A held key starts one new game, not one per repeat of the key.
    QCOMPARE(a->autoRepeat(), !kOnceWhenHeld.contains(name));
    // No action is checked yet: the only slot that sets a check mark runs last.
    QVERIFY(!a->isChecked());
    QVERIFY(a->isVisible());
    QVERIFY(a->isEnabled());
  }

  void menuNamesAreFoundOnce() {
    for (const char* name : {"FileMenu", "EditMenu", "SpeedMenu", "PaddleMenu", "BallMenu",
                             "ColorMenu", "SoundMenu", "HelpMenu"}) {
      QCOMPARE(MenuBar1::instance()->findChildren<QObject*>(name).size(), 1);
    }
  }

  void captionsRepeatWhereNamesDoNot() {
    MenuBar1* bar = MenuBar1::instance();
    QCOMPARE(bar->item("PaddleTiny")->text(), bar->item("BallTiny")->text());
    QVERIFY(bar->item("PaddleTiny") != bar->item("BallTiny"));
    QCOMPARE(bar->item("AboutMenuItem")->text(), bar->item("AboutItem")->text());
    QVERIFY(bar->item("AboutMenuItem") != bar->item("AboutItem"));
  }

  void unknownNamesAreNilObjects() {
    // The separator numbering skips 1, so this name has no entry. "Tiny" is a caption, not a name,
    // and "FileQuit" is an item, not a menu. Each lookup throws instead of returning null.
    QVERIFY_THROWS_EXCEPTION(platform::NilObjectException,
                             MenuBar1::instance()->item("UntitledSeparator1"));
    QVERIFY_THROWS_EXCEPTION(platform::NilObjectException, MenuBar1::instance()->item("Tiny"));
    QVERIFY_THROWS_EXCEPTION(platform::NilObjectException, MenuBar1::instance()->menu("FileQuit"));
  }

  void oneBarForEveryCall() {
    MenuBar1* first = MenuBar1::instance();
    // Each call returns the same bar, and the calls made so far have added no top-level menus.
    QCOMPARE(MenuBar1::instance(), first);
    QCOMPARE(first->actions().size(), 8);
  }

  // Must run last: the window takes the bar and destroys it with itself.
  void aWindowSharesTheBarAndOwnsIt() {
    // The QPointer turns null when the bar is destroyed, so the check after the block reads no
    // freed object.
    QPointer<MenuBar1> bar = MenuBar1::instance();
    {
      QMainWindow window;
      // QMainWindow::setMenuBar takes ownership of the bar, so the window's destructor at the end
      // of the block deletes it.
      window.setMenuBar(MenuBar1::instance());
      QCOMPARE(window.menuBar(), bar.data());
      QCOMPARE(MenuBar1::instance(), bar.data());
      // A check mark set through the window's bar is the application's.
      window.menuBar()->findChild<QAction*>("BallTiny")->setChecked(true);
      QVERIFY(MenuBar1::instance()->item("BallTiny")->isChecked());
    }
    // The bar went with the window.
    QVERIFY(bar.isNull());
    // The holder does not dangle: the next call builds a complete new bar.
    MenuBar1* fresh = MenuBar1::instance();
    QCOMPARE(fresh->actions().size(), 8);
    // The new bar starts unchecked: nothing of the destroyed bar's state carries over.
    QVERIFY(!fresh->item("BallTiny")->isChecked());
    QCOMPARE(MenuBar1::instance(), fresh);
  }
};

// MenuBarTest is declared with Q_OBJECT in this source file, so the moc output included below
// supplies its meta-object.
PELLORIA_TEST_MAIN(MenuBarTest)
#include "test_menu_bar.moc"
