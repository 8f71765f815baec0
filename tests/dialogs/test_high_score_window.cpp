// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "dialogs/dialog_test_support.h"
#include "support/game_fixture.h"
#include "support/modal_driver.h"
#include "support/test_main.h"
#include "ui/dialogs/high_score_window.h"

using pelloria::test::GameFixture;
using pelloria::test::ModalDriver;
using platform::Answer;

namespace {

struct Entry {
  std::int32_t index;
  std::int32_t score;
  QString name;
  std::int32_t speed, paddle, ball;
};

// The entry's fields live in five separate arrays of ZTMod::ps, so each is set at the same index.
// A list row reads all five from one index.
void store(const Entry& e) {
  ZTMod::ps.highscore.Set(e.index, e.score);
  ZTMod::ps.highname.Set(e.index, e.name);
  ZTMod::ps.highspeedchoice.Set(e.index, e.speed);
  ZTMod::ps.highpaddlechoice.Set(e.index, e.paddle);
  ZTMod::ps.highballchoice.Set(e.index, e.ball);
}

// Reads the six columns of one row. The row must be within the ten rows the list always holds.
QStringList rowTexts(QTreeWidget* list, int row) {
  QStringList texts;
  for (int c = 0; c < 6; ++c) texts << list->topLevelItem(row)->text(c);
  return texts;
}

// Gives -1 unless exactly one item is selected, so neither no selection nor several can pass as a
// row number.
int selectedRow(QTreeWidget* list) {
  const QList<QTreeWidgetItem*> items = list->selectedItems();
  return items.size() == 1 ? list->indexOfTopLevelItem(items.first()) : -1;
}

// One entry in each of the three blocks, so that a test can see which block is shown.
void storeOnePerKind() {
  // Indices 0, 10 and 20 are rank 1 of each block.
  store({0, 100, QStringLiteral("One"), 1, 2, 3});
  store({10, 200, QStringLiteral("Two"), 2, 3, 4});
  store({20, 400, QStringLiteral("Four"), 4, 1, 2});
}

}  // namespace

// Each test sets the game state before the first HighScoreWindow::instance() call, because the
// window reads the game kind and the entries when it is made.
class HighScoreWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void windowAndControls() {
    pelloria::test::DesignedFont designedFont;
    GameFixture f;
    f.window();
    HighScoreWindow& w = HighScoreWindow::instance();
    QCOMPARE(w.windowTitle(), QStringLiteral("Pelloria Pro High Scores"));
    // Equal size, minimum and maximum make the window fixed in size.
    QCOMPARE(w.size(), QSize(660, 480));
    QCOMPARE(w.minimumSize(), QSize(660, 480));
    QCOMPARE(w.maximumSize(), QSize(660, 480));
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));

    QCOMPARE(w.Canvas1()->geometry(), QRect(20, 14, 64, 64));
    QCOMPARE(w.Canvas2()->geometry(), QRect(576, 14, 64, 64));
    QCOMPARE(w.PushButton1()->geometry(), QRect(576, 440, 64, 20));
    QCOMPARE(w.PushButton1()->text(), QStringLiteral("OK"));
    // OK being the default button is what lets Return close the window (see closesAndIsReleased).
    QVERIFY(w.PushButton1()->isDefault());
    QCOMPARE(w.StaticText1()->geometry(), QRect(20, 380, 152, 20));
    QCOMPARE(w.StaticText1()->text(), QStringLiteral("Show High Scores for:"));
    QCOMPARE(w.PaddleTypeMenu()->geometry(), QRect(184, 378, 148, 20));
    QCOMPARE(w.PaddleTypeMenu()->count(), 3);
    QCOMPARE(w.PaddleTypeMenu()->itemText(0), QStringLiteral("1-Paddle Games"));
    QCOMPARE(w.PaddleTypeMenu()->itemText(1), QStringLiteral("2-Paddle Games"));
    QCOMPARE(w.PaddleTypeMenu()->itemText(2), QStringLiteral("4-Paddle Games"));
    QCOMPARE(w.Canvas3()->geometry(), QRect(126, 32, 408, 29));
    QCOMPARE(w.ClearButton()->geometry(), QRect(395, 379, 80, 20));
    QCOMPARE(w.ClearButton()->text(), QStringLiteral("Clear..."));
    QVERIFY(!w.ClearButton()->isDefault());

    QTreeWidget* list = w.ScoreList();
    QCOMPARE(list->geometry(), QRect(20, 90, 620, 277));
    QVERIFY(!list->isHeaderHidden());
    QVERIFY(!list->rootIsDecorated());
    QVERIFY(!list->isSortingEnabled());
    QVERIFY(!list->header()->sectionsClickable());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    // Ten rows exist even with no stored entries; empty ranks show only their number.
    QCOMPARE(list->topLevelItemCount(), 10);
    const QStringList headings = {"#", "Name", "Score", "Speed", "Paddle", "Ball"};
    for (int c = 0; c < 6; ++c) QCOMPARE(list->headerItem()->text(c), headings[c]);
    QVERIFY(w.ListReadyFlag);
    // While the window is open, instance() hands back the same object rather than a new one.
    QVERIFY(&HighScoreWindow::instance() == &w);
  }

  // In the desktop's own face, whatever it is: 7 %, 30 %, 18 % and three
  // times 15 % of the width, bold 16-pixel text in rows 24 pixels high.
  void columnsShareTheListsWidth() {
    GameFixture f;
    f.window();
    QTreeWidget* list = HighScoreWindow::instance().ScoreList();
    // The viewport's width is used, not the widget's, because the columns share the area inside
    // the frame.
    const int width = list->viewport()->width();
    const int percents[] = {7, 30, 18, 15, 15, 15};
    for (int c = 0; c < 6; ++c)
      QVERIFY(qAbs(list->header()->sectionSize(c) - width * percents[c] / 100) <= 1);
    QVERIFY(list->font().bold());
    QCOMPARE(list->font().pixelSize(), 16);
    QCOMPARE(list->visualItemRect(list->topLevelItem(0)).height(), 24);
  }

  // optionnum picks the block: 0, 1 or 2 for indices 0, 10 or 20. The expected names are the ones
  // storeOnePerKind puts at rank 1 of each block.
  void popUpRowFollowsTheGameKind_data() {
    QTest::addColumn<int>("optionnum");
    QTest::addColumn<QString>("rankOneName");
    QTest::newRow("1 paddle") << 0 << QStringLiteral("One");
    QTest::newRow("2 paddles") << 1 << QStringLiteral("Two");
    QTest::newRow("4 paddles") << 2 << QStringLiteral("Four");
  }
  void popUpRowFollowsTheGameKind() {
    QFETCH(int, optionnum);
    QFETCH(QString, rankOneName);
    GameFixture f;
    storeOnePerKind();
    // This is set before instance(), which reads it into the pop-up when the window is built.
    f.window().optionnum = optionnum;
    HighScoreWindow& w = HighScoreWindow::instance();
    QCOMPARE(w.PaddleTypeMenu()->currentIndex(), optionnum);
    QCOMPARE(w.ScoreList()->topLevelItem(0)->text(1), rankOneName);
    // With no new entry to point at, rank 1 is selected.
    QCOMPARE(selectedRow(w.ScoreList()), 0);
  }

  void rowsShowTheEntries() {
    GameFixture f;
    // Row 1 of the pop-up shows the 2-paddle block, indices 10–19, so the entries below land in
    // rows 0–3.
    f.window().optionnum = 1;
    store({10, 12345, QStringLiteral("Alice"), 1, 2, 3});
    store({11, 900, QStringLiteral("Bob"), 4, 1, 4});
    store({12, 800, QStringLiteral("Cy"), 0, 0, 0});
    // A score of 0 marks the entry as empty. Its name still shows, but the score and codes stay
    // blank even though they are non-zero.
    store({13, 0, QStringLiteral("Ghost"), 2, 2, 2});  // empty entry whatever its codes
    HighScoreWindow& w = HighScoreWindow::instance();
    QTreeWidget* list = w.ScoreList();
    using L = QStringList;
    QCOMPARE(rowTexts(list, 0), (L{"1", "Alice", "12345", "Slower", "Small", "Large"}));
    QCOMPARE(rowTexts(list, 1), (L{"2", "Bob", "900", "Faster", "Tiny", "Huge"}));
    QCOMPARE(rowTexts(list, 2), (L{"3", "Cy", "800", "???", "???", "???"}));
    QCOMPARE(rowTexts(list, 3), (L{"4", "Ghost", "", "", "", ""}));
    for (int row = 4; row < 10; ++row) {
      QCOMPARE(rowTexts(list, row), (L{QString::number(row + 1), "", "", "", "", ""}));
    }
    // The speed and size names of codes 2 and 3, not seen above.
    store({14, 50, QStringLiteral("Dee"), 2, 3, 1});
    store({15, 40, QStringLiteral("Eve"), 3, 4, 2});
    // Entries stored after the window was built appear only after a refill. Argument 1 reads
    // indices 10–19 again, which puts indices 14 and 15 in rows 4 and 5.
    w.fillthehighscorelist(1);
    QCOMPARE(rowTexts(list, 4), (L{"5", "Dee", "50", "Slow", "Large", "Tiny"}));
    QCOMPARE(rowTexts(list, 5), (L{"6", "Eve", "40", "Fast", "Huge", "Small"}));
  }

  // After a new entry, the table of the game that ended with it (a new game
  // of another kind may have been chosen since) and the first row from rank
  // 10 up whose score and name both match; rank 1 when none does. Shown not
  // for a new entry: the kind of the game in play and rank 1.
  void highlightedRow_data() {
    QTest::addColumn<bool>("hilite");
    QTest::addColumn<qint64>("recentScore");
    QTest::addColumn<QString>("recentName");
    QTest::addColumn<int>("expectedRow");
    // TheMostRecentHighSlot 2 shows indices 20–29: Ann 500, Ann 500 and Sam 300. Sam 300 matches
    // only at row 2.
    QTest::newRow("newest entry") << true << qint64(300) << QStringLiteral("Sam") << 2;
    // Ann 500 matches rows 0 and 1. Searching from rank 10 upward reaches row 1 first.
    QTest::newRow("two equal entries: the lower")
        << true << qint64(500) << QStringLiteral("Ann") << 1;
    // Score 300 matches row 2 but the name does not, so the search falls back to row 0.
    QTest::newRow("score matches, name does not")
        << true << qint64(300) << QStringLiteral("Ann") << 0;
    QTest::newRow("nothing matches") << true << qint64(999) << QStringLiteral("Sam") << 0;
    // Without the flag, optionnum 0 is shown and row 0 is selected, whatever the recent score is.
    QTest::newRow("not after a new entry") << false << qint64(300) << QStringLiteral("Sam") << 0;
  }
  void highlightedRow() {
    QFETCH(bool, hilite);
    QFETCH(qint64, recentScore);
    QFETCH(QString, recentName);
    QFETCH(int, expectedRow);
    GameFixture f;
    Window1& main = f.window();
    main.optionnum = 0;
    // This block differs from optionnum on purpose, so the test can tell which of the two picked
    // the table.
    main.TheMostRecentHighSlot = 2;
    store({20, 500, QStringLiteral("Ann"), 1, 1, 1});
    store({21, 500, QStringLiteral("Ann"), 2, 2, 2});
    store({22, 300, QStringLiteral("Sam"), 3, 3, 3});
    // Placed at rank 3 of block 0, this matching entry would put the selection on row 2 if that
    // block were searched. Index 0 is left unset, so rank 1 of block 0 shows an empty name.
    store({2, 300, QStringLiteral("Sam"), 3, 3, 3});  // another kind's block is not searched
    main.HiliteTheHighScoreFlag = hilite;
    main.TheMostRecentHighScore = recentScore;
    ZTMod::TheMostRecentHighName = recentName;
    HighScoreWindow& w = HighScoreWindow::instance();
    QCOMPARE(w.PaddleTypeMenu()->currentIndex(), hilite ? 2 : 0);
    QCOMPARE(w.ScoreList()->topLevelItem(0)->text(1), hilite ? QStringLiteral("Ann") : QString());
    QCOMPARE(selectedRow(w.ScoreList()), expectedRow);
    // The recent-entry state is put back so that it does not carry into the next data row or test.
    main.HiliteTheHighScoreFlag = false;
    ZTMod::TheMostRecentHighName.clear();
  }

  // The pop-up shows another kind: all ten rows and both icons follow; the
  // selected row number stays.
  void choosingAnotherKindShowsIt() {
    GameFixture f;
    f.window().optionnum = 0;
    storeOnePerKind();
    // Index 25 is rank 6 of the 4-paddle block, so row 5 is filled only after the switch.
    store({25, 50, QStringLiteral("Sixth"), 1, 1, 1});
    HighScoreWindow& w = HighScoreWindow::instance();
    QTreeWidget* list = w.ScoreList();
    // Row 5 is selected while the 1-paddle block shows it empty, to prove that the row number, not
    // the entry, is what stays selected.
    list->setCurrentItem(list->topLevelItem(5));
    const QImage iconBefore = w.Canvas1()->grab().toImage();
    w.PaddleTypeMenu()->setCurrentIndex(2);
    using L = QStringList;
    // Codes 4, 1 and 2 give Faster, Tiny and Small.
    QCOMPARE(rowTexts(list, 0), (L{"1", "Four", "400", "Faster", "Tiny", "Small"}));
    QCOMPARE(rowTexts(list, 5), (L{"6", "Sixth", "50", "Slower", "Tiny", "Tiny"}));
    QCOMPARE(rowTexts(list, 9), (L{"10", "", "", "", "", ""}));
    QCOMPARE(selectedRow(list), 5);
    // The icon changes with the kind, and the right canvas shows the same picture as the left one.
    QVERIFY(w.Canvas1()->grab().toImage() != iconBefore);
    QCOMPARE(w.Canvas2()->grab().toImage(), w.Canvas1()->grab().toImage());
    w.PaddleTypeMenu()->setCurrentIndex(1);
    QCOMPARE(rowTexts(list, 0), (L{"1", "Two", "200", "Slow", "Large", "Huge"}));
  }

  // Both canvases show the icon of the pop-up's row, read here from its
  // file and stretched over the canvas; a change of row repaints them at
  // once, inside the change.
  void iconsFollowThePopUpRow() {
    GameFixture f;
    f.window().optionnum = 0;
    // Shown and closed here rather than run modally.
    pelloria::test::ScriptedModals scripted;
    HighScoreWindow& w = HighScoreWindow::instance();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Pending paints are flushed so that the counters below start from a settled window.
    QCoreApplication::processEvents();
    const QSize pane(64, 64);
    using pelloria::test::Fit;
    const QImage icons[] = {pelloria::test::resourcePicture("ztp1.png", pane, Fit::Stretched),
                            pelloria::test::resourcePicture("ztp2.png", pane, Fit::Stretched),
                            pelloria::test::resourcePicture("ztp4.png", pane, Fit::Stretched)};
    // The comparisons (0,1), (1,2) and (2,0) cover every pair. Because all icons differ by more
    // than 5, a difference under 1 can name just one icon.
    for (int i = 0; i < 3; ++i)
      QVERIFY(pelloria::test::meanDifference(icons[i], icons[(i + 1) % 3]) > 5.0);
    const auto leftPaints = pelloria::test::countPaints(w.Canvas1());
    const auto rightPaints = pelloria::test::countPaints(w.Canvas2());

    // The order 1, 2, 0 starts from optionnum 0 and changes the row at every step, because setting
    // the current row again would change nothing and repaint nothing.
    for (int row : {1, 2, 0}) {
      const int left = *leftPaints;
      const int right = *rightPaints;
      w.PaddleTypeMenu()->setCurrentIndex(row);
      // The counts are read straight after setCurrentIndex, with no event processing, so the
      // repaint has to happen inside the change.
      QVERIFY2(*leftPaints > left, "the left icon was not repainted");
      QVERIFY2(*rightPaints > right, "the right icon was not repainted");
      for (platform::Canvas* canvas : {w.Canvas1(), w.Canvas2()}) {
        const QImage shown = pelloria::test::renderCanvas(*canvas);
        for (int i = 0; i < 3; ++i) {
          const double difference = pelloria::test::meanDifference(shown, icons[i]);
          if (i == row) {
            QVERIFY2(difference < 1.0, qPrintable(QStringLiteral("row %1").arg(row)));
          } else {
            QVERIFY2(difference > 5.0,
                     qPrintable(QStringLiteral("row %1 shows the icon of row %2").arg(row).arg(i)));
          }
        }
      }
    }
  }

  // The banner stands at its own size in the canvas's corner: on a canvas
  // made larger than it, the rest stays clear.
  void bannerAtItsOwnSize() {
    GameFixture f;
    f.window();
    HighScoreWindow& w = HighScoreWindow::instance();
    // The canvas is made 500 by 60 so that the area beyond the banner can be checked to stay
    // clear.
    w.Canvas3()->resize(500, 60);
    QCOMPARE(pelloria::test::renderCanvas(*w.Canvas3()),
             pelloria::test::resourcePicture("ZTHOFS.jpg", QSize(500, 60),
                                             pelloria::test::Fit::AtCorner));
  }

  void clearAsksAndEmptiesTheShownKindOnly_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("label");
    QTest::newRow("1 paddle, Yes") << 0 << int(Answer::Yes) << QStringLiteral("1-");
    QTest::newRow("2 paddles, Yes") << 1 << int(Answer::Yes) << QStringLiteral("2-");
    QTest::newRow("4 paddles, Yes") << 2 << int(Answer::Yes) << QStringLiteral("4-");
    QTest::newRow("4 paddles, No") << 2 << int(Answer::No) << QStringLiteral("4-");
    QTest::newRow("1 paddle, Cancel") << 0 << int(Answer::Cancel) << QStringLiteral("1-");
  }
  void clearAsksAndEmptiesTheShownKindOnly() {
    QFETCH(int, row);
    QFETCH(int, answer);
    QFETCH(QString, label);
    GameFixture f;
    Window1& main = f.window();
    main.optionnum = 0;
    // Thirty entries fill all three blocks, with descending scores so that index e sits in row e %
    // 10 of block e / 10.
    for (int e = 0; e < 30; ++e) store({e, 1000 - e, QStringLiteral("P%1").arg(e), 1, 2, 3});
    // The default name and the recent name are set to show that Clear leaves values outside the
    // high scores alone.
    ZTMod::ps.thedefname.Set(QStringLiteral("Def"));
    ZTMod::TheMostRecentHighName = QStringLiteral("Recent");
    App()->savetheprefs();
    const QByteArray fileBefore = [] {
      QFile file(App()->prefsFilePath());
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // This checks that the save wrote a whole file before its bytes become the reference for the
    // end of the test.
    QCOMPARE(fileBefore.size(), 6607);

    HighScoreWindow& w = HighScoreWindow::instance();
    w.PaddleTypeMenu()->setCurrentIndex(row);
    w.ScoreList()->setCurrentItem(w.ScoreList()->topLevelItem(3));
    // The answer is queued before the click, because the question is put and answered inside the
    // click.
    f.platform.alerts.answers.enqueue(Answer(answer));
    QTest::mouseClick(w.ClearButton(), Qt::LeftButton);

    QCOMPARE(f.platform.alerts.questions,
             QStringList{QStringLiteral("Do you really wish to clear the High Scores associated "
                                        "with ") +
                         label + QStringLiteral("Paddle Games?")});
    const bool cleared = Answer(answer) == Answer::Yes;
    for (int e = 0; e < 30; ++e) {
      // Only a Yes empties entries, and only the block shown. For example, row 2 empties indices
      // 20–29.
      const bool emptied = cleared && e / 10 == row;
      QCOMPARE(ZTMod::ps.highscore.Get(e), emptied ? 0 : 1000 - e);
      QCOMPARE(ZTMod::ps.highname.Get(e), emptied ? QString() : QStringLiteral("P%1").arg(e));
      QCOMPARE(ZTMod::ps.highspeedchoice.Get(e), emptied ? 0 : 1);
      QCOMPARE(ZTMod::ps.highpaddlechoice.Get(e), emptied ? 0 : 2);
      QCOMPARE(ZTMod::ps.highballchoice.Get(e), emptied ? 0 : 3);
    }
    QTreeWidget* list = w.ScoreList();
    for (int r = 0; r < 10; ++r) {
      const QString rank = QString::number(r + 1);
      if (cleared) {
        QCOMPARE(rowTexts(list, r), (QStringList{rank, "", "", "", "", ""}));
      } else {
        // When nothing is cleared, row r of block row still shows entry row * 10 + r.
        QCOMPARE(list->topLevelItem(r)->text(1), QStringLiteral("P%1").arg(row * 10 + r));
      }
    }
    // Row 3 stays selected whether or not the rows were emptied.
    QCOMPARE(selectedRow(list), 3);
    QCOMPARE(ZTMod::ps.thedefname.Get(), QStringLiteral("Def"));
    QCOMPARE(ZTMod::TheMostRecentHighName, QStringLiteral("Recent"));
    QFile file(App()->prefsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Even after a Yes, the file is untouched: Clear changes only the record.
    QCOMPARE(file.readAll(), fileBefore);
    ZTMod::TheMostRecentHighName.clear();
  }

  // Shown modally it returns when closed by OK, Return, Escape or the close
  // box, and the next showing is a fresh window.
  void closesAndIsReleased_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("OK") << 0;
    QTest::newRow("Return") << 1;
    QTest::newRow("Escape") << 2;
    QTest::newRow("close box") << 3;
  }
  void closesAndIsReleased() {
    QFETCH(int, how);
    GameFixture f;
    f.window().optionnum = 1;
    ModalDriver modal;
    // This step ignores any widget that is not the high-score window and returns false without
    // acting on it.
    modal.then([how](QWidget* w) {
      auto* hs = qobject_cast<HighScoreWindow*>(w);
      if (!hs) return false;
      // The kind is changed to 2 before closing, so that a later pop-up showing 1 proves the next
      // window was built afresh.
      hs->PaddleTypeMenu()->setCurrentIndex(2);
      switch (how) {
        case 0:
          QTest::mouseClick(hs->PushButton1(), Qt::LeftButton);
          break;
        case 1:
          // Return is pressed in the list, not on the OK button.
          QTest::keyClick(hs->ScoreList(), Qt::Key_Return);
          break;
        case 2:
          QTest::keyClick(hs, Qt::Key_Escape);
          break;
        default:
          hs->close();
          break;
      }
      return true;
    });
    HighScoreWindow::instance().ShowModal();
    // The scripted step ran, so the modal loop really was entered and left.
    QCOMPARE(modal.pending(), 0);
    // Closing releases the window, so no instance stays open.
    QCOMPARE(HighScoreWindow::openInstance(), nullptr);
    // A fresh window reads the game kind again.
    QCOMPARE(HighScoreWindow::instance().PaddleTypeMenu()->currentIndex(), 1);
  }
};

PELLORIA_TEST_MAIN_WITH_APP(HighScoreWindowTest, PelloriaPro)
#include "test_high_score_window.moc"
