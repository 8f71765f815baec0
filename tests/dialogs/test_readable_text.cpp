// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Every text of the secondary windows stands out from what lies behind it,
// under the default palette and under a dark desktop palette: labels as they
// are drawn, the other controls through the colours they draw with, and the
// pop-ups of a window with colours of its own as they are drawn.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "dialogs/dialog_test_support.h"
#include "support/game_fixture.h"
#include "support/test_main.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/color_window.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/high_score_window.h"
#include "ui/dialogs/phrase_editor.h"
#include "ui/dialogs/pref_window.h"

using pelloria::test::GameFixture;

namespace {

using Opener = std::function<QWidget&()>;

// The least contrast of readable text (WCAG 2, level AA), and of text shown
// disabled on a window that chose its own colours.
constexpr double kReadable = 4.5;
constexpr double kReadableDisabled = 3.0;

// Relative luminance of an sRGB colour (WCAG 2).
double luminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop palette, as a dark Fusion scheme gives every Qt program:
// light text on dark grey, every role and group set.
QPalette darkDesktopPalette() {
  QPalette p;
  const auto set = [&p](QPalette::ColorRole role, QRgb active, QRgb disabled) {
    p.setColor(QPalette::Active, role, QColor::fromRgba(active));
    p.setColor(QPalette::Inactive, role, QColor::fromRgba(active));
    p.setColor(QPalette::Disabled, role, QColor::fromRgba(disabled));
  };
  set(QPalette::Window, 0xff353535, 0xff353535);
  set(QPalette::WindowText, 0xffffffff, 0xff7f7f7f);
  set(QPalette::Base, 0xff2a2a2a, 0xff353535);
  set(QPalette::AlternateBase, 0xff424242, 0xff424242);
  set(QPalette::ToolTipBase, 0xff353535, 0xff353535);
  set(QPalette::ToolTipText, 0xffffffff, 0xff7f7f7f);
  set(QPalette::PlaceholderText, 0xffa8a8a8, 0xff7f7f7f);
  set(QPalette::Text, 0xffffffff, 0xff7f7f7f);
  set(QPalette::Button, 0xff353535, 0xff353535);
  set(QPalette::ButtonText, 0xffffffff, 0xff7f7f7f);
  set(QPalette::BrightText, 0xffff0000, 0xffff0000);
  set(QPalette::Light, 0xff505050, 0xff505050);
  set(QPalette::Midlight, 0xff404040, 0xff404040);
  set(QPalette::Mid, 0xff2c2c2c, 0xff2c2c2c);
  set(QPalette::Dark, 0xff232323, 0xff232323);
  set(QPalette::Shadow, 0xff141414, 0xff141414);
  set(QPalette::Highlight, 0xff12608a, 0xff505050);
  set(QPalette::HighlightedText, 0xffffffff, 0xff7f7f7f);
  set(QPalette::Link, 0xff4fa8e0, 0xff7f7f7f);
  set(QPalette::LinkVisited, 0xffb080e0, 0xff7f7f7f);
  return p;
}

// The application's palette while it lives, as a desktop sets it before the
// program makes its windows.
class DesktopPalette {
 public:
  explicit DesktopPalette(const std::optional<QPalette>& palette)
      : before_(QApplication::palette()) {
    if (palette) QApplication::setPalette(*palette);
  }
  ~DesktopPalette() { QApplication::setPalette(before_); }
  DesktopPalette(const DesktopPalette&) = delete;
  DesktopPalette& operator=(const DesktopPalette&) = delete;

 private:
  QPalette before_;
};

// A label as drawn in the window's picture: its ground is the colour most of
// its pixels have, its text the pixel that stands out most from that ground.
struct DrawnText {
  QColor ground;
  QColor ink;
  double contrast = 0;
};

std::optional<DrawnText> drawnText(const QImage& window, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[window.pixel(x, y) | 0xff000000];
  }
  if (counts.size() < 2) return std::nullopt;  // nothing drawn on the ground
  QRgb ground = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      ground = it.key();
    }
  }
  DrawnText text{QColor(ground), QColor(ground), 1.0};
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double c = contrast(QColor(it.key()), text.ground);
    if (c > text.contrast) {
      text.contrast = c;
      text.ink = QColor(it.key());
    }
  }
  return text;
}

// The colours a control draws its text in and the colours behind that text,
// by kind of control, its main text first; a control without text of its own
// gives none.
struct TextRoles {
  QPalette::ColorRole text;
  QPalette::ColorRole ground;
};

QList<TextRoles> textRolesOf(const QWidget* control) {
  if (qobject_cast<const QHeaderView*>(control) || qobject_cast<const QComboBox*>(control) ||
      (qobject_cast<const QAbstractButton*>(control) && !qobject_cast<const QCheckBox*>(control))) {
    return {{QPalette::ButtonText, QPalette::Button}};
  }
  if (qobject_cast<const QCheckBox*>(control)) return {{QPalette::WindowText, QPalette::Window}};
  if (qobject_cast<const QLineEdit*>(control)) {
    return {{QPalette::Text, QPalette::Base},
            {QPalette::PlaceholderText, QPalette::Base},
            {QPalette::HighlightedText, QPalette::Highlight}};
  }
  if (qobject_cast<const QAbstractItemView*>(control) ||
      qobject_cast<const QPlainTextEdit*>(control)) {
    return {{QPalette::Text, QPalette::Base}, {QPalette::HighlightedText, QPalette::Highlight}};
  }
  return {};
}

QString colourPair(const QColor& text, const QColor& ground, double ratio) {
  return QStringLiteral("%1 on %2 (%3 : 1)").arg(text.name(), ground.name()).arg(ratio, 0, 'f', 2);
}

// A window shown as the player sees it, under the desktop palette of the row.
class ShownWindow {
 public:
  ShownWindow(const Opener& open, const std::optional<QPalette>& desktop)
      : desktop_(desktop), window_(build(open)) {
    window_.show();
  }
  QWidget& window() { return window_; }

 private:
  QWidget& build(const Opener& open) {
    fixture_.window();
    return open();
  }

  GameFixture fixture_;
  // Shown and closed here rather than run modally.
  pelloria::test::ScriptedModals scripted_;
  DesktopPalette desktop_;
  QWidget& window_;
};

}  // namespace

Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(std::optional<QPalette>)

class ReadableTextTest : public QObject {
  Q_OBJECT

  // Every secondary window under each desktop palette, and whether its
  // labels are black, so that it keeps a light ground of its own.
  static void windowsAndPalettes() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<std::optional<QPalette>>("desktop");
    QTest::addColumn<bool>("blackLabels");
    struct Window {
      const char* name;
      Opener open;
      bool blackLabels;
    };
    const Window windows[] = {
        {"about", []() -> QWidget& { return AboutWindow::instance(); }, true},
        {"preferences", []() -> QWidget& { return PrefWindow::instance(); }, true},
        {"name", []() -> QWidget& { return GetHighNameWindow::instance(); }, true},
        {"high scores", []() -> QWidget& { return HighScoreWindow::instance(); }, true},
        {"winning phrases", []() -> QWidget& { return GoodOnesWindow::instance(); }, false},
        {"losing phrases", []() -> QWidget& { return BadOnesWindow::instance(); }, false},
        {"colour", []() -> QWidget& { return ColorWindow::instance(); }, false},
        {"help", []() -> QWidget& { return HelpWindow::instance(); }, false},
    };
    const std::pair<const char*, std::optional<QPalette>> palettes[] = {
        {"default", std::nullopt},
        {"dark", darkDesktopPalette()},
    };
    for (const Window& window : windows) {
      for (const auto& [palette, desktop] : palettes) {
        QTest::addRow("%s, %s palette", window.name, palette)
            << window.open << desktop << window.blackLabels;
      }
    }
  }

 private slots:
  void cleanup() { pelloria::test::closeTopLevelDialogs(); }

  // Each label's text, as drawn, against the window's colour behind it.
  void labelsStandOutFromTheirGround_data() { windowsAndPalettes(); }
  void labelsStandOutFromTheirGround() {
    QFETCH(Opener, open);
    QFETCH(std::optional<QPalette>, desktop);
    ShownWindow shown(open, desktop);
    QWidget& window = shown.window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), window.size());

    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      const QRect area(label->mapTo(&window, QPoint(0, 0)), label->size());
      const std::optional<DrawnText> text = drawnText(picture, area);
      QVERIFY2(text, qPrintable(label->objectName() + QStringLiteral(": no text drawn")));
      QVERIFY2(text->contrast >= kReadable,
               qPrintable(label->objectName() + QStringLiteral(": ") +
                          colourPair(text->ink, text->ground, text->contrast)));
    }
  }

  // A window without black labels takes the desktop's colours; one with
  // them keeps its light ground under a dark desktop too.
  void onlyWindowsWithBlackLabelsHaveAGroundOfTheirOwn_data() { windowsAndPalettes(); }
  void onlyWindowsWithBlackLabelsHaveAGroundOfTheirOwn() {
    QFETCH(Opener, open);
    QFETCH(std::optional<QPalette>, desktop);
    QFETCH(bool, blackLabels);
    ShownWindow shown(open, desktop);
    const QColor ground = shown.window().palette().color(QPalette::Window);
    if (blackLabels) {
      QVERIFY2(contrast(ground, Qt::black) >= kReadable, qPrintable(ground.name()));
    } else {
      QCOMPARE(ground, QApplication::palette().color(QPalette::Window));
    }
  }

  // The other controls' text against the colour they draw it on: buttons,
  // pop-up menus, fields, lists and their headings, selected rows included.
  void controlsTextStandsOutFromItsGround_data() { windowsAndPalettes(); }
  void controlsTextStandsOutFromItsGround() {
    QFETCH(Opener, open);
    QFETCH(std::optional<QPalette>, desktop);
    ShownWindow shown(open, desktop);
    QWidget& window = shown.window();
    // The desktop's own colours are its own affair. A window that chose its
    // colours answers for all of them, disabled text included; a control
    // that chose its own, in a window that did not, for its main text.
    const bool ownColours = window.testAttribute(Qt::WA_SetPalette);

    QStringList unreadable;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
      if (!control->isVisible()) continue;
      QList<TextRoles> checked = textRolesOf(control);
      if (!ownColours) {
        if (!control->testAttribute(Qt::WA_SetPalette) || checked.isEmpty()) continue;
        checked = {checked.first()};
      }
      const QPalette& p = control->palette();
      for (const TextRoles& roles : checked) {
        const auto check = [&](QPalette::ColorGroup group, double least) {
          const QColor text = p.color(group, roles.text);
          const QColor ground = p.color(group, roles.ground);
          const double ratio = contrast(text, ground);
          if (ratio >= least) return;
          unreadable.append(
              QStringLiteral("%1, %2 %3: %4")
                  .arg(control->objectName(),
                       QLatin1String(QMetaEnum::fromType<QPalette::ColorGroup>().valueToKey(group)),
                       QLatin1String(
                           QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(roles.text)),
                       colourPair(text, ground, ratio)));
        };
        if (control->isEnabled()) {
          check(QPalette::Active, kReadable);
          check(QPalette::Inactive, kReadable);
        }
        if (ownColours) check(QPalette::Disabled, kReadableDisabled);
      }
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
  }

  // The pop-ups of the windows with black labels, which are windows of
  // their own: the lists of the pop-up menus and the name field's context
  // menu. Each is drawn on the window's light ground, its text readable.
  void popUpsTakeTheirWindowsColours_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("control");
    QTest::addColumn<std::optional<QPalette>>("desktop");
    struct PopUp {
      const char* name;
      Opener open;
      const char* control;
    };
    const PopUp popUps[] = {
        {"preferences' menu", []() -> QWidget& { return PrefWindow::instance(); },
         "ThrottlePopUpMenu"},
        {"high scores' menu", []() -> QWidget& { return HighScoreWindow::instance(); },
         "PaddleTypeMenu"},
        {"name field's menu", []() -> QWidget& { return GetHighNameWindow::instance(); },
         "NameText"},
    };
    for (const PopUp& popUp : popUps) {
      QTest::addRow("%s, default palette", popUp.name)
          << popUp.open << QString::fromLatin1(popUp.control) << std::optional<QPalette>();
      QTest::addRow("%s, dark palette", popUp.name)
          << popUp.open << QString::fromLatin1(popUp.control)
          << std::optional<QPalette>(darkDesktopPalette());
    }
  }
  void popUpsTakeTheirWindowsColours() {
    QFETCH(Opener, open);
    QFETCH(QString, control);
    QFETCH(std::optional<QPalette>, desktop);
    ShownWindow shown(open, desktop);
    QWidget& window = shown.window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* owner = window.findChild<QWidget*>(control);
    QVERIFY(owner);

    QPointer<QWidget> popUp;
    if (auto* menu = qobject_cast<QComboBox*>(owner)) {
      menu->showPopup();
      popUp = menu->view()->window();
    } else {
      // A name, so that the menu has a command to offer.
      qobject_cast<QLineEdit*>(owner)->setText(QStringLiteral("A. Player"));
      QContextMenuEvent click(QContextMenuEvent::Mouse, owner->rect().center(),
                              owner->mapToGlobal(owner->rect().center()));
      QApplication::sendEvent(owner, &click);
      popUp = QApplication::activePopupWidget();
    }
    QVERIFY(popUp && popUp != &window && popUp->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popUp));
    const QImage picture = popUp->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    popUp->close();

    const std::optional<DrawnText> text = drawnText(picture, picture.rect());
    QVERIFY2(text, "no text drawn");
    QVERIFY2(contrast(text->ground, Qt::black) >= kReadable,
             qPrintable(QStringLiteral("a dark ground: ") + text->ground.name()));
    QVERIFY2(text->contrast >= kReadable,
             qPrintable(colourPair(text->ink, text->ground, text->contrast)));
  }
};

PELLORIA_TEST_MAIN_WITH_APP(ReadableTextTest, PelloriaPro)
#include "test_readable_text.moc"
