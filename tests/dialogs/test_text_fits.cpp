// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Every text of the secondary windows shows whole in its control at the
// default font: captions, labels, pop-up rows and list cells.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "app/zt_mod.h"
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

// The cut texts found, each as "control: text (needs N px of M)"; a width
// unless the text has several lines.
class CutTexts {
 public:
  void check(const QWidget* control, const QString& text, int needed, int room) {
    if (needed <= room) return;
    cut_.append(QStringLiteral("%1: \"%2\" (needs %3 px of %4)")
                    .arg(control->objectName(), text)
                    .arg(needed)
                    .arg(room));
  }
  void checkAdvance(const QWidget* control, const QString& text, const QFont& font, int room) {
    check(control, text, QFontMetrics(font).horizontalAdvance(text), room);
  }
  QStringList cut_;
};

// The part of a cell inside the list's visible width.
int visibleWidth(const QAbstractItemView* view, const QModelIndex& index) {
  const QRect cell = view->visualRect(index);
  return std::min(cell.right(), view->viewport()->width() - 1) - std::max(cell.left(), 0) + 1;
}

// The width the list's delegate asks for a cell, margins included.
int cellWidthNeeded(const QAbstractItemView* view, const QModelIndex& index) {
  QStyleOptionViewItem option;
  option.initFrom(view);
  option.rect = view->visualRect(index);
  option.font = view->font();
  option.fontMetrics = QFontMetrics(view->font());
  return view->itemDelegateForIndex(index)->sizeHint(option, index).width();
}

void checkButton(CutTexts& cut, const QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const auto* push = qobject_cast<const QPushButton*>(button);
  if (push && push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  if (push && push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  const QStyle::SubElement contents =
      push ? QStyle::SE_PushButtonContents : QStyle::SE_CheckBoxContents;
  const QRect room = button->style()->subElementRect(contents, &option, button);
  cut.checkAdvance(button, button->text(), button->font(), room.width());
}

void checkLabel(CutTexts& cut, const QLabel* label) {
  const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                    -label->margin(), -label->margin());
  const QFontMetrics metrics(label->font());
  if (label->wordWrap()) {
    cut.check(label, label->text(), label->heightForWidth(label->width()), label->height());
    return;
  }
  const QStringList lines = label->text().split(QLatin1Char('\n'));
  for (const QString& line : lines) cut.checkAdvance(label, line, label->font(), room.width());
  cut.check(label, label->text(), int(lines.size()) * metrics.lineSpacing(), room.height());
}

void checkPopUp(CutTexts& cut, const QComboBox* menu) {
  QStyleOptionComboBox option;
  option.initFrom(menu);
  option.editable = menu->isEditable();
  option.frame = menu->hasFrame();
  // The style draws the shown row one pixel inside its field on each side.
  const QRect room =
      menu->style()
          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, menu)
          .adjusted(1, 0, -1, 0);
  for (int i = 0; i < menu->count(); ++i) {
    cut.checkAdvance(menu, menu->itemText(i), menu->font(), room.width());
  }
}

void checkList(CutTexts& cut, const QAbstractItemView* view) {
  const QAbstractItemModel* model = view->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    for (int column = 0; column < model->columnCount(); ++column) {
      const QModelIndex index = model->index(row, column);
      cut.check(view, index.data().toString(), cellWidthNeeded(view, index),
                visibleWidth(view, index));
    }
  }
  const auto* tree = qobject_cast<const QTreeView*>(view);
  if (!tree || tree->isHeaderHidden()) return;
  const QHeaderView* header = tree->header();
  for (int column = 0; column < model->columnCount(); ++column) {
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = column;
    option.text = model->headerData(column, Qt::Horizontal).toString();
    const QSize needed =
        header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    cut.check(header, option.text, needed.width(), header->sectionSize(column));
  }
}

// Every cut text of a window's buttons, check boxes, labels, pop-up menus
// and lists. Text fields and the help text scroll, so they are not looked at.
QStringList cutTextsOf(const QWidget& window) {
  CutTexts cut;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisible()) continue;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
      checkButton(cut, button);
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
      checkLabel(cut, label);
    } else if (const auto* menu = qobject_cast<const QComboBox*>(control)) {
      checkPopUp(cut, menu);
    } else if (const auto* list = qobject_cast<const QAbstractItemView*>(control)) {
      if (qobject_cast<const QListView*>(list) || qobject_cast<const QTreeView*>(list)) {
        checkList(cut, list);
      }
    }
  }
  return cut.cut_;
}

// A full table of the longest entries a player makes: nine-digit scores,
// fifteen capitals, and every speed and size name.
void storeLongestHighScores() {
  for (std::int32_t rank = 0; rank < 10; ++rank) {
    ZTMod::ps.highscore.Set(rank, 999999999 - rank);
    ZTMod::ps.highname.Set(rank, QStringLiteral("ABCDEFGHIJKLMNO"));
    ZTMod::ps.highspeedchoice.Set(rank, rank % 5);
    ZTMod::ps.highpaddlechoice.Set(rank, (rank + 1) % 5);
    ZTMod::ps.highballchoice.Set(rank, (rank + 2) % 5);
  }
}

}  // namespace

Q_DECLARE_METATYPE(Opener)

class TextFitsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { pelloria::test::closeTopLevelDialogs(); }

  void everyTextShowsWhole_data() {
    QTest::addColumn<Opener>("open");
    QTest::newRow("about") << Opener([]() -> QWidget& { return AboutWindow::instance(); });
    QTest::newRow("help") << Opener([]() -> QWidget& { return HelpWindow::instance(); });
    QTest::newRow("preferences") << Opener([]() -> QWidget& { return PrefWindow::instance(); });
    QTest::newRow("colour") << Opener([]() -> QWidget& { return ColorWindow::instance(); });
    // The default phrases, a scroll bar beside them.
    QTest::newRow("winning phrases") << Opener([]() -> QWidget& {
      PhraseEditor& w = GoodOnesWindow::instance();
      QTest::mouseClick(w.RestoreButton(), Qt::LeftButton);
      return w;
    });
    QTest::newRow("losing phrases") << Opener([]() -> QWidget& {
      PhraseEditor& w = BadOnesWindow::instance();
      QTest::mouseClick(w.RestoreButton(), Qt::LeftButton);
      return w;
    });
    QTest::newRow("high scores") << Opener([]() -> QWidget& {
      storeLongestHighScores();
      return HighScoreWindow::instance();
    });
    QTest::newRow("name") << Opener([]() -> QWidget& { return GetHighNameWindow::instance(); });
  }
  void everyTextShowsWhole() {
    QFETCH(Opener, open);
    GameFixture f;
    f.window();
    // Shown and closed here rather than run modally.
    pelloria::test::ScriptedModals scripted;
    QWidget& window = open();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList cut = cutTextsOf(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
  }
};

PELLORIA_TEST_MAIN_WITH_APP(TextFitsTest, PelloriaPro)
#include "test_text_fits.moc"
