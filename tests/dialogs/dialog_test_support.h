// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <utility>

#include "platform/canvas.h"
#include "support/modal_driver.h"
#include "support/render_canvas.h"
#include "ui/dialogs/dialog_window.h"

// Small helpers of the secondary windows' tests.
namespace pelloria::test {

// The application's font set to a face (empty: the present one) at a size
// in points, as a desktop may set it, for a test's own run; the previous
// font is given back after.
class ScopedAppFont {
 public:
  ScopedAppFont(const QString& face, int points) : previous_(QApplication::font()) {
    QFont font(face.isEmpty() ? previous_.family() : face);
    font.setPointSize(points);
    QApplication::setFont(font);
  }
  ~ScopedAppFont() { QApplication::setFont(previous_); }
  ScopedAppFont(const ScopedAppFont&) = delete;
  ScopedAppFont& operator=(const ScopedAppFont&) = delete;

 private:
  QFont previous_;
};

// The font the windows' sizes and places were drawn for: DejaVu Sans at 9
// points, a bare Qt's default on a host without other fonts. Under a face
// whose captions need more room a window rightly grows, so a test of the
// designed geometry sets this font for its own run (the build needs DejaVu
// Sans, so it is always there).
class DesignedFont : public ScopedAppFont {
 public:
  DesignedFont() : ScopedAppFont(QStringLiteral("DejaVu Sans"), 9) {}
};

// What a window's flags ask of the window system: its kind and the parts of
// its title bar, "dialog: title, close" (in the order title, close,
// minimise, maximise). A title bar customised without any button reads
// "no decoration hint": Qt then tells an X11 window manager nothing of the
// decorations, and it draws all of its own, minimise and maximise included.
inline QString titleBarOf(Qt::WindowFlags flags) {
  const Qt::WindowFlags type = flags & Qt::WindowType_Mask;
  QString kind = type == Qt::Dialog ? QStringLiteral("dialog") : QStringLiteral("window");
  QStringList parts;
  const std::pair<Qt::WindowType, const char*> named[] = {
      {Qt::WindowTitleHint, "title"},
      {Qt::WindowCloseButtonHint, "close"},
      {Qt::WindowMinimizeButtonHint, "minimise"},
      {Qt::WindowMaximizeButtonHint, "maximise"},
  };
  for (const auto& [flag, name] : named) {
    if (flags.testFlag(flag)) parts.append(QString::fromLatin1(name));
  }
  const Qt::WindowFlags buttons =
      Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  if (flags.testFlag(Qt::CustomizeWindowHint) && !(flags & buttons)) {
    parts.append(QStringLiteral("no decoration hint"));
  }
  return kind + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

// Types a text into a field one character at a time, each in one key event
// as a keyboard or an input method gives it (QTest::keyClicks sends Latin-1
// only, and a character outside the BMP as two halves).
inline void typeInto(QLineEdit* field, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text.mid(i, units), Qt::NoModifier);
    i += units - 1;
  }
}

// Pastes a text through the clipboard into a field, at its cursor.
inline void pasteInto(QLineEdit* field, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Carries out the deletions of closed windows now.
inline void deleteClosedWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Removes every secondary window, open or closed, so that each test starts
// without one.
inline void closeTopLevelDialogs() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<dialogs::DialogWindow*>(w)) delete w;
  }
  deleteClosedWindows();
}

// How many windows of that class are open (built and not yet closed).
template <typename Window>
int openWindowsOf() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<Window*>(w);
    if (window && !window->released()) ++count;
  }
  return count;
}

// The ways every secondary window closes: its button, Return (default
// button), Escape (cancel button) and the title bar's close button.
inline void closingWays_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("button") << "button";
  QTest::newRow("Return") << "Return";
  QTest::newRow("Escape") << "Escape";
  QTest::newRow("close box") << "close box";
}

// Closes a window one of those ways, keys going where the player's would.
inline void closeBy(QWidget& window, const QString& way, QPushButton* button) {
  QWidget* focus = QApplication::focusWidget();
  QWidget* target = focus && window.isAncestorOf(focus) ? focus : &window;
  if (way == "button") {
    QTest::mouseClick(button, Qt::LeftButton);
  } else if (way == "Return") {
    QTest::keyClick(target, Qt::Key_Return);
  } else if (way == "Escape") {
    QTest::keyClick(target, Qt::Key_Escape);
  } else {
    window.close();
  }
}

// What a player may do to a list whose selection cannot be cleared: clicks
// of every kind on the empty space below the last row, a click with the
// control key on the selected row, and a drag from it into the empty space.
inline void clicksAwayFromTheSelection_data() {
  QTest::addColumn<QString>("way");
  for (const char* way : {"click below", "right-click below", "double-click below",
                          "ctrl-click below", "ctrl-click on it", "drag below"}) {
    QTest::newRow(way) << QString::fromLatin1(way);
  }
}

// Does one of those to the list, whose selected row must be `row` and whose
// rows must leave room below the last.
inline void clickAwayFromTheSelection(QListWidget* list, int row, const QString& way) {
  QWidget* viewport = list->viewport();
  const QRect last = list->visualItemRect(list->item(list->count() - 1));
  const QPoint below(last.center().x(), last.bottom() + 20);
  QVERIFY2(viewport->rect().contains(below) && !list->itemAt(below), "no empty space below");
  const QPoint on = list->visualItemRect(list->item(row)).center();
  if (way == "click below") {
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, below);
  } else if (way == "right-click below") {
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, below);
  } else if (way == "double-click below") {
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, below);
  } else if (way == "ctrl-click below") {
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, below);
  } else if (way == "ctrl-click on it") {
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, on);
  } else {
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, on);
    QTest::mouseMove(viewport, below);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, below);
  }
}

// A picture file of the game's resources as a canvas of that size shows it
// on a transparent ground: at its own size from the top-left corner, or
// stretched over the whole canvas. A missing file leaves it transparent.
enum class Fit { AtCorner, Stretched };
inline QImage resourcePicture(const char* file, const QSize& pane, Fit fit) {
  const QImage picture(QStringLiteral(PELLORIA_TEST_RESOURCES "/") + QString::fromLatin1(file));
  QImage image(pane, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (!picture.isNull()) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (fit == Fit::AtCorner) {
      painter.drawImage(QPoint(0, 0), picture);
    } else {
      painter.drawImage(QRect(QPoint(0, 0), pane), picture, picture.rect());
    }
  }
  return image.convertToFormat(QImage::Format_ARGB32);
}

// Mean difference of two pictures of one size, per channel, alpha included.
inline double meanDifference(const QImage& a, const QImage& b) {
  double total = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      total += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) +
               qAbs(qAlpha(p) - qAlpha(q));
    }
  }
  return total / (4.0 * a.width() * a.height());
}

}  // namespace pelloria::test

namespace pelloria::test {

// Triggers a menu item that shows a modal window of class Window and runs
// `act` on that window while it is shown. True when the window was shown.
template <typename Window, typename Act>
bool whileShownModally(QAction* item, Act act) {
  bool shown = false;
  QObject guard;  // the timer dies with it if the window never shows
  ScriptedModals scripted;
  QTimer::singleShot(0, &guard, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* window = qobject_cast<Window*>(modal);
    if (!window) {
      if (modal) {
        failOnModal(modal, "a modal window opened that the test does not expect");
        closeModal(modal);
      }
      return;
    }
    shown = true;
    act(*window);
  });
  item->trigger();
  return shown;
}

}  // namespace pelloria::test
