// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/caption_room.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {

namespace {

// The largest growth looked for: a caption that needs more is given this.
constexpr double kMostGrowth = 16.0;

// Fills a style option as the button would paint at that size, default features included, and asks
// the style for its contents rect (the check box one when it is no push button); the caption fits
// when its one line of text fits that rect in width and font height.
bool buttonFits(const QAbstractButton& button, QSize size) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = QRect(QPoint(0, 0), size);
  option.text = button.text();
  const auto* push = qobject_cast<const QPushButton*>(&button);
  if (push && push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  if (push && push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  const QStyle::SubElement contents =
      push ? QStyle::SE_PushButtonContents : QStyle::SE_CheckBoxContents;
  const QRect room = button.style()->subElementRect(contents, &option, &button);
  const QFontMetrics metrics(button.font());
  return metrics.horizontalAdvance(button.text()) <= room.width() &&
         metrics.height() <= room.height();
}

// A wrapped label leaves the test to heightForWidth. Otherwise the margins come off both sides,
// every line split at '\n' must fit the width, and the lines stacked at lineSpacing must fit the
// height: three lines at a spacing of 16 need 48 pixels inside.
bool labelFits(const QLabel& label, QSize size) {
  if (label.wordWrap()) return label.heightForWidth(size.width()) <= size.height();
  const QMargins frame = label.contentsMargins();
  const int margin = label.margin();
  const int width = size.width() - frame.left() - frame.right() - 2 * margin;
  const int height = size.height() - frame.top() - frame.bottom() - 2 * margin;
  const QFontMetrics metrics(label.font());
  const QStringList lines = label.text().split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    if (metrics.horizontalAdvance(line) > width) return false;
  }
  return int(lines.size()) * metrics.lineSpacing() <= height;
}

// Every item is tested, not only the shown one, so any choice fits; a menu with no items needs
// only room for the font's height.
bool popUpFits(const QComboBox& menu, QSize size) {
  QStyleOptionComboBox option;
  option.initFrom(&menu);
  option.rect = QRect(QPoint(0, 0), size);
  option.editable = menu.isEditable();
  option.frame = menu.hasFrame();
  // The shown row is drawn one pixel inside the field on each side.
  const QRect room =
      menu.style()
          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &menu)
          .adjusted(1, 0, -1, 0);
  const QFontMetrics metrics(menu.font());
  if (metrics.height() > room.height()) return false;
  for (int i = 0; i < menu.count(); ++i) {
    if (metrics.horizontalAdvance(menu.itemText(i)) > room.width()) return false;
  }
  return true;
}

// Only the height is tested: the font's height against the contents rect less the text margins.
bool fieldFits(const QLineEdit& field, QSize size) {
  QStyleOptionFrame option;
  option.initFrom(&field);
  option.rect = QRect(QPoint(0, 0), size);
  option.lineWidth = field.hasFrame()
                         ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
  const QRect contents =
      field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
  const QMargins text = field.textMargins();
  // The field keeps one pixel above and below its line.
  const int room = contents.height() - text.top() - text.bottom() - 2;
  return QFontMetrics(field.font()).height() <= room;
}

// The headings of a list with columns; the columns share the list's width
// as they do at its designed size.
bool headingsFit(const QTreeView& list, QSize designed, QSize size) {
  const QHeaderView* header = list.header();
  // A hidden header or a list without a model counts as fitting.
  if (list.isHeaderHidden() || !list.model()) return true;
  const int frame = 2 * list.frameWidth();
  // The ratio of the inner widths: a frame of 1 on each side, a designed width of 202 and a size
  // of 302 give 300 / 200 = 1.5.
  const double across = double(size.width() - frame) / double(designed.width() - frame);
  const QList<int> widths = grownColumnWidths(*header, across);
  for (int column = 0; column < widths.size(); ++column) {
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = column;
    option.text = list.model()->headerData(column, Qt::Horizontal).toString();
    const QSize needed =
        header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    // Each heading's width from the style is set against the width its column would get at that
    // size.
    if (needed.width() > widths[column]) return false;
  }
  return true;
}

// The rows of a one-column list beside the vertical scroll bar it may show.
bool rowsFit(const QAbstractItemView& list, QSize size) {
  const QAbstractItemModel* model = list.model();
  if (!model) return true;
  // The inner width, less the scroll bar's extent unless the policy keeps it always off, so a bar
  // shown only as needed is counted as shown.
  int room = size.width() - 2 * list.frameWidth();
  if (list.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
    room -=
        list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list.verticalScrollBar());
  }
  QStyleOptionViewItem option;
  option.initFrom(&list);
  option.font = list.font();
  option.fontMetrics = QFontMetrics(list.font());
  for (int row = 0; row < model->rowCount(); ++row) {
    const QModelIndex index = model->index(row, 0);
    // Each row's delegate width for column 0 must fit that room.
    if (list.itemDelegateForIndex(index)->sizeHint(option, index).width() > room) return false;
  }
  return true;
}

// Whether the control's caption shows whole at that size; nullptr for a
// control without a caption to fit.
std::function<bool(QSize)> captionTest(const QWidget& control, QSize designed, ListRows rows) {
  // Among buttons only push buttons and check boxes get a test. Tree views come before the general
  // item view they derive from, so they test headings, not rows.
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    if (qobject_cast<const QPushButton*>(button) || qobject_cast<const QCheckBox*>(button)) {
      return [button](QSize s) { return buttonFits(*button, s); };
    }
    return nullptr;
  }
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    return [label](QSize s) { return labelFits(*label, s); };
  }
  if (const auto* menu = qobject_cast<const QComboBox*>(&control)) {
    return [menu](QSize s) { return popUpFits(*menu, s); };
  }
  if (const auto* field = qobject_cast<const QLineEdit*>(&control)) {
    return [field](QSize s) { return fieldFits(*field, s); };
  }
  if (const auto* tree = qobject_cast<const QTreeView*>(&control)) {
    return [tree, designed](QSize s) { return headingsFit(*tree, designed, s); };
  }
  if (const auto* list = qobject_cast<const QAbstractItemView*>(&control)) {
    // Lists marked PlayerText get no test.
    if (rows == ListRows::PlayerText) return nullptr;
    return [list](QSize s) { return rowsFit(*list, s); };
  }
  return nullptr;
}

}  // namespace

// Scales the running right edges, rounds each and takes the differences, so rounding never piles
// up and the widths add to the rounded total: sections 33, 33 and 34 at 1.5 give edges 50, 99 and
// 150, so widths 50, 49 and 51.
QList<int> grownColumnWidths(const QHeaderView& header, double across) {
  QList<int> widths;
  int edge = 0;
  int grownEdge = 0;
  for (int column = 0; column < header.count(); ++column) {
    edge += header.sectionSize(column);
    const int end = int(std::lround(edge * across));
    widths.append(end - grownEdge);
    grownEdge = end;
  }
  return widths;
}

QRect grownRect(const QRect& rect, double factor) {
  // The small allowance keeps an exact product from rounding up a pixel.
  const auto up = [factor](int length) { return int(std::ceil(length * factor - 1e-9)); };
  return QRect(int(std::lround(rect.x() * factor)), int(std::lround(rect.y() * factor)),
               up(rect.width()), up(rect.height()));
}

// Returns the least factor on the designed size at which the caption test passes; 1.0 when the
// control has no test or already fits.
double growthForCaption(const QWidget& control, QSize designed, ListRows rows) {
  const std::function<bool(QSize)> fits = captionTest(control, designed, rows);
  const auto fitsGrown = [&](double factor) {
    return fits(grownRect(QRect(QPoint(0, 0), designed), factor).size());
  };
  if (!fits || fitsGrown(1.0)) return 1.0;
  // Each test holds from some factor on: find the least within a thousandth.
  double low = 1.0;
  double high = 2.0;
  // Doubling brackets the factor: 2, 4 and 8 are tried in turn, and a failure at 8 gives 16
  // without testing it.
  while (!fitsGrown(high)) {
    low = high;
    high *= 2;
    if (high >= kMostGrowth) return kMostGrowth;
  }
  // The bisection keeps high a factor that fits and low one that does not, so the result never
  // falls below the fit; from the bracket 1 to 2, ten halvings get within a thousandth.
  while (high - low > 0.001) {
    const double middle = (low + high) / 2;
    (fitsGrown(middle) ? high : low) = middle;
  }
  return high;
}

}  // namespace platform
