// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The help window with its twelve topics.
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/menu_bar.h"
#include "dialogs/dialog_test_support.h"
#include "media/media_cache.h"
#include "platform/files.h"
#include "support/game_fixture.h"
#include "support/test_main.h"
#include "ui/dialogs/help_window.h"

using pelloria::test::GameFixture;

namespace {

// Rows of the topic list: caption and the file whose text the row shows.
const std::pair<const char*, const char*> kTopics[] = {
    {"Program Info", "zth_programinfo.txt"}, {"Play the Game", "zth_playthegame.txt"},
    {"Preferences", "zth_preferences.txt"},  {"File Menu", "zth_file.txt"},
    {"Speed Menu", "zth_speed.txt"},         {"Paddle Menu", "zth_paddle.txt"},
    {"Ball Menu", "zth_ball.txt"},           {"Color Menu", "zth_color.txt"},
    {"Sound Menu", "zth_sound.txt"},         {"Scoring", "zth_scoring.txt"},
    {"Hidden Features", "zth_hidden.txt"},   {"Bugs, etc.", "zth_bugs.txt"},
};

// The text the test writes for a file: long enough to scroll, with markup
// that must show as it stands.
QString textOf(const char* file) {
  if (QByteArray(file) == "zth_hidden.txt") return QString();  // no such file
  QString text = QStringLiteral("%1 <b>not bold</b> \u00e9t\u00e9\n").arg(file);
  for (int line = 1; line <= 200; ++line) text += QStringLiteral("line %1\n").arg(line);
  return text;
}

void selectByClick(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(item).center());
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir resources_;

 private slots:
  // Help texts of the test's own; no picture at all.
  void initTestCase() {
    QVERIFY(resources_.isValid());
    for (const auto& [caption, file] : kTopics) {
      const QString text = textOf(file);
      if (text.isEmpty()) continue;
      QFile out(resources_.filePath(QString::fromLatin1(file)));
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(text.toUtf8());
    }
    platform::setResourcesFolder(resources_.path());
  }
  // The texts and the picture as the resources folder holds them now.
  void init() { media::forgetLoadedMedia(); }
  void cleanup() { pelloria::test::closeTopLevelDialogs(); }

  // A new window shows the program information, at its top, with no topic
  // selected; the topics stand in their order, "Bugs, etc." last.
  void opensOnProgramInfo() {
    pelloria::test::DesignedFont designedFont;
    HelpWindow& w = HelpWindow::instance();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Pelloria Pro Help"));
    QCOMPARE(w.size(), QSize(794, 547));
    QCOMPARE(w.TextArea1()->toPlainText(), textOf("zth_programinfo.txt"));
    QVERIFY(w.TextArea1()->isReadOnly());
    QCOMPARE(w.TextArea1()->verticalScrollBar()->value(), 0);
    QVERIFY(w.CategoryList()->selectedItems().isEmpty());
    QCOMPARE(w.CategoryList()->count(), 12);
    for (int row = 0; row < 12; ++row) {
      QCOMPARE(w.CategoryList()->item(row)->text(), QString::fromLatin1(kTopics[row].first));
    }
  }

  void eachTopicShowsItsTextFromTheFirstLine_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < 12; ++row) QTest::newRow(kTopics[row].first) << row;
  }
  void eachTopicShowsItsTextFromTheFirstLine() {
    QFETCH(int, row);
    HelpWindow& w = HelpWindow::instance();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Another topic first, scrolled down.
    selectByClick(w.CategoryList(), row == 5 ? 6 : 5);
    QScrollBar* bar = w.TextArea1()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QVERIFY(bar->value() > 0);

    selectByClick(w.CategoryList(), row);

    QCOMPARE(w.CategoryList()->selectedItems().size(), 1);
    QCOMPARE(w.TextArea1()->toPlainText(), textOf(kTopics[row].second));
    QCOMPARE(bar->value(), 0);
  }

  // Once a topic is chosen, no click of the player's takes its highlight
  // away, and its text stays.
  void playerCannotClearTheTopic_data() { pelloria::test::clicksAwayFromTheSelection_data(); }
  void playerCannotClearTheTopic() {
    QFETCH(QString, way);
    HelpWindow& w = HelpWindow::instance();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    selectByClick(w.CategoryList(), 3);

    pelloria::test::clickAwayFromTheSelection(w.CategoryList(), 3, way);

    QCOMPARE(w.CategoryList()->selectedRow(), 3);
    QVERIFY(w.CategoryList()->item(3)->isSelected());
    QCOMPARE(w.TextArea1()->toPlainText(), textOf("zth_file.txt"));
  }

  // With no row selected (the program's own clearing) the text stays and
  // goes back to its first line.
  void noRowSelectedKeepsTheText() {
    HelpWindow& w = HelpWindow::instance();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    selectByClick(w.CategoryList(), 3);

    QScrollBar* bar = w.TextArea1()->verticalScrollBar();
    bar->setValue(bar->maximum());
    w.CategoryList()->clearSelection();
    QCOMPARE(w.TextArea1()->toPlainText(), textOf("zth_file.txt"));
    QCOMPARE(bar->value(), 0);
  }

  // The button and the text area follow the bottom-right corner, the list
  // the bottom edge; the picture stays.
  void enlargingMovesAndStretches() {
    HelpWindow& w = HelpWindow::instance();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.resize(994, 647);
    QCoreApplication::processEvents();
    QCOMPARE(w.PushButton1()->geometry(), QRect(894, 607, 80, 20));
    QCOMPARE(w.TextArea1()->geometry(), QRect(182, 14, 792, 581));
    QCOMPARE(w.CategoryList()->geometry(), QRect(20, 146, 150, 449));
    QCOMPARE(w.Canvas1()->geometry(), QRect(20, 14, 120, 120));
  }

  // However small the player makes it, the window keeps every topic in view
  // beside lines of at least 40 characters, with its controls apart; at a
  // larger font its least size grows with it.
  void shrinksNoFurtherThanItsTopicsAndText_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    for (const int points : {9, 12, 16}) {
      QTest::addRow("%d pt", points) << QStringLiteral("DejaVu Sans") << points;
    }
    QTest::newRow("14 pt, host face") << QString() << 14;
  }
  void shrinksNoFurtherThanItsTopicsAndText() {
    QFETCH(QString, face);
    QFETCH(int, points);
    pelloria::test::ScopedAppFont font(face, points);
    HelpWindow& w = HelpWindow::instance();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize opened = w.size();
    w.resize(1, 1);
    QCoreApplication::processEvents();
    QCOMPARE(w.size(), w.minimumSize());
    QVERIFY(w.width() < opened.width() && w.height() < opened.height());

    QListWidget* list = w.CategoryList();
    for (int row = 0; row < list->count(); ++row) {
      QVERIFY2(list->viewport()->rect().contains(list->visualItemRect(list->item(row))),
               qPrintable(list->item(row)->text()));
    }
    const QPlainTextEdit* text = w.TextArea1();
    const int line = text->viewport()->width() - 2 * int(text->document()->documentMargin());
    QVERIFY2(line >= 40 * text->fontMetrics().averageCharWidth(),
             qPrintable(QString::number(line)));
    const QList<QWidget*> controls = {w.PushButton1(), w.TextArea1(), w.Canvas1(), list};
    for (qsizetype i = 0; i < controls.size(); ++i) {
      QVERIFY(w.rect().contains(controls[i]->geometry()));
      for (qsizetype j = i + 1; j < controls.size(); ++j) {
        QVERIFY(!controls[i]->geometry().intersects(controls[j]->geometry()));
      }
    }
  }

  // Help chosen again shows the same window as the player left it.
  void oneWindowLeftAsItWas() {
    GameFixture f;
    f.window();
    QAction* help = MenuBar1::instance()->item("HelpPelloriaProHelp");
    help->trigger();
    HelpWindow* first = HelpWindow::openInstance();
    QVERIFY(first && first->isVisible());
    QVERIFY(!first->isModal());
    first->CategoryList()->setCurrentRow(9);
    help->trigger();
    QCOMPARE(HelpWindow::openInstance(), first);
    QCOMPARE(pelloria::test::openWindowsOf<HelpWindow>(), 1);
    QCOMPARE(first->CategoryList()->selectedRow(), 9);
    QCOMPARE(first->TextArea1()->toPlainText(), textOf("zth_scoring.txt"));
  }

  void closesByButtonAndKeys_data() { pelloria::test::closingWays_data(); }
  void closesByButtonAndKeys() {
    QFETCH(QString, way);
    QPointer<HelpWindow> w = &HelpWindow::instance();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    pelloria::test::closeBy(*w, way, w->PushButton1());
    QCOMPARE(HelpWindow::openInstance(), nullptr);
    pelloria::test::deleteClosedWindows();
    QVERIFY(!w);
  }

  // The game's own picture stands at its own size in the canvas's corner:
  // on a canvas made larger than it, the rest stays clear.
  void pictureAtItsOwnSize() {
    platform::setResourcesFolder(QStringLiteral(PELLORIA_TEST_RESOURCES));
    HelpWindow& w = HelpWindow::instance();
    w.Canvas1()->resize(200, 180);
    const QImage shown = pelloria::test::renderCanvas(*w.Canvas1());
    platform::setResourcesFolder(resources_.path());
    QCOMPARE(shown, pelloria::test::resourcePicture("help120", QSize(200, 180),
                                                    pelloria::test::Fit::AtCorner));
  }

  // A missing picture is simply not drawn, also after the test above has
  // shown it: each test starts with nothing loaded.
  void missingPictureDrawsNothing() {
    HelpWindow& w = HelpWindow::instance();
    const QImage picture = pelloria::test::renderCanvas(*w.Canvas1());
    QCOMPARE(picture.size(), QSize(120, 120));
    QCOMPARE(qAlpha(picture.pixel(60, 60)), 0);
  }
};

PELLORIA_TEST_MAIN_WITH_APP(HelpWindowTest, PelloriaPro)
#include "test_help_window.moc"
