// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/dialogs/dialog_window.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPalette>
#include <QShowEvent>
#include <QTreeView>
#include <algorithm>
#include <cmath>

#include "game/game_kind_slots.h"
#include "media/pictures.h"
#include "platform/caption_room.h"
#include "platform/edge_locks.h"

namespace dialogs {

namespace {

// The colours of a window whose labels are black: a light ground and dark
// text on every control, whatever the desktop's palette. Under a dark desktop
// theme black text on the desktop's window colour cannot be read. Each role
// holds its colour when enabled (active or not) and when disabled; disabled
// text stays at least 3 : 1 against its ground, the rest at least 4.5 : 1.
QPalette lightPalette() {
  struct Entry {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
  };
  constexpr QRgb kGround = 0xefefef;
  constexpr QRgb kDimText = 0x808080;
  constexpr Entry kEntries[] = {
      {QPalette::Window, kGround, kGround},
      {QPalette::WindowText, 0x000000, kDimText},
      {QPalette::Base, 0xffffff, kGround},
      {QPalette::AlternateBase, 0xf7f7f7, 0xf7f7f7},
      {QPalette::ToolTipBase, 0xffffdc, 0xffffdc},
      {QPalette::ToolTipText, 0x000000, kDimText},
      {QPalette::PlaceholderText, 0x6d6d6d, kDimText},
      {QPalette::Text, 0x000000, kDimText},
      {QPalette::Button, kGround, kGround},
      {QPalette::ButtonText, 0x000000, kDimText},
      {QPalette::BrightText, 0xffffff, 0xffffff},
      {QPalette::Light, 0xffffff, 0xffffff},
      {QPalette::Midlight, 0xcacaca, 0xcacaca},
      {QPalette::Mid, 0xb8b8b8, 0xb8b8b8},
      {QPalette::Dark, 0x9f9f9f, 0x9f9f9f},
      {QPalette::Shadow, 0x767676, 0xb1b1b1},
      {QPalette::Highlight, 0x1f62a8, 0x919191},
      {QPalette::HighlightedText, 0xffffff, 0xffffff},
      {QPalette::Link, 0x0000ee, kDimText},
      {QPalette::LinkVisited, 0x551a8b, kDimText},
  };
  QPalette palette;
  for (const Entry& e : kEntries) {
    palette.setColor(QPalette::Active, e.role, QColor(e.enabled));
    palette.setColor(QPalette::Inactive, e.role, QColor(e.enabled));
    palette.setColor(QPalette::Disabled, e.role, QColor(e.disabled));
  }
  return palette;
}

// The columns of a list share its new width as they shared the old one.
void growColumns(QTreeView& list, int oldWidth) {
  const int frame = 2 * list.frameWidth();
  const double across = double(list.width() - frame) / double(oldWidth - frame);
  const QList<int> widths = platform::grownColumnWidths(*list.header(), across);
  for (int column = 0; column < widths.size(); ++column) {
    list.header()->resizeSection(column, widths[column]);
  }
}

QWidget* (*modalOwner)() = nullptr;

QWidget* currentModalOwner() {
  return modalOwner ? modalOwner() : nullptr;
}

}  // namespace

void setModalOwner(QWidget* (*owner)()) {
  modalOwner = owner;
}

DialogWindow::DialogWindow(Kind kind)
    : QDialog(kind == Kind::Modal ? currentModalOwner() : nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
}

void DialogWindow::done(int result) {
  released_ = true;
  QDialog::done(result);
}

QPushButton* DialogWindow::makeButton(ControlRef<QPushButton>& ref, const QRect& bounds,
                                      const QString& caption, bool isDefault) {
  QPushButton* button = make(ref, bounds);
  button->setText(caption);
  button->setAutoDefault(isDefault);
  button->setDefault(isDefault);
  return button;
}

QLabel* DialogWindow::makeBlackLabel(ControlRef<QLabel>& ref, const QRect& bounds,
                                     const QString& text) {
  // Black text needs a light ground: the window takes colours of its own.
  setPalette(lightPalette());
  QLabel* label = make(ref, bounds);
  label->setText(text);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

void DialogWindow::remember(QWidget* control, const QRect& bounds) {
  made_.append({control, bounds});
  // Pop-ups (a pop-up menu's list, a field's context menu) are windows of
  // their own and take the desktop's colours unless given the window's.
  control->installEventFilter(this);
}

void DialogWindow::keyboardStartsOn(QWidget* control) {
  keyboardStart_ = control;
}

void DialogWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Once, as the program shows the window; a window given back by the
  // window system (restored from minimised) keeps the player's focus.
  if (event->spontaneous()) return;
  if (keyboardStart_) keyboardStart_->setFocus();
  // Styles draw the focus only once the keyboard has moved it: without this
  // a window whose keyboard starts on a button showed no focus at all until
  // a first Tab.
  setAttribute(Qt::WA_KeyboardFocusChange);
}

void DialogWindow::holdsPlayerText(QAbstractItemView* list) {
  for (Made& m : made_) {
    if (m.control == list) m.playerText = true;
  }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildPolished && testAttribute(Qt::WA_SetPalette)) {
    auto* popUp = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
    if (popUp && popUp->isWindow()) {
      // Its parts too: a pop-up menu's rows fill in the colours their own
      // widget does not set from the desktop's colours for menus.
      popUp->setPalette(palette());
      for (QWidget* part : popUp->findChildren<QWidget*>()) part->setPalette(palette());
    }
  }
  return QDialog::eventFilter(watched, event);
}

void DialogWindow::fitToFont() {
  double factor = 1.0;
  for (const Made& m : made_) {
    if (!m.control) continue;
    const platform::ListRows rows =
        m.playerText ? platform::ListRows::PlayerText : platform::ListRows::Captions;
    factor = std::max(factor, platform::growthForCaption(*m.control, m.designed.size(), rows));
  }
  if (factor == 1.0) return;

  const QSize grownSize = platform::grownRect(QRect(QPoint(0, 0), size()), factor).size();
  for (const Made& m : made_) {
    if (!m.control) continue;
    QRect place = platform::grownRect(m.designed, factor);
    if (qobject_cast<platform::Canvas*>(m.control)) {
      place = QRect(QPoint(0, 0), m.designed.size())
                  .translated(place.center() - QRect(QPoint(0, 0), m.designed.size()).center());
    }
    const int oldWidth = m.control->width();
    m.control->setGeometry(place);
    if (auto* list = qobject_cast<QTreeView*>(m.control)) growColumns(*list, oldWidth);
  }
  for (platform::EdgeLocks* locks : findChildren<platform::EdgeLocks*>()) {
    locks->redesign(grownSize);
  }
  if (minimumSize() == maximumSize()) {
    setFixedSize(grownSize);
  } else {
    resize(grownSize);
  }
}

void DialogWindow::paintGameKindIcon(platform::Graphics& g, std::int64_t kind) {
  const platform::Picture icon = kind == game::kOnePaddleSlot   ? media::ztp1()
                                 : kind == game::kTwoPaddleSlot ? media::ztp2()
                                                                : media::ztp4();
  g.drawPictureScaled(icon, 0, 0, g.width(), g.height());
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // A window never shown closes without passing through done().
  QDialog::closeEvent(event);
  if (event->isAccepted()) released_ = true;
}

void showModally(QDialog& window) {
  if (window.isVisible()) {
    showModeless(window);
    return;
  }
  window.exec();
}

void showModalWithoutWaiting(QDialog& window) {
  if (!window.isVisible()) window.setWindowModality(Qt::ApplicationModal);
  showModeless(window);
}

void showModeless(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace dialogs
