// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QPointer>
#include <QtTest>
#include <algorithm>
#include <type_traits>

#include "app/menu_bar.h"
#include "app/pelloria_pro.h"
#include "media/pictures.h"
#include "media/sounds.h"
#include "platform/controls.h"
#include "platform/edge_locks.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/testing/test_doubles.h"
#include "support/test_main.h"
#include "ui/main/window1.h"

using platform::Canvas;
using platform::TimerControl;

namespace {

// A main window built step by step, outside the one-instance accessor.
class BareWindow : public Window1 {
 public:
  BareWindow() = default;
};

// Every call goes back through Window1::instance(), so after quitClosesTheMainWindow deletes the
// window, later calls reach the freshly built one instead of a stale reference.
Window1& window() {
  return Window1::instance();
}
// The central widget is the origin for every rectangle in kDesign, so the menu bar above it never
// shifts the expected positions.
QWidget* content() {
  return window().centralWidget();
}

// A control's bounds in the window's content coordinates.
QRect placeOf(const QWidget* control) {
  // Mapping through any parents between the control and content() puts nested panes in the same
  // coordinates as top-level ones. For example, PaddleSizeIndicator is a child of the panel at
  // 14,9 but is still expected at 58,52.
  return QRect(control->mapTo(content(), QPoint(0, 0)), control->size());
}

// Lets a test reach a pane from a data-row tag or a kDesign name instead of through its accessor.
Canvas* canvasNamed(const QString& name) {
  return platform::findControl<Canvas>(&window(), name);
}

// Names in the order findChildren walks them: ControlBackgroundCanvas, then the panes inside it,
// then the two remaining top-level canvases. The accessor array in
// controlsAreMadeInOrderAndFoundByTheirAccessors must follow the same order, index by index.
const QStringList kCanvasOrder = {
    "ControlBackgroundCanvas",
    "PaddleSizeIndicator",
    "BallSizeIndicator",
    "ColorIndicator",
    "MessageArea",
    "MultiIndicator",
    "ScoreIndicator",
    "BallsIndicator",
    "SpeedIndicator",
    "DesignIndicator",
    "BonusIndicator",
    "StretchableIndicator",
    "GameArea",
};

// Where each control stands in a 700 x 580 window.
struct Placement {
  // Also used as the data-row tag, which canvasNamed resolves back to the control.
  const char* name;
  // Either "window" or "panel"; controlsStandAsDesigned maps these to content() or
  // ControlBackgroundCanvas.
  const char* parent;
  // Given in content coordinates for the 700 x 580 design size. Rows marked "panel" fall inside
  // the panel's 14,9,362,108; for example, BonusIndicator ends at 319 + 50 = 369, within 14 + 362
  // = 376.
  QRect bounds;
  // An empty string means the control is expected to have no tooltip.
  const char* tooltip;
};
const Placement kDesign[] = {
    {"ControlBackgroundCanvas", "window", {14, 9, 362, 108}, ""},
    {"PaddleSizeIndicator", "panel", {58, 52, 80, 32}, "Paddle Size Indicator/Switch"},
    {"BallSizeIndicator", "panel", {144, 52, 32, 32}, "Ball Size Indicator/Switch"},
    {"ColorIndicator", "panel", {182, 52, 25, 32}, "Random Color Combination Switch"},
    {"MessageArea", "panel", {20, 89, 349, 20}, ""},
    {"MultiIndicator", "panel", {213, 52, 25, 32}, "Solid or MultiColor Pellorin Switch"},
    {"ScoreIndicator", "panel", {128, 15, 185, 32}, "Score Indicator"},
    {"BallsIndicator", "panel", {20, 15, 102, 32}, "Balls Remaining Indicator"},
    {"SpeedIndicator", "panel", {20, 52, 32, 32}, "Speed Indicator/Switch"},
    {"DesignIndicator", "panel", {244, 52, 69, 32}, "Design Indicator/Switch"},
    {"BonusIndicator", "panel", {319, 15, 50, 69}, "Bonus Indicator"},
    {"StretchableIndicator", "window", {381, 9, 299, 108}, "Nothing  Indicator"},
    {"GameArea", "window", {14, 129, 666, 436}, ""},
};

// Pairs an accessor's name with a pointer to it, so one data-driven test can call every accessor
// through the same code path.
struct MenuAccessor {
  const char* name;
  // A pointer to a const Window1 member that takes no arguments and returns the action. It is
  // called as (window().*accessor)().
  QAction* (Window1::*accessor)() const;
  // Selects the check: for a menu, the returned action must be that menu's own menuAction in
  // MenuBar1; for an item, the action's objectName must equal the name.
  bool isMenu;
};
// Stringizing one token keeps the data tag, the expected objectName and the member name spelled
// identically.
#define ITEM(n) \
  { #n, &Window1::n, false }
#define MENU(n) \
  { #n, &Window1::n, true }
// Each row index becomes the test data. The name doubles as the row tag, so a failure names the
// accessor directly.
const MenuAccessor kMenuAccessors[] = {
    MENU(HelpMenu),
    ITEM(AboutItem),
    ITEM(HelpPelloriaProHelp),
    MENU(SoundMenu),
    ITEM(SoundEditLosingPhrases),
    ITEM(SoundEditWinningPhrases),
    ITEM(UntitledSeparator3),
    ITEM(SoundSoundOffOn),
    MENU(ColorMenu),
    ITEM(ColorEditColor),
    MENU(BallMenu),
    ITEM(BallHuge),
    ITEM(BallLarge),
    ITEM(BallSmall),
    ITEM(BallTiny),
    MENU(PaddleMenu),
    ITEM(PaddleHuge),
    ITEM(PaddleLarge),
    ITEM(PaddleSmall),
    ITEM(PaddleTiny),
    MENU(SpeedMenu),
    ITEM(SpeedFaster),
    ITEM(SpeedFast),
    ITEM(SpeedSlow),
    ITEM(SpeedSlower),
    MENU(EditMenu),
    ITEM(EditPreferences),
    ITEM(AboutMenuItem),
    ITEM(EditSelectAll),
    ITEM(UntitledMenu0),
    ITEM(EditClear),
    ITEM(EditPaste),
    ITEM(EditCopy),
    ITEM(EditCut),
    ITEM(UntitledMenu1),
    ITEM(EditUndo),
    MENU(FileMenu),
    ITEM(FileQuit),
    ITEM(UntitledSeparator2),
    ITEM(FileResetWindowPosition),
    ITEM(FileVisitAmazon),
    ITEM(FileVisitAuthorsWebSite),
    ITEM(UntitledSeparator0),
    ITEM(FileDisplayHighScores),
    ITEM(UntitledSeparator),
    ITEM(FileNew4PaddleGame),
    ITEM(FileNew2PaddleGame),
    ITEM(FileNew1PaddleGame),
};
#undef ITEM
#undef MENU

// Processing events lets pending resize handling run before the caller reads any geometry.
void resizeContent(int width, int height) {
  window().setWidth(width);
  window().setHeight(height);
  QCoreApplication::processEvents();
}

}  // namespace

// Slots run in declaration order and share the single window from Window1::instance(). The first
// slot uses a BareWindow before any instance exists, and the last slot closes the shared window.
// platform_ supplies test doubles; its alerts queue scripts the answers that yesnocancel receives.
class WindowTest : public QObject {
  Q_OBJECT

  platform::testing::TestPlatform platform_;

 private slots:
  // Runs after every test function and every data row. Resetting to 700 x 580 keeps the kDesign
  // placements valid after the resize tests change the size.
  void cleanup() { resizeContent(700, 580); }

  // Runs first: no main window exists yet.
  void aNewWindowHoldsItsInitialValues() {
    // These compile-time checks pin the exact integer widths of score and TheMostRecentHighScore,
    // so a type change fails the build rather than a comparison.
    static_assert(std::is_same_v<decltype(Window1::score), std::int32_t>);
    static_assert(std::is_same_v<decltype(Window1::TheMostRecentHighScore), std::int64_t>);
    // Built on the stack and destroyed when the function returns, so it is gone before the
    // accessor test counts top-level windows.
    BareWindow w;
    QCOMPARE(w.score, 0);
    QCOMPARE(w.maxballs, 5);
    QCOMPARE(w.numballs, 0);
    QCOMPARE(w.bonusmultiplier, 1);
    QCOMPARE(w.thedtype, 1);
    QCOMPARE(w.xpaddle, 100);
    QCOMPARE(w.ypaddle, 100);
    QCOMPARE(w.goflag, 0);
    QCOMPARE(w.TotalBricks, 0);
    // All eight score-threshold flags start at zero.
    for (auto flag : {w.count2kflag, w.count5kflag, w.count9kflag, w.count14kflag, w.count20kflag,
                      w.count27kflag, w.count35kflag, w.count44kflag}) {
      QCOMPARE(flag, 0);
    }
    QVERIFY(!w.HiliteTheHighScoreFlag);
    QVERIFY(!w.PDownFlag);
    QVERIFY(w.MessageText.isEmpty());
    QCOMPARE(w.ClickString, QString("Click in the Game Area to Begin..."));
    QCOMPARE(w.ClickToPauseString, QString("Click to Pause"));
    QCOMPARE(w.OopsString, QString("OOPS!"));
    QCOMPARE(w.GameOverString, QString("Game Over"));
    QCOMPARE(w.LastBallString, QString("Last Ball!"));
    QCOMPARE(w.ExtraBallAdded, QString("Extra Ball Added!"));
    QCOMPARE(w.cyancolor, QColor(0, 255, 255));
    QCOMPARE(w.magentacolor, QColor(255, 0, 255));

    // Tables before the open event.
    QCOMPARE(w.ScoreDigitPicts.size(), 10);
    // Before setup the design table holds 15 entries; after initializestuff it holds 14, as
    // checked further down.
    QCOMPARE(w.DesignPictures.size(), 15);
    QCOMPARE(w.BonusPictures.size(), 0);
    QCOMPARE(w.PelloriaSounds.size(), 0);
    QCOMPARE(w.thecolors.size(), 26);
    // All 26 colours stay black until the open event fills the palette.
    for (std::int64_t i = 0; i < 26; ++i) QCOMPARE(w.thecolors(i), QColor(0, 0, 0));
    QVERIFY(!w.theglobrand);
    // With no generator, getrandomnumber throws NilObjectException. With an empty bonus table,
    // index 0 is out of bounds.
    QVERIFY_THROWS_EXCEPTION(platform::NilObjectException, w.getrandomnumber(0, 1));
    QVERIFY_THROWS_EXCEPTION(platform::OutOfBoundsException, w.BonusPictures(0));
    // No menu bar has been installed on it.
    QVERIFY_THROWS_EXCEPTION(platform::NilObjectException, w.BallTiny());

    // The timer as made, then as set up, then started.
    w.CreateControls();
    // MyTimer only exists once CreateControls has run.
    TimerControl* timer = w.MyTimer();
    // As created, the timer is enabled, set to Multiple, with a period of 1000.
    QVERIFY(timer->enabled());
    QCOMPARE(timer->mode(), int(TimerControl::Multiple));
    QCOMPARE(timer->period(), 1000);
    // Setup disables the timer, sets its period to 0 while keeping Multiple, and sets numballs to
    // 5.
    w.initializestuff();
    // The design and bonus pictures wait until a pane shows them.
    QCOMPARE(w.DesignPictures.size(), 14);
    QCOMPARE(w.BonusPictures.size(), 10);
    // No entry is fetched yet; the tables load lazily.
    for (std::int64_t i = 0; i < 14; ++i) QVERIFY(!w.DesignPictures.fetched(i));
    for (std::int64_t i = 0; i < 10; ++i) QVERIFY(!w.BonusPictures.fetched(i));
    QVERIFY(!timer->enabled());
    QCOMPARE(timer->mode(), int(TimerControl::Multiple));
    QCOMPARE(timer->period(), 0);
    QCOMPARE(w.numballs, 5);
    QCOMPARE(w.goflag, 0);
    // Starting the timer only re-enables it.
    w.StartTheTimer();
    QVERIFY(timer->enabled());
  }

  void theAccessorMakesOneWindowAndOneOpenEvent() {
    // The first call creates and shows the window and runs its open event, which creates
    // theglobrand.
    Window1& first = Window1::instance();
    QVERIFY(first.isVisible());
    QVERIFY(first.theglobrand);
    first.numballs = 3;  // a second open event would put it back to 5
    // The raw pointer is kept so the generator's identity can be compared after the second call.
    const auto* generator = first.theglobrand.get();

    Window1& second = Window1::instance();
    QCOMPARE(&second, &first);
    QCOMPARE(first.numballs, 3);
    QCOMPARE(first.theglobrand.get(), generator);
    // The stack BareWindow from the first test is already destroyed, so exactly one Window1 should
    // be top-level.
    const auto windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget* w) { return qobject_cast<Window1*>(w) != nullptr; }),
             1);
    // Restores the full ball count, since later tests such as setUpFillsTheTablesAndTheGameState
    // expect numballs to be 5.
    first.numballs = first.maxballs;
  }

  void theWindowIsMadeAtItsDesignSize() {
    QCOMPARE(window().windowTitle(), QString("Pelloria Pro"));
    // Width and Height report the content size, not the frame: they match content()->size() even
    // though the menu bar sits above.
    QCOMPARE(window().Width(), 700);
    QCOMPARE(window().Height(), 580);
    QCOMPARE(content()->size(), QSize(700, 580));
  }

  // Titles reach the window system as they stand. Qt's X11 window titles
  // get " — " and the application's display name added unless they end
  // with it, so the game sets none: a display name that is not set follows
  // the application's name, which the message boxes show as their title.
  void titlesReachTheWindowSystemAsTheyStand() {
    const QString name = QCoreApplication::applicationName();
    QCOMPARE(name, QStringLiteral("Pelloria Pro"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), name);
    // The original name is restored before the comparison, so a failing QCOMPARE cannot leave
    // later tests with the wrong name.
    QCoreApplication::setApplicationName(QStringLiteral("another name"));
    const QString displayed = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    QCOMPARE(displayed, QStringLiteral("another name"));
  }

  // The version the build is configured with.
  void theApplicationRecordsItsVersion() {
    // PELLORIA_TEST_VERSION is defined by the build, so this checks that the version reaches
    // QCoreApplication.
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(PELLORIA_TEST_VERSION));
  }

  void thePaletteIsFilledWhenTheWindowOpens_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QRgb>("rgb");
    // Holds the 25 values for indices 0..24. Index 25 is never set and keeps its initial black.
    const QRgb palette[25] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0xFF9999,
        0xCC99CC, 0x99FFFF, 0x99FF99, 0x999933, 0xFFCC33, 0xFF9900, 0xFFFF99, 0x33CC99, 0xCCCCCC,
        0x999999, 0x00CC33, 0x6699CC, 0xFF6699, 0x66FF33, 0xCC6666, 0xFF6666,
    };
    // The row tag is the palette index.
    for (int i = 0; i < 25; ++i) QTest::addRow("%d", i) << i << palette[i];
    QTest::newRow("25 never set") << 25 << QRgb(0x000000);
  }
  void thePaletteIsFilledWhenTheWindowOpens() {
    QFETCH(int, index);
    QFETCH(QRgb, rgb);
    // QColor::rgb() sets full alpha, so the expected value is rebuilt with qRgb: a table value
    // 0x00RRGGBB becomes 0xFFRRGGBB before comparing.
    QCOMPARE(window().thecolors(index).rgb(), qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb)));
  }

  void theNamedColours() {
    const Window1& w = window();
    const QColor named[] = {w.blackcolor, w.whitecolor, w.redcolor,     w.greencolor,
                            w.bluecolor,  w.cyancolor,  w.magentacolor, w.yellowcolor};
    // These are the same eight values as palette entries 0..7.
    const QRgb expected[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00,
                             0x0000FF, 0x00FFFF, 0xFF00FF, 0xFFFF00};
    for (int i = 0; i < 8; ++i) {
      QCOMPARE(named[i].rgb(), qRgb(qRed(expected[i]), qGreen(expected[i]), qBlue(expected[i])));
    }
  }

  void setUpFillsTheTablesAndTheGameState() {
    Window1& w = window();
    // 100 bricks is the 10 x 10 playing field, rows and columns 0..9. Index 10 exists in the
    // arrays but lies outside the field.
    QCOMPARE(w.TotalBricks, 100);
    QCOMPARE(w.numballs, 5);
    QCOMPARE(w.goflag, 0);

    QCOMPARE(w.DesignPictures.size(), 14);
    QCOMPARE(w.BonusPictures.size(), 10);
    QCOMPARE(w.PelloriaSounds.size(), 44);
    QCOMPARE(w.ScoreDigitPicts.size(), 10);
    QCOMPARE(w.thecolors.size(), 26);
    // The sounds and digits are read once the window is shown, before any
    // hit or score; the design and bonus pictures wait for their panes.
    for (std::int64_t i = 0; i < 44; ++i) QVERIFY(w.PelloriaSounds.fetched(i));
    for (std::int64_t i = 0; i < 10; ++i) QVERIFY(w.ScoreDigitPicts.fetched(i));
    QVERIFY(w.DesignPictures(0));
    // The first and last entries of each table are compared against the media accessors that
    // supply them.
    QCOMPARE(w.DesignPictures(0), media::DesignRandom());
    QCOMPARE(w.DesignPictures(13), media::Design13());
    QCOMPARE(w.BonusPictures(0), media::bonus1());
    QCOMPARE(w.BonusPictures(9), media::bonus10());
    QVERIFY(w.PelloriaSounds(0));
    QCOMPARE(w.PelloriaSounds(0), media::s1());
    QCOMPARE(w.PelloriaSounds(43), media::s44());

    // The brick arrays run 0..10 in both dimensions.
    w.BrickHit(10, 10);
    w.BrickRect(10, 10);
    QVERIFY_THROWS_EXCEPTION(platform::OutOfBoundsException, w.BrickType(11, 0));
    QVERIFY_THROWS_EXCEPTION(platform::OutOfBoundsException, w.RandomColors(0, -1));
    // A size of 26 means indices 0..25, so 26 is out of bounds.
    QVERIFY_THROWS_EXCEPTION(platform::OutOfBoundsException, w.thecolors(26));

    TimerControl* timer = w.MyTimer();
    // After the open event the timer runs with a period of 0.
    QVERIFY(timer->enabled());
    QCOMPARE(timer->mode(), int(TimerControl::Multiple));
    QCOMPARE(timer->period(), 0);
  }

  // Each table entry holds the picture or sound of its own file.
  void mediaTablesHoldTheirFiles_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    QTest::newRow("DesignPictures(0)") << "design" << 0 << "DesignRandom.jpg";
    // This row uses the name without an extension; theDesignAndBonusPicturesAllDiffer opens the
    // same name.
    QTest::newRow("DesignPictures(1)") << "design" << 1 << "Design1";
    for (int i = 2; i <= 13; ++i) {
      QTest::addRow("DesignPictures(%d)", i) << "design" << i << QString("Design%1.jpg").arg(i);
    }
    for (int i = 0; i <= 9; ++i) {
      // Bonus and sound files are numbered from 1, so entry i holds file i + 1. For example,
      // BonusPictures(9) holds bonus10.png.
      QTest::addRow("BonusPictures(%d)", i) << "bonus" << i << QString("bonus%1.png").arg(i + 1);
    }
    for (int i = 0; i <= 43; ++i) {
      QTest::addRow("PelloriaSounds(%d)", i) << "sound" << i << QString("s%1.wav").arg(i + 1);
    }
  }
  void mediaTablesHoldTheirFiles() {
    QFETCH(QString, table);
    QFETCH(int, index);
    QFETCH(QString, file);
    const Window1& w = window();
    // Sounds are matched by file name. Pictures are matched by decoded image content, because a
    // picture carries no path.
    if (table == "sound") {
      const platform::SoundRef sound = w.PelloriaSounds(index);
      QVERIFY(sound);
      QCOMPARE(QFileInfo(sound->filePath()).fileName(), file);
      return;
    }
    const platform::Picture picture =
        table == "design" ? w.DesignPictures(index) : w.BonusPictures(index);
    QVERIFY(picture);
    const platform::Picture fromFile =
        platform::openPicture(QDir(platform::resourcesFolder()).filePath(file));
    QVERIFY2(fromFile, qPrintable(file));
    // *picture and *fromFile are QImages, so this compares pixel content, not pointers.
    QVERIFY2(*picture == *fromFile, "holds another picture");
  }

  // Without this the check above could not tell two entries apart.
  void theDesignAndBonusPicturesAllDiffer() {
    // Every image is compared with every earlier one: for these 24 files, each new image is
    // checked against all that came before.
    QStringList files = {"DesignRandom.jpg", "Design1"};
    for (int i = 2; i <= 13; ++i) files << QString("Design%1.jpg").arg(i);
    for (int i = 1; i <= 10; ++i) files << QString("bonus%1.png").arg(i);
    QList<QImage> images;
    for (const QString& f : files) {
      const platform::Picture p =
          platform::openPicture(QDir(platform::resourcesFolder()).filePath(f));
      QVERIFY2(p, qPrintable(f));
      for (int i = 0; i < images.size(); ++i) {
        QVERIFY2(images[i] != *p, qPrintable(files[i] + " looks like " + f));
      }
      images << *p;
    }
  }

  void setrandomcolorsFillsEveryBrickFromTheWholePalette() {
    Window1& w = window();
    QSet<std::int64_t> seen;
    // Five fixed seeds make the run reproducible. Each cell is reset to -1 first, so a cell that
    // setrandomcolors leaves untouched stays visible.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      w.theglobrand = std::make_unique<platform::RandomGenerator>(seed);
      for (int row = 0; row <= 10; ++row) {
        for (int column = 0; column <= 10; ++column) w.RandomColors(row, column) = -1;
      }
      w.setrandomcolors();
      for (int row = 0; row <= 10; ++row) {
        for (int column = 0; column <= 10; ++column) {
          const std::int64_t c = w.RandomColors(row, column);
          const QByteArray cell = QString("cell %1, %2: %3").arg(row).arg(column).arg(c).toLatin1();
          if (row == 10 || column == 10) {
            QVERIFY2(c == -1, cell.constData());  // outside the field: never drawn
          } else {
            QVERIFY2(c >= 0 && c <= 24, cell.constData());
            seen.insert(c);
          }
        }
      }
    }
    // Seeing both 0 and 24 across the 5 × 100 drawn cells shows that both ends of the palette can
    // be chosen.
    QVERIFY(seen.contains(0));
    QVERIFY(seen.contains(24));
    // Replaces the seeded generator with a default one, so later tests do not inherit a fixed
    // sequence.
    w.theglobrand = std::make_unique<platform::RandomGenerator>();
  }

  void theWindowsSizeLimits() {
    QCOMPARE(content()->minimumSize(), QSize(400, 500));
    QCOMPARE(content()->maximumSize(), QSize(32000, 32000));
    // The window's maximum height can include the menu bar on top of the content's 32000, so it is
    // checked to lie between 32000 and 32000 plus the bar's height.
    const int bar = window().menuWidget()->sizeHint().height();
    QCOMPARE(window().maximumWidth(), 32000);
    QVERIFY(window().maximumHeight() >= 32000);
    QVERIFY(window().maximumHeight() <= 32000 + bar);
  }

  void controlsStandAsDesigned_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("tooltip");
    for (const Placement& p : kDesign) {
      // The row tag is the control's name; controlsStandAsDesigned passes it to canvasNamed.
      QTest::newRow(p.name) << QString(p.parent) << p.bounds << QString(p.tooltip);
    }
  }
  void controlsStandAsDesigned() {
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    QFETCH(QString, tooltip);
    // Guards the premise that kDesign was measured at 700 x 580; cleanup restores this size after
    // each resize row.
    QCOMPARE(content()->size(), QSize(700, 580));
    Canvas* c = canvasNamed(QTest::currentDataTag());
    QVERIFY(c);
    QCOMPARE(placeOf(c), bounds);
    QCOMPARE(c->toolTip(), tooltip);
    QCOMPARE(c->parentWidget(), parent == "panel" ? window().ControlBackgroundCanvas() : content());
    QVERIFY(c->isVisible());
    QCOMPARE(c->focusPolicy(), Qt::NoFocus);
    QVERIFY(!c->autoFillBackground());
  }

  void controlsAreMadeInOrderAndFoundByTheirAccessors() {
    QStringList names;
    // findChildren searches recursively, so the panes inside the panel appear right after it.
    for (Canvas* c : window().findChildren<Canvas*>()) names << c->objectName();
    QCOMPARE(names, kCanvasOrder);
    Window1& w = window();
    Canvas* byAccessor[] = {w.ControlBackgroundCanvas(),
                            w.PaddleSizeIndicator(),
                            w.BallSizeIndicator(),
                            w.ColorIndicator(),
                            w.MessageArea(),
                            w.MultiIndicator(),
                            w.ScoreIndicator(),
                            w.BallsIndicator(),
                            w.SpeedIndicator(),
                            w.DesignIndicator(),
                            w.BonusIndicator(),
                            w.StretchableIndicator(),
                            w.GameArea()};
    for (int i = 0; i < kCanvasOrder.size(); ++i) {
      QCOMPARE(byAccessor[i]->objectName(), kCanvasOrder[i]);
    }
    QCOMPARE(w.MyTimer()->objectName(), QString("MyTimer"));
    // Exactly one timer exists under the window.
    QCOMPARE(w.findChildren<TimerControl*>().size(), 1);
  }

  void resizingMovesOnlyTheLockedEdges_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QRect>("gameArea");
    QTest::addColumn<QRect>("stretchable");
    // GameArea is locked on all four edges and StretchableIndicator on left, top and right, so
    // they grow by the size change. For "wider" the change is +250: 666 + 250 = 916 and 299 + 250
    // = 549.
    QTest::newRow("design") << QSize(700, 580) << QSize(700, 580) << QRect(14, 129, 666, 436)
                            << QRect(381, 9, 299, 108);
    QTest::newRow("wider") << QSize(950, 580) << QSize(950, 580) << QRect(14, 129, 916, 436)
                           << QRect(381, 9, 549, 108);
    QTest::newRow("taller") << QSize(700, 777) << QSize(700, 777) << QRect(14, 129, 666, 633)
                            << QRect(381, 9, 299, 108);
    QTest::newRow("wider than 3200") << QSize(3300, 600) << QSize(3300, 600)
                                     << QRect(14, 129, 3266, 456) << QRect(381, 9, 2899, 108);
    QTest::newRow("both") << QSize(1024, 900) << QSize(1024, 900) << QRect(14, 129, 990, 756)
                          << QRect(381, 9, 623, 108);
    // At 401 wide the stretchable width is 299 + (401 − 700) = 0. At 400 it would be −1, which is
    // held at 0.
    QTest::newRow("pane just gone")
        << QSize(401, 600) << QSize(401, 600) << QRect(14, 129, 367, 456) << QRect(381, 9, 0, 108);
    QTest::newRow("minimum") << QSize(400, 500) << QSize(400, 500) << QRect(14, 129, 366, 356)
                             << QRect(381, 9, 0, 108);
    // A request below the minimum is clamped to 400 x 500. GameArea then becomes 666 − 300 = 366
    // wide and 436 − 80 = 356 high.
    QTest::newRow("below the minimum")
        << QSize(300, 350) << QSize(400, 500) << QRect(14, 129, 366, 356) << QRect(381, 9, 0, 108);
  }
  void resizingMovesOnlyTheLockedEdges() {
    QFETCH(QSize, asked);
    QFETCH(QSize, content);
    QFETCH(QRect, gameArea);
    QFETCH(QRect, stretchable);
    resizeContent(asked.width(), asked.height());
    // The window system can apply the resize asynchronously, so the size is polled until it
    // matches.
    QTRY_COMPARE(::content()->size(), content);
    QCOMPARE(window().Width(), content.width());
    QCOMPARE(window().Height(), content.height());
    QCOMPARE(placeOf(window().GameArea()), gameArea);
    QCOMPARE(placeOf(window().StretchableIndicator()), stretchable);
    // Every other pane is locked only at its left and top and must keep its design rectangle.
    for (const Placement& p : kDesign) {
      if (QString(p.name) == "GameArea" || QString(p.name) == "StretchableIndicator") continue;
      QCOMPARE(placeOf(canvasNamed(p.name)), p.bounds);
    }
  }

  // The lock math alone: the window cannot show a negative size, the helper
  // must never compute one.
  void edgeLocksNeverGoBelowZero_data() {
    QTest::addColumn<int>("locks");  // bits: left 1, top 2, right 4, bottom 8
    QTest::addColumn<QSize>("container");
    QTest::addColumn<QRect>("placed");
    const QRect design(381, 9, 299, 108);
    // 299 + (400 − 700) = −1, which is held at 0. At 100 wide the result of −301 is also 0.
    QTest::newRow("stretch at 400") << (1 | 2 | 4) << QSize(400, 500) << QRect(381, 9, 0, 108);
    QTest::newRow("stretch at 100") << (1 | 2 | 4) << QSize(100, 500) << QRect(381, 9, 0, 108);
    // With all four edges locked, both dimensions shrink past zero (299 − 690 and 108 − 570), so
    // width and height are both 0.
    QTest::newRow("all four, tiny") << 15 << QSize(10, 10) << QRect(381, 9, 0, 0);
    // With the right edge locked but not the left, the whole rectangle shifts by the 100-pixel
    // change and keeps its width.
    QTest::newRow("right only moves") << 4 << QSize(800, 580) << design.translated(100, 0);
    QTest::newRow("bottom only moves") << 8 << QSize(700, 600) << design.translated(0, 20);
    QTest::newRow("none stays") << 0 << QSize(1000, 1000) << design;
  }
  void edgeLocksNeverGoBelowZero() {
    QFETCH(int, locks);
    QFETCH(QSize, container);
    QFETCH(QRect, placed);
    // Fields are built in the same order as the bits: left, top, right, bottom.
    const platform::Edges edges{(locks & 1) != 0, (locks & 2) != 0, (locks & 4) != 0,
                                (locks & 8) != 0};
    QCOMPARE(
        platform::EdgeLocks::placed(QRect(381, 9, 299, 108), QSize(700, 580), edges, container),
        placed);
  }

  void menuItemAccessorsFindTheirEntries_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kMenuAccessors)); ++i) {
      QTest::newRow(kMenuAccessors[i].name) << i;
    }
  }
  void menuItemAccessorsFindTheirEntries() {
    QFETCH(int, row);
    const MenuAccessor& m = kMenuAccessors[row];
    // Calls the accessor through its member pointer on the shared window.
    QAction* found = (window().*m.accessor)();
    QVERIFY(found);
    if (m.isMenu) {
      QCOMPARE(found, MenuBar1::instance()->menu(m.name)->menuAction());
    } else {
      QCOMPARE(found->objectName(), QString(m.name));
    }
  }

  void theWindowShowsTheApplicationsOneBar() {
    // The window shows the application's single MenuBar1, so an action reached through a window
    // accessor is the same QAction the bar shows.
    QCOMPARE(window().menuWidget(), static_cast<QWidget*>(MenuBar1::instance()));
    window().BallTiny()->setChecked(true);
    QVERIFY(MenuBar1::instance()->item("BallTiny")->isChecked());
    window().BallTiny()->setChecked(false);
    QVERIFY(!MenuBar1::instance()->item("BallTiny")->isChecked());
  }

  void aClickBelongsToThePaneItLandsOn() {
    Canvas* panel = window().ControlBackgroundCanvas();
    // The panel's handler is saved and replaced with a counter, then restored at the end.
    const auto bound = panel->onMouseDown;
    int panelClicks = 0;
    panel->onMouseDown = [&](Canvas&, int, int) {
      ++panelClicks;
      return false;
    };
    // A click on a pane inside the panel must not reach the panel's handler.
    QTest::mouseClick(window().ScoreIndicator(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(panelClicks, 0);
    // In panel coordinates, the nearest pane starts at 6,6 (BallsIndicator's content position
    // 20,15 minus the panel's 14,9), so 2,2 lands only on the panel.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(2, 2));  // no pane there
    QCOMPARE(panelClicks, 1);
    panel->onMouseDown = bound;
  }

  void getrandomnumberDrawsFromTheClosedRange() {
    Window1& w = window();
    // A fixed seed makes the draws repeatable.
    w.theglobrand = std::make_unique<platform::RandomGenerator>(20261214);
    // When both bounds are equal, every draw returns that value.
    for (int i = 0; i < 100; ++i) QCOMPARE(w.getrandomnumber(3, 3), 3);
    bool low = false, high = false;
    // The loop stops early once both bounds have appeared, which shows the range includes both
    // ends.
    for (int i = 0; i < 20000 && !(low && high); ++i) {
      const std::int64_t n = w.getrandomnumber(0, 1000);
      QVERIFY(n >= 0 && n <= 1000);
      low = low || n == 0;
      high = high || n == 1000;
    }
    QVERIFY(low);
    QVERIFY(high);
  }

  void yesnocancelIsTrueOnlyForYes_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::newRow("yes") << int(platform::Answer::Yes) << true;
    QTest::newRow("no") << int(platform::Answer::No) << false;
    QTest::newRow("cancel") << int(platform::Answer::Cancel) << false;
  }
  void yesnocancelIsTrueOnlyForYes() {
    QFETCH(int, answer);
    QFETCH(bool, result);
    // Questions recorded by earlier rows are cleared, and the scripted answer is queued for the
    // alert double to return.
    platform_.alerts.questions.clear();
    platform_.alerts.answers.enqueue(platform::Answer(answer));
    QCOMPARE(window().yesnocancel("Clear them?"), result);
    // Exactly one question, with the given text, was asked.
    QCOMPARE(platform_.alerts.questions, QStringList{"Clear them?"});
  }

  // Runs last: it closes the main window.
  void quitClosesTheMainWindow() {
    // The QPointer becomes null once the window is deleted.
    QPointer<Window1> old(&window());
    window().FileQuit()->trigger();
    QVERIFY(!old->isVisible());
    // Deletion is deferred, so the pending DeferredDelete events are delivered before checking the
    // pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    // The next call builds a fresh window.
    Window1& fresh = Window1::instance();
    QVERIFY(fresh.isVisible());
    // The fresh window runs its own open event, so numballs starts at 5 again.
    QCOMPARE(fresh.numballs, 5);
  }
};

PELLORIA_TEST_MAIN_WITH_APP(WindowTest, PelloriaPro)
#include "test_window.moc"
