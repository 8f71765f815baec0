// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>

// The program's one menu bar: eight menus (File, Edit, Speed, Paddle, Ball,
// Color, Sound, Help) holding 40 entries. Every menu (a QMenu) and every
// entry (a QAction, separators included) carries its fixed name as its
// objectName, so it is found by name anywhere in the tree. The sixteen items
// that show a check mark (the New Game items, Sound Off/On and the items of
// the Speed, Paddle and Ball menus) are checkable and start unchecked.
class MenuBar1 : public QMenuBar {
  Q_OBJECT

 public:
  explicit MenuBar1(QWidget* parent = nullptr);

  // The entry of that name; for a menu's name, the menu's own action.
  // Throws platform::NilObjectException when the bar holds no such name.
  QAction* item(const QString& name) const;

  // The menu of that name; throws platform::NilObjectException when absent.
  QMenu* menu(const QString& name) const;

  // The one bar, made on the first call. It is made without a parent; a
  // window that installs it with setMenuBar() takes ownership. While it exists
  // every call returns the same bar; once its owner has destroyed it, the next
  // call makes a new one. A bar never installed is deleted when the
  // application object is torn down.
  static MenuBar1* instance();

 private:
  // Every menu's action and every entry under its name, gathered once when
  // the bar is made: handlers reach entries often, and a search of the tree
  // each time would be wasted.
  QHash<QString, QPointer<QAction>> items_;
  QHash<QString, QPointer<QMenu>> menus_;
};
