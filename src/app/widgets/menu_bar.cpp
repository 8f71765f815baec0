// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "app/menu_bar.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPointer>
#include <memory>

#include "platform/errors.h"

namespace {

// The kind decides in the constructor whether an entry becomes a separator, a checkable action or
// a plain one; roleOf turns Quit, About and Preferences into Qt menu roles.
enum class Kind { Item, Checkable, Separator, Quit, About, Preferences };

// One row of kMenus. Its name becomes the QAction's objectName and its key in items_; its caption
// becomes the text, where & marks the mnemonic letter.
struct Entry {
  const char* name;
  const char* caption;
  const char* shortcut;  // empty: none
  Kind kind;
  // Whether a held shortcut repeats the command. A new game does not: a held
  // key starts one game, not one per repeat.
  bool repeats = true;
};

struct Menu {
  const char* name;
  const char* caption;
  std::initializer_list<Entry> entries;
};

// Short aliases that keep the table rows readable; the three role kinds are written out in full.
constexpr Kind Item = Kind::Item;
constexpr Kind Check = Kind::Checkable;
constexpr Kind Sep = Kind::Separator;

// Every name must be unique across the whole table, menus included. items_ and menus_ are keyed by
// name, and insert() replaces an earlier value under the same key, so separators and the two
// "About Pelloria Pro..." entries carry names of their own.
const Menu kMenus[] = {
    {"FileMenu",
     "&File",
     {
         {"FileNew1PaddleGame", "New Game - 1 Paddle", "Ctrl+1", Check, false},
         {"FileNew2PaddleGame", "New Game - 2 Paddles", "Ctrl+2", Check, false},
         {"FileNew4PaddleGame", "New Game - 4 Paddles", "Ctrl+4", Check, false},
         {"UntitledSeparator", "", "", Sep},
         {"FileDisplayHighScores", "Display High Scores...", "Ctrl+D", Item},
         {"UntitledSeparator0", "", "", Sep},
         {"FileVisitAuthorsWebSite", "Visit Author's Web Site...", "", Item},
         {"FileVisitAmazon", "Visit Amazon...", "", Item},
         {"FileResetWindowPosition", "Reset Window Position", "", Item},
         {"UntitledSeparator2", "", "", Sep},
         {"FileQuit", "&Quit", "Ctrl+Q", Kind::Quit},
     }},
    {"EditMenu",
     "&Edit",
     {
         {"EditUndo", "&Undo", "Ctrl+Z", Item},
         {"UntitledMenu1", "", "", Sep},
         {"EditCut", "Cu&t", "Ctrl+X", Item},
         {"EditCopy", "&Copy", "Ctrl+C", Item},
         {"EditPaste", "&Paste", "Ctrl+V", Item},
         {"EditClear", "&Delete", "", Item},
         {"UntitledMenu0", "", "", Sep},
         {"EditSelectAll", "Select &All", "Ctrl+A", Item},
         {"AboutMenuItem", "About Pelloria Pro...", "", Kind::About},
         {"EditPreferences", "Preferences...", "", Kind::Preferences},
     }},
    {"SpeedMenu",
     "Speed",
     {
         {"SpeedSlower", "Slower", "", Check},
         {"SpeedSlow", "Slow", "", Check},
         {"SpeedFast", "Fast", "", Check},
         {"SpeedFaster", "Faster", "", Check},
     }},
    {"PaddleMenu",
     "Paddle",
     {
         {"PaddleTiny", "Tiny", "", Check},
         {"PaddleSmall", "Small", "", Check},
         {"PaddleLarge", "Large", "", Check},
         {"PaddleHuge", "Huge", "", Check},
     }},
    {"BallMenu",
     "Ball",
     {
         {"BallTiny", "Tiny", "", Check},
         {"BallSmall", "Small", "", Check},
         {"BallLarge", "Large", "", Check},
         {"BallHuge", "Huge", "", Check},
     }},
    {"ColorMenu",
     "Color",
     {
         {"ColorEditColor", "Edit Color...", "", Item},
     }},
    {"SoundMenu",
     "Sound",
     {
         {"SoundSoundOffOn", "Sound Off/On", "", Check},
         {"UntitledSeparator3", "", "", Sep},
         {"SoundEditWinningPhrases", "Edit Winning Phrases...", "", Item},
         {"SoundEditLosingPhrases", "Edit Losing Phrases...", "", Item},
     }},
    {"HelpMenu",
     "Help",
     {
         {"HelpPelloriaProHelp", "Pelloria Pro Help...", "", Item},
         {"AboutItem", "About Pelloria Pro...", "", Item},
     }},
};

// On platforms that honour roles, such as macOS, Qt may move QuitRole, AboutRole and
// PreferencesRole actions into the application menu.
QAction::MenuRole roleOf(Kind kind) {
  switch (kind) {
    case Kind::Quit:
      return QAction::QuitRole;
    case Kind::About:
      return QAction::AboutRole;
    case Kind::Preferences:
      return QAction::PreferencesRole;
    default:
      // Keeps the platform from moving items by their captions ("About...",
      // "Preferences..." stand twice in the bar).
      return QAction::NoRole;
  }
}

// A QPointer turns null when its bar is destroyed, for example by the window that owned it, and
// that is what lets instance() make a fresh bar.
QPointer<MenuBar1>& holder() {
  static QPointer<MenuBar1> bar;
  return bar;
}

// A bar that no window took over must go before the application object.
void deleteUnownedBar() {
  // A bar installed with setMenuBar has its window as parent and is destroyed with it; only a bar
  // still without a parent is deleted here.
  MenuBar1* bar = holder().data();
  if (bar && !bar->parent()) delete bar;
}

}  // namespace

// For each menu, in table order, the menu and its menuAction are recorded under the menu's name.
// Each entry then becomes a QAction parented to that menu, so the menu deletes it.
MenuBar1::MenuBar1(QWidget* parent) : QMenuBar(parent) {
  for (const Menu& m : kMenus) {
    QMenu* menu = addMenu(QString::fromUtf8(m.caption));
    menu->setObjectName(QString::fromLatin1(m.name));
    menus_.insert(menu->objectName(), menu);
    items_.insert(menu->objectName(), menu->menuAction());
    for (const Entry& e : m.entries) {
      auto* action = new QAction(QString::fromUtf8(e.caption), menu);
      action->setObjectName(QString::fromLatin1(e.name));
      if (e.kind == Kind::Separator) {
        // A plain line: a caption on a separator would be drawn beside it.
        action->setSeparator(true);
      } else {
        // An empty shortcut string gives an empty QKeySequence, which means no shortcut.
        action->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
        action->setAutoRepeat(e.repeats);
        action->setCheckable(e.kind == Kind::Checkable);
        action->setMenuRole(roleOf(e.kind));
      }
      menu->addAction(action);
      // This runs after the menu's own action was stored, so an entry named like a menu would
      // replace that menu's action in items_.
      items_.insert(action->objectName(), action);
    }
  }
}

// items_ holds QPointers, so an action deleted since construction reads as null here and throws
// just like an unknown name.
QAction* MenuBar1::item(const QString& name) const {
  if (QAction* action = items_.value(name)) return action;
  throw platform::NilObjectException("no menu entry named " + name.toStdString());
}

QMenu* MenuBar1::menu(const QString& name) const {
  if (QMenu* m = menus_.value(name)) return m;
  throw platform::NilObjectException("no menu named " + name.toStdString());
}

MenuBar1* MenuBar1::instance() {
  QPointer<MenuBar1>& bar = holder();
  if (!bar) {
    // A bar whose construction throws is released and nothing is kept.
    auto made = std::make_unique<MenuBar1>();
    // The lambda runs once per process, so deleteUnownedBar is registered only once, even when a
    // new bar is made after an owner destroyed the last one.
    static const bool cleanupRegistered = [] {
      qAddPostRoutine(deleteUnownedBar);
      return true;
    }();
    Q_UNUSED(cleanupRegistered);
    // From here the bar belongs to the window that parents it or, failing that, to the post
    // routine; the holder only observes it.
    bar = made.release();
  }
  return bar.data();
}
