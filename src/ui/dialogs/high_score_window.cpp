// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "ui/dialogs/high_score_window.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <array>

#include "app/zt_mod.h"
#include "game/game_kind_slots.h"
#include "game/high_scores.h"
#include "media/pictures.h"
#include "platform/application.h"
#include "ui/main/window1.h"

namespace {

constexpr int kColumns = 6;
// Column widths in percent of the list's width. A nine-digit score in bold
// 16-pixel digits needs 18 %; the rank column, which holds at most "10",
// gives up the 3 % that the score column takes beyond the others' 15 %.
constexpr std::array<int, kColumns> kColumnPercent = {7, 30, 18, 15, 15, 15};
constexpr int kRowHeight = 24;

// Names of the codes stored with an entry; 0: changed during that game.
constexpr std::array<const char*, 5> kSpeedNames = {"???", "Slower", "Slow", "Fast", "Faster"};
constexpr std::array<const char*, 5> kSizeNames = {"???", "Tiny", "Small", "Large", "Huge"};

QString codeName(const std::array<const char*, 5>& names, std::int32_t code) {
  // The record is validated to 0..4 when read; anything else shows nothing.
  if (code < 0 || code >= static_cast<std::int32_t>(names.size())) return {};
  return QString::fromLatin1(names[static_cast<std::size_t>(code)]);
}

// Rows of a fixed height with grid lines between rows and between columns.
class GridDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(QColor(0xC0, 0xC0, 0xC0));
    const QRect r = option.rect;
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->restore();
  }
};

// The game kind the window opens with: after a new entry the kind of the
// game that ended with it (a new game chosen meanwhile may be of another),
// otherwise the kind of the game in the main window; with no main window
// open, the first kind.
std::int64_t kindShownFirst(const Window1* main) {
  if (!main) return game::kOnePaddleSlot;
  return main->HiliteTheHighScoreFlag ? main->TheMostRecentHighSlot : main->optionnum;
}

// The game-kind slot shown for a row of the pop-up menu.
std::int64_t slotOfRow(int row) {
  return row == 0 ? 0 : row == 1 ? 1 : 2;
}

}  // namespace

HighScoreWindow::HighScoreWindow() : DialogWindow(Kind::Modal) {
  Layout();
  CreateControls();
  // Open handlers in creation order: the pop-up's before the list's.
  PaddleTypeMenu_Open();
  ScoreList_Open();
}

void HighScoreWindow::ShowModal() {
  dialogs::showModally(*this);
}

void HighScoreWindow::Layout() {
  setWindowTitle(QStringLiteral("Pelloria Pro High Scores"));
  // A close button, no minimise or maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(660, 480);
  setModal(true);
}

void HighScoreWindow::CreateControls() {
  CreateControls0();
}

void HighScoreWindow::CreateControls0() {
  using platform::Canvas;
  using platform::Graphics;

  Canvas* left = make(canvas1_, {20, 14, 64, 64});
  left->setFocusPolicy(Qt::NoFocus);
  left->onPaint = [this](Canvas& c, Graphics& g) { Canvas1_Paint(c, g); };

  Canvas* right = make(canvas2_, {576, 14, 64, 64});
  right->setFocusPolicy(Qt::NoFocus);
  right->onPaint = [this](Canvas& c, Graphics& g) { Canvas2_Paint(c, g); };

  // Default (Return) and, through the dialog's Escape, cancel.
  QPushButton* ok = makeButton(pushButton1_, {576, 440, 64, 20}, QStringLiteral("OK"), true);
  platform::connectHandler(ok, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

  makeBlackLabel(staticText1_, {20, 380, 152, 20}, QStringLiteral("Show High Scores for:"));

  QComboBox* kinds = make(paddleTypeMenu_, {184, 378, 148, 20});
  kinds->addItems({QStringLiteral("1-Paddle Games"), QStringLiteral("2-Paddle Games"),
                   QStringLiteral("4-Paddle Games")});
  kinds->setCurrentIndex(0);
  platform::connectHandler(kinds, &QComboBox::currentIndexChanged, this,
                           [this] { PaddleTypeMenu_Change(); });

  Canvas* banner = make(canvas3_, {126, 32, 408, 29});
  banner->setFocusPolicy(Qt::NoFocus);
  banner->onPaint = [this](Canvas& c, Graphics& g) { Canvas3_Paint(c, g); };

  QTreeWidget* list = make(scoreList_, {20, 90, 620, 277});
  list->setColumnCount(kColumns);
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  list->setSortingEnabled(false);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setDragEnabled(false);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setItemDelegate(new GridDelegate(list));
  // 16 pixels: the table's sizes count a point as one pixel.
  QFont font = list->font();
  font.setBold(true);
  font.setPixelSize(16);
  list->setFont(font);
  QHeaderView* header = list->header();
  header->setSectionsMovable(false);
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::Fixed);
  // Only the percentages size the columns. Qt's default minimum is the
  // font's widest glyph and margins (49 pixels in a face such as Noto Sans),
  // which would widen the rank column and push the last one past the edge.
  header->setMinimumSectionSize(0);
  // Columns end at whole-pixel edges of the running percentages, so that
  // rounding is spread over the columns.
  const int width = list->width() - 2 * list->frameWidth();
  int percent = 0;
  int edge = 0;
  for (int column = 0; column < kColumns; ++column) {
    percent += kColumnPercent[column];
    const int columnEnd = width * percent / 100;
    header->resizeSection(column, columnEnd - edge);
    edge = columnEnd;
  }

  QPushButton* clear = makeButton(clearButton_, {395, 379, 80, 20}, QStringLiteral("Clear..."));
  platform::connectHandler(clear, &QPushButton::clicked, this, [this] { ClearButton_Action(); });

  // Keyboard order: OK, the list, the pop-up, Clear.
  setTabOrder(ok, list);
  setTabOrder(list, kinds);
  setTabOrder(kinds, clear);
  keyboardStartsOn(ok);
}

// Both icons show the kind of game whose table is shown.
void HighScoreWindow::Canvas1_Paint(platform::Canvas&, platform::Graphics& g) {
  paintGameKindIcon(g, PaddleTypeMenu()->currentIndex());
}

void HighScoreWindow::Canvas2_Paint(platform::Canvas&, platform::Graphics& g) {
  paintGameKindIcon(g, PaddleTypeMenu()->currentIndex());
}

void HighScoreWindow::Canvas3_Paint(platform::Canvas&, platform::Graphics& g) {
  g.drawPicture(media::ZTHOFS(), 0, 0);
}

void HighScoreWindow::PushButton1_Action() {
  accept();
}

void HighScoreWindow::PaddleTypeMenu_Open() {
  ListReadyFlag = false;
  PaddleTypeMenu()->setCurrentIndex(static_cast<int>(kindShownFirst(Window1::openInstance())));
  Canvas1()->refresh();
  Canvas2()->refresh();
}

void HighScoreWindow::PaddleTypeMenu_Change() {
  fillthehighscorelist(PaddleTypeMenu()->currentIndex());
  Canvas1()->refresh();
  Canvas2()->refresh();
}

void HighScoreWindow::ScoreList_Open() {
  QTreeWidget* list = ScoreList();
  list->header()->setSectionsClickable(false);
  list->setHeaderHidden(false);
  list->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Name"), QStringLiteral("Score"),
                         QStringLiteral("Speed"), QStringLiteral("Paddle"),
                         QStringLiteral("Ball")});
  for (int row = 0; row < game::kRanksPerKind; ++row) new QTreeWidgetItem(list);
  ListReadyFlag = true;

  const Window1* main = Window1::openInstance();
  const std::int64_t kind = kindShownFirst(main);
  fillthehighscorelist(kind);

  // After a new entry, its row: the first match from rank 10 up, so that of
  // two equal entries the newer (lower) one is chosen. Otherwise rank 1.
  int selected = 0;
  if (main && main->HiliteTheHighScoreFlag) {
    for (int n = game::kRanksPerKind - 1; n >= 0; --n) {
      const std::int32_t e = game::highScoreIndex(kind, n + 1);
      if (ZTMod::ps.highscore.Get(e) == main->TheMostRecentHighScore &&
          ZTMod::ps.highname.Get(e) == ZTMod::TheMostRecentHighName) {
        selected = n;
        break;
      }
    }
  }
  list->setCurrentItem(list->topLevelItem(selected));
}

void HighScoreWindow::fillthehighscorelist(std::int64_t type) {
  if (!ListReadyFlag) return;
  QTreeWidget* list = ScoreList();
  for (int rank = 1; rank <= game::kRanksPerKind; ++rank) {
    QTreeWidgetItem* row = list->topLevelItem(rank - 1);
    const std::int32_t e = game::highScoreIndex(type, rank);
    row->setText(0, QString::number(rank));
    row->setText(1, ZTMod::ps.highname.Get(e));
    const std::int32_t score = ZTMod::ps.highscore.Get(e);
    if (score != 0) {
      row->setText(2, QString::number(score));
      row->setText(3, codeName(kSpeedNames, ZTMod::ps.highspeedchoice.Get(e)));
      row->setText(4, codeName(kSizeNames, ZTMod::ps.highpaddlechoice.Get(e)));
      row->setText(5, codeName(kSizeNames, ZTMod::ps.highballchoice.Get(e)));
    } else {
      for (int column = 2; column < kColumns; ++column) row->setText(column, QString());
    }
  }
}

void HighScoreWindow::ClearButton_Action() {
  const int row = PaddleTypeMenu()->currentIndex();
  const std::int64_t slot = slotOfRow(row);
  const QString label = slot == 0   ? QStringLiteral("1-")
                        : slot == 1 ? QStringLiteral("2-")
                                    : QStringLiteral("4-");
  const QString question =
      QStringLiteral("Do you really wish to clear the High Scores associated with ") + label +
      QStringLiteral("Paddle Games?");
  // The main window asks; without it nothing is cleared.
  Window1* const main = Window1::openInstance();
  if (!main || !main->yesnocancel(question)) return;

  // In memory only: the file keeps the old entries until the record is next saved.
  game::clearHighScores(ZTMod::ps, slot);
  QTreeWidget* list = ScoreList();
  for (int rank = 1; rank <= game::kRanksPerKind; ++rank) {
    QTreeWidgetItem* item = list->topLevelItem(rank - 1);
    item->setText(0, QString::number(rank));
    for (int column = 1; column < kColumns; ++column) item->setText(column, QString());
  }
}
