// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Every text of the secondary windows shows whole in its control, at the
// default font and at larger desktop fonts: captions, labels, pop-up rows
// and list cells. At the default font every window keeps its designed size;
// at a larger one it grows, and its controls stay inside it.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/zt_mod.h"
#include "dialogs/dialog_test_support.h"
#include "platform/caption_room.h"
#include "support/faces.h"
#include "support/game_fixture.h"
#include "support/test_main.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/color_window.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/high_score_window.h"
#include "ui/dialogs/list_box.h"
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
  // One line of text down a control's room.
  void checkLineHeight(const QWidget* control, const QString& text, const QFont& font, int room) {
    check(control, text + QStringLiteral(" (height)"), QFontMetrics(font).height(), room);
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
  cut.checkLineHeight(button, button->text(), button->font(), room.height());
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
  cut.checkLineHeight(menu, menu->currentText(), menu->font(), room.height());
}

// A field scrolls its text sideways but shows one whole line down.
void checkField(CutTexts& cut, const QLineEdit* field) {
  QStyleOptionFrame option;
  option.initFrom(field);
  option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
  const QRect contents =
      field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
  // A pixel above and below the line is the field's own.
  cut.checkLineHeight(field, field->text(), field->font(), contents.height() - 2);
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

// Every cut text of a window's buttons, check boxes, labels, pop-up menus,
// text fields (their height: they scroll sideways) and lists. The help text
// scrolls, so it is not looked at.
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
    } else if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
      // A pop-up menu's own field is looked at with the menu.
      if (!qobject_cast<const QComboBox*>(field->parentWidget())) checkField(cut, field);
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

// A phrase editor showing the default phrases, a scroll bar beside them.
template <typename Editor>
QWidget& withDefaultPhrases() {
  PhraseEditor& w = Editor::instance();
  QTest::mouseClick(w.RestoreButton(), Qt::LeftButton);
  return w;
}

// A window of 200 x 100 pixels with one control made too small for its
// caption, so that this control alone decides how much the window grows:
// fitted to the font, or else built with every place already grown by
// `scale` and left unfitted.
class OneControlWindow : public dialogs::DialogWindow {
 public:
  explicit OneControlWindow(const QString& kind, double scale = 0) : DialogWindow(Kind::Modeless) {
    const auto at = [scale](const QRect& designed) {
      return scale > 0 ? platform::grownRect(designed, scale) : designed;
    };
    setFixedSize(at({0, 0, 200, 100}).size());
    if (kind == "push button") {
      make(button_, at({10, 10, 80, 20}))->setText(QStringLiteral("Restore Defaults"));
    } else if (kind == "pop-up menu") {
      QComboBox* menu = make(menu_, at({10, 10, 60, 20}));
      menu->addItems({QStringLiteral("Short"), QStringLiteral("A longer row")});
    } else if (kind == "pop-up menu's line") {
      // Short rows in a font whose line is taller than the menu.
      QComboBox* menu = make(menu_, at({10, 10, 150, 20}));
      menu->addItems({QStringLiteral("Fast"), QStringLiteral("Slow")});
      QFont font = menu->font();
      font.setPointSize(18);
      menu->setFont(font);
    } else if (kind == "check box") {
      make(box_, at({10, 10, 60, 20}))->setText(QStringLiteral("MultiColor Pelloria"));
    } else if (kind == "text field") {
      make(field_, at({10, 10, 150, 12}))->setText(QStringLiteral("A name"));
    } else if (kind == "label lines") {
      make(label_, at({10, 10, 150, 30}))->setText(QStringLiteral("One\nTwo\nThree"));
    } else if (kind == "wrapped label") {
      QLabel* label = make(label_, at({10, 10, 100, 20}));
      label->setWordWrap(true);
      label->setText(QStringLiteral("A caption of several words, wrapped."));
    } else if (kind == "list rows") {
      // More rows than it shows: its scroll bar takes room from them.
      QStringList rows;
      for (int i = 0; i < 20; ++i) rows.append(QStringLiteral("Hidden Feature %1").arg(i));
      make(list_, at({10, 10, 60, 80}))->addItems(rows);
    } else if (kind == "list headings") {
      QTreeWidget* table = make(table_, at({10, 10, 60, 80}));
      table->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Paddle")});
      table->header()->setStretchLastSection(false);
      table->header()->setMinimumSectionSize(0);
      // Two columns of 28 pixels, sharing a grown list's width as they share
      // the designed one.
      const int frame = 2 * table->frameWidth();
      const double across = double(table->width() - frame) / double(60 - frame);
      table->header()->resizeSection(0, qRound(28 * across));
      table->header()->resizeSection(1, qRound(56 * across) - qRound(28 * across));
    } else if (kind == "canvas beside a button") {
      make(canvas_, at({10, 10, 82, 82}));
      make(button_, at({100, 10, 80, 20}))->setText(QStringLiteral("Restore Defaults"));
    }
    if (scale == 0) fitToFont();
  }

 private:
  dialogs::ControlRef<QPushButton> button_{"Button"};
  dialogs::ControlRef<QComboBox> menu_{"Menu"};
  dialogs::ControlRef<QCheckBox> box_{"Box"};
  dialogs::ControlRef<QLineEdit> field_{"Field"};
  dialogs::ControlRef<QLabel> label_{"Label"};
  dialogs::ControlRef<dialogs::ListBox> list_{"List"};
  dialogs::ControlRef<QTreeWidget> table_{"Table"};
  dialogs::ControlRef<platform::Canvas> canvas_{"Canvas"};
};

// Sets the application's font: that face at that size.
void setApplicationFace(const QString& face, int points) {
  QFont font = QApplication::font();
  font.setFamily(face);
  font.setPointSize(points);
  QApplication::setFont(font);
}

}  // namespace

Q_DECLARE_METATYPE(Opener)

class TextFitsTest : public QObject {
  Q_OBJECT

  QFont defaultFont_;

 private slots:
  void initTestCase() { defaultFont_ = QApplication::font(); }
  void cleanup() {
    pelloria::test::closeTopLevelDialogs();
    QApplication::setFont(defaultFont_);
  }

  // Every window at the default size of the default face (9 points, about
  // 12 pixels, which the windows' sizes were drawn for) and at larger sizes
  // a desktop may set, with the size it was drawn at.
  void everyTextShowsWhole_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("face");
    struct Window {
      const char* name;
      QSize designed;
      Opener open;
    };
    const Window windows[] = {
        {"about", {600, 420}, []() -> QWidget& { return AboutWindow::instance(); }},
        {"help", {794, 547}, []() -> QWidget& { return HelpWindow::instance(); }},
        {"preferences", {460, 220}, []() -> QWidget& { return PrefWindow::instance(); }},
        {"colour", {400, 289}, []() -> QWidget& { return ColorWindow::instance(); }},
        {"winning phrases", {600, 400}, &withDefaultPhrases<GoodOnesWindow>},
        {"losing phrases", {600, 400}, &withDefaultPhrases<BadOnesWindow>},
        {"high scores",
         {660, 480},
         []() -> QWidget& {
           storeLongestHighScores();
           return HighScoreWindow::instance();
         }},
        {"name", {450, 200}, []() -> QWidget& { return GetHighNameWindow::instance(); }},
    };
    // The face the sizes were drawn for, then the host's default face, which
    // may rightly grow a window at 9 points too.
    for (const Window& window : windows) {
      for (int points : {9, 11, 14, 18}) {
        QTest::addRow("%s, %d pt", window.name, points)
            << window.open << window.designed << points << pelloria::test::designedFace();
      }
      for (int points : {9, 14}) {
        QTest::addRow("%s, %d pt, host face", window.name, points)
            << window.open << window.designed << points << QString();
      }
    }
  }
  // Each kind of control grows its window by itself when it must, and by
  // the least factor that shows its caption whole: at a hundredth less, the
  // caption is cut. In the face the sizes were drawn for and in another,
  // both loaded here, whatever the host's default.
  void eachKindOfControlGrowsItsWindow_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("face");
    const QString faces[] = {pelloria::test::designedFace(), pelloria::test::otherFace()};
    for (const char* kind :
         {"push button", "pop-up menu", "pop-up menu's line", "check box", "text field",
          "label lines", "wrapped label", "list rows", "list headings", "canvas beside a button"}) {
      QTest::addRow("%s", kind) << QString::fromLatin1(kind) << faces[0];
      QTest::addRow("%s, other face", kind) << QString::fromLatin1(kind) << faces[1];
    }
  }
  void eachKindOfControlGrowsItsWindow() {
    QFETCH(QString, kind);
    QFETCH(QString, face);
    if (face.isEmpty()) QSKIP("the face's font file is missing");
    setApplicationFace(face, 9);
    OneControlWindow window(kind);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList cut = cutTextsOf(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    QVERIFY(window.width() > 200 && window.height() > 100);

    // The factor the window grew by, to within half a hundredth.
    const double factor = window.width() / 200.0;
    OneControlWindow smaller(kind, factor - 0.01);
    smaller.show();
    QVERIFY(QTest::qWaitForWindowExposed(&smaller));
    QVERIFY2(!cutTextsOf(smaller).isEmpty(),
             qPrintable(QStringLiteral("grown by %1, but nothing is cut at %2")
                            .arg(factor)
                            .arg(factor - 0.01)));
  }

  // A canvas keeps its designed size in a grown window, centred on the
  // centre of its grown place, so that a picture drawn at its own size is
  // neither stretched nor left in a corner.
  void aCanvasKeepsItsSizeCentredInItsGrownPlace_data() { pelloria::test::faceRows(); }
  void aCanvasKeepsItsSizeCentredInItsGrownPlace() {
    QFETCH(QString, face);
    if (face.isEmpty()) QSKIP("the face's font file is missing");
    setApplicationFace(face, 9);
    OneControlWindow window(QStringLiteral("canvas beside a button"));
    const double factor = window.width() / 200.0;
    QVERIFY2(factor > 1.2, qPrintable(QString::number(factor)));
    const auto* canvas = window.findChild<platform::Canvas*>(QStringLiteral("Canvas"));
    QVERIFY(canvas);
    QCOMPARE(canvas->size(), QSize(82, 82));
    // Designed at (10, 10), 82 pixels square: its centre is at (51, 51).
    const QPointF centre = QRectF(canvas->geometry()).center();
    QVERIFY2(std::abs(centre.x() - 51 * factor) <= 1 && std::abs(centre.y() - 51 * factor) <= 1,
             qPrintable(QStringLiteral("centred at (%1, %2), not (%3, %3)")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(51 * factor)));
  }

  void everyTextShowsWhole() {
    QFETCH(Opener, open);
    QFETCH(QSize, designed);
    QFETCH(int, points);
    QFETCH(QString, face);
    QFont font = QApplication::font();
    if (!face.isEmpty()) font.setFamily(face);
    font.setPointSize(points);
    QApplication::setFont(font);
    GameFixture f;
    f.window();
    // Shown and closed here rather than run modally.
    pelloria::test::ScriptedModals scripted;
    QWidget& window = open();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList cut = cutTextsOf(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

    if (points == 9 && face == pelloria::test::designedFace()) {
      QCOMPARE(window.size(), designed);
    } else {
      QVERIFY(window.width() >= designed.width() && window.height() >= designed.height());
    }
    QStringList outside;
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->isVisible() && !window.rect().contains(control->geometry())) {
        outside.append(control->objectName());
      }
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
  }
};

PELLORIA_TEST_MAIN_WITH_APP(TextFitsTest, PelloriaPro)
#include "test_text_fits.moc"
