// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The about window, opened through its two menu items.
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/menu_bar.h"
#include "dialogs/dialog_test_support.h"
#include "platform/files.h"
#include "support/game_fixture.h"
#include "support/test_main.h"
#include "ui/dialogs/about_window.h"

using pelloria::test::GameFixture;

class AboutWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir resources_;

 private slots:
  // Logos of their own: the left one larger than its canvas, red in its
  // top-left 82 x 82 pixels and blue beyond; the right one smaller.
  void initTestCase() {
    QVERIFY(resources_.isValid());
    QImage large(200, 150, QImage::Format_RGB32);
    large.fill(Qt::blue);
    for (int y = 0; y < 82; ++y) {
      for (int x = 0; x < 82; ++x) large.setPixel(x, y, qRgb(255, 0, 0));
    }
    QVERIFY(large.save(resources_.filePath("zt1p82x82.jpg"), "PNG"));
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::green);
    QVERIFY(small.save(resources_.filePath("qorlogo82x82.jpg"), "PNG"));
    platform::setResourcesFolder(resources_.path());
  }
  void cleanup() { pelloria::test::closeTopLevelDialogs(); }

  void layout() {
    pelloria::test::DesignedFont designedFont;
    AboutWindow& w = AboutWindow::instance();
    QCOMPARE(w.windowTitle(), QStringLiteral("About Pelloria Pro"));
    QCOMPARE(w.size(), QSize(600, 420));
    QCOMPARE(w.minimumSize(), QSize(600, 420));
    QCOMPARE(w.maximumSize(), QSize(600, 420));
    QCOMPARE(w.Canvas1()->geometry(), QRect(20, 14, 82, 82));
    QCOMPARE(w.Canvas2()->geometry(), QRect(498, 14, 82, 82));
    QCOMPARE(w.PushButton1()->geometry(), QRect(477, 380, 103, 20));
    QCOMPARE(w.PushButton1()->text(), QStringLiteral("Thank You"));
    QCOMPARE(w.StaticText1()->geometry(), QRect(112, 20, 374, 254));
    QCOMPARE(w.StaticText2()->geometry(), QRect(20, 380, 445, 20));
    QVERIFY(!w.StaticText2()->text().isEmpty());
  }

  // At the default font and at larger ones the text keeps its lines as
  // written: none is wrapped (no word is left alone on a line), each fits
  // the label's width, and all fit its height.
  void linesStayWhole_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    for (const int points : {9, 12, 16, 18}) {
      QTest::addRow("%d pt", points) << QStringLiteral("DejaVu Sans") << points;
    }
    QTest::newRow("12 pt, host face") << QString() << 12;
  }
  void linesStayWhole() {
    QFETCH(QString, face);
    QFETCH(int, points);
    pelloria::test::ScopedAppFont font(face, points);
    AboutWindow& w = AboutWindow::instance();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QLabel* label = w.StaticText1();
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 11);
    const QFontMetrics metrics(label->font());
    for (const QString& line : lines) {
      QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(), qPrintable(line));
    }
    const int laidOut = label->heightForWidth(label->width());
    QCOMPARE(laidOut, label->heightForWidth(100000));
    QVERIFY(laidOut <= label->height());
  }

  // The version line names the version the build is configured with,
  // whatever the application records.
  void versionLineIsFixed() {
    QCoreApplication::setApplicationVersion(QStringLiteral("9.9.9"));
    QVERIFY(AboutWindow::instance().StaticText1()->text().startsWith(
        QStringLiteral("Pelloria Pro (v") + QStringLiteral(PELLORIA_TEST_VERSION) +
        QStringLiteral(")\n")));
  }

  // Both About items open the one about window, shown beside the main window.
  void oneWindowHoweverOftenChosen() {
    GameFixture f;
    f.window();
    MenuBar1::instance()->item("AboutItem")->trigger();
    AboutWindow* first = AboutWindow::openInstance();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QVERIFY(!first->isModal());
    MenuBar1::instance()->item("AboutMenuItem")->trigger();
    MenuBar1::instance()->item("AboutItem")->trigger();
    QCOMPARE(AboutWindow::openInstance(), first);
    QCOMPARE(pelloria::test::openWindowsOf<AboutWindow>(), 1);
  }

  void closesByButtonAndKeys_data() { pelloria::test::closingWays_data(); }
  void closesByButtonAndKeys() {
    QFETCH(QString, way);
    QPointer<AboutWindow> w = &AboutWindow::instance();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    pelloria::test::closeBy(*w, way, w->PushButton1());
    QCOMPARE(AboutWindow::openInstance(), nullptr);
    pelloria::test::deleteClosedWindows();
    QVERIFY(!w);
    // The next call builds a fresh window.
    AboutWindow::instance();
    QCOMPARE(pelloria::test::openWindowsOf<AboutWindow>(), 1);
  }

  // Logos keep their own size: a larger one is cut to its top-left 82 x 82
  // pixels; a smaller one leaves the rest of its canvas untouched.
  void logosAreNeverScaled() {
    AboutWindow& w = AboutWindow::instance();
    const QImage left = pelloria::test::renderCanvas(*w.Canvas1());
    QCOMPARE(left.size(), QSize(82, 82));
    for (const QPoint p : {QPoint(0, 0), QPoint(81, 0), QPoint(0, 81), QPoint(81, 81)}) {
      QCOMPARE(QColor(left.pixel(p)), QColor(Qt::red));
    }
    const QImage right = pelloria::test::renderCanvas(*w.Canvas2());
    QCOMPARE(QColor(right.pixel(39, 29)), QColor(Qt::green));
    QCOMPARE(qAlpha(right.pixel(40, 29)), 0);
    QCOMPARE(qAlpha(right.pixel(39, 30)), 0);
    QCOMPARE(qAlpha(right.pixel(81, 81)), 0);
  }
};

PELLORIA_TEST_MAIN_WITH_APP(AboutWindowTest, PelloriaPro)
#include "test_about_window.moc"
