#pragma once

#include <QAction>
#include <QColor>
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>

#include "game/game_rect.h"
#include "game/tables.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/pictures.h"
#include "platform/random_generator.h"
#include "platform/services.h"
#include "platform/timer_control.h"

namespace platform {
class EdgeLocks;
}

// The main window and the home of the whole game: its public properties are
// the game state, its methods the window's construction, control and menu
// accessors, handlers and the engine.
//
// There is one main window. Reach it with Window1::instance(), which builds
// and opens it on the first call and returns that same window while it is
// open. (A global function named Window1 cannot live beside the class in C++
// without hiding the class name, so the accessor is a static member.)
//
// Geometry: Left, Top, Width and Height are those of the window's content
// area below the menu bar, where the controls live; the controls' positions
// are content-area coordinates. The content area is 700 x 580 when the window
// is made, at least 400 x 500 and at most 32000 x 32000.
//
// Sources: construction, accessors and the open event in src/ui/main/; the
// engine's set-up in src/game/game_setup.cpp.
class Window1 : public QMainWindow {
  Q_OBJECT

 public:
  // The one main window, built and opened on the first call (see above). An
  // error while it is built or opened passes to the caller and leaves no
  // window behind.
  static Window1& instance();

  // ---- Properties, in declaration order --------------------------------

  std::int32_t score = 0;
  const QColor whitecolor = QColor::fromRgb(0xFFFFFF);
  const QColor redcolor = QColor::fromRgb(0xFF0000);
  const QColor greencolor = QColor::fromRgb(0x00FF00);
  const QColor bluecolor = QColor::fromRgb(0x0000FF);
  const QColor magentacolor = QColor::fromRgb(0xFF00FF);
  const QColor blackcolor = QColor::fromRgb(0x000000);
  const QColor yellowcolor = QColor::fromRgb(0xFFFF00);
  const QColor cyancolor = QColor::fromRgb(0x00FFFF);
  game::Table<platform::Picture> ScoreDigitPicts{10};
  // Entries 0..24 are the palette; entry 25 is never set.
  game::Table<QColor> thecolors{26, QColor::fromRgb(0x000000)};
  std::int64_t TotalBricks = 0;
  game::Grid<game::GameRect> BrickRect;
  game::GameRect BottomPaddleRect;
  game::GameRect TopPaddleRect;
  game::GameRect LeftPaddleRect;
  game::GameRect RightPaddleRect;
  game::Grid<std::int64_t> BrickHit;
  std::int64_t bricks = 0;
  std::int64_t optionnum = 0;
  std::int64_t thedtype = 1;
  std::int64_t numballs = 0;
  const std::int64_t maxballs = 5;
  std::int64_t paniccounter = 0;
  std::int64_t completedlevelscounter = 0;
  std::int64_t count2kflag = 0;
  std::int64_t count5kflag = 0;
  std::int64_t count9kflag = 0;
  std::int64_t count14kflag = 0;
  std::int64_t count20kflag = 0;
  std::int64_t count27kflag = 0;
  std::int64_t count35kflag = 0;
  std::int64_t count44kflag = 0;
  std::int64_t goflag = 0;
  std::int64_t pelloriasoundresourceindex = 0;
  std::unique_ptr<platform::RandomGenerator> theglobrand;
  game::Grid<std::int64_t> BrickType;
  std::int64_t thesavedbonusxposition = 0;
  std::int64_t thesavedbonusyposition = 0;
  std::int64_t thesavedbonustype = 0;
  std::int64_t xdir = 0;
  std::int64_t ydir = 0;
  std::int64_t xpos = 0;
  std::int64_t ypos = 0;
  std::int64_t bricktop = 0;
  std::int64_t lohiscore = 0;
  std::int64_t xpaddle = 100;
  std::int64_t ypaddle = 100;
  std::int64_t pdltop = 0;
  std::int64_t toppdlbot = 0;
  std::int64_t lftpdlrgt = 0;
  std::int64_t rgtpdllft = 0;
  std::int64_t bottomwall = 0;
  std::int64_t rightwall = 0;
  game::GameRect BallRect;
  std::int64_t theballsize = 0;
  std::int64_t xinc = 0;
  std::int64_t yinc = 0;
  std::int64_t thepaddlesize = 0;
  game::Grid<std::int64_t> RandomColors;
  // Replaced by the 14 design pictures (0 random, 1..13) when the window opens.
  game::Table<platform::Picture> DesignPictures{15};
  QString MessageText;
  const QString ClickString = QStringLiteral("Click in the Game Area to Begin...");
  const QString ExtraBallAdded = QStringLiteral("Extra Ball Added!");
  std::int64_t bonusmultiplier = 1;
  // Empty until the window opens; then multipliers 1..10 at entries 0..9.
  game::Table<platform::Picture> BonusPictures;
  // Empty until the window opens; then the plain-brick sounds at 0..43.
  game::Table<platform::SoundRef> PelloriaSounds;
  const QString OopsString = QStringLiteral("OOPS!");
  const QString GameOverString = QStringLiteral("Game Over");
  const QString ClickToPauseString = QStringLiteral("Click to Pause");
  const QString LastBallString = QStringLiteral("Last Ball!");
  std::int64_t MouseXold = 0;
  std::int64_t MouseYold = 0;
  bool BallsBackgroundChangeFlag = false;
  bool HiliteTheHighScoreFlag = false;
  std::int64_t TheMostRecentHighScore = 0;
  bool ballchangeflag = false;
  bool paddlechangeflag = false;
  bool speedchangeflag = false;
  bool PDownFlag = false;
  std::int64_t LastBallMoveTick = 0;

  // ---- Construction steps ----------------------------------------------

  // Installs the menu bar, then applies the window's settings.
  void Layout();
  void CreateControls();
  // Makes the fourteen controls in order, each named, placed, locked,
  // given its tooltip and bound to its handlers.
  void _CreateControls0();

  // ---- Control accessors: the control of that name on this window ------

  platform::Canvas* ControlBackgroundCanvas() const;
  platform::Canvas* PaddleSizeIndicator() const;
  platform::Canvas* BallSizeIndicator() const;
  platform::Canvas* ColorIndicator() const;
  platform::Canvas* MessageArea() const;
  platform::Canvas* MultiIndicator() const;
  platform::Canvas* ScoreIndicator() const;
  platform::Canvas* BallsIndicator() const;
  platform::Canvas* SpeedIndicator() const;
  platform::Canvas* DesignIndicator() const;
  platform::Canvas* BonusIndicator() const;
  platform::Canvas* StretchableIndicator() const;
  platform::Canvas* GameArea() const;
  platform::TimerControl* MyTimer() const;

  // ---- Control event handlers ------------------------------------------
  // Mouse-down handlers answer whether they dealt with the click; the click
  // never travels on to the control beneath (see _CreateControls0).

  void ControlBackgroundCanvas_Paint(platform::Canvas& c, platform::Graphics& g);
  bool ControlBackgroundCanvas_MouseDown(platform::Canvas& c, std::int64_t x, std::int64_t y);
  bool PaddleSizeIndicator_MouseDown(platform::Canvas& c, std::int64_t x, std::int64_t y);
  void PaddleSizeIndicator_Paint(platform::Canvas& c, platform::Graphics& g);
  void BallSizeIndicator_Paint(platform::Canvas& c, platform::Graphics& g);
  bool BallSizeIndicator_MouseDown(platform::Canvas& c, std::int64_t x, std::int64_t y);
  bool ColorIndicator_MouseDown(platform::Canvas& c, std::int64_t x, std::int64_t y);
  void ColorIndicator_Paint(platform::Canvas& c, platform::Graphics& g);
  void MessageArea_Paint(platform::Canvas& c, platform::Graphics& g);
  bool MessageArea_MouseDown(platform::Canvas& c, std::int64_t x, std::int64_t y);
  bool MultiIndicator_MouseDown(platform::Canvas& c, std::int64_t x, std::int64_t y);
  void MultiIndicator_Paint(platform::Canvas& c, platform::Graphics& g);
  void ScoreIndicator_Paint(platform::Canvas& c, platform::Graphics& g);
  void ScoreIndicator_Open(platform::Canvas& c);
  bool ScoreIndicator_MouseDown(platform::Canvas& c, std::int64_t x, std::int64_t y);
  void BallsIndicator_Paint(platform::Canvas& c, platform::Graphics& g);
  bool BallsIndicator_MouseDown(platform::Canvas& c, std::int64_t x, std::int64_t y);
  void SpeedIndicator_Paint(platform::Canvas& c, platform::Graphics& g);
  bool SpeedIndicator_MouseDown(platform::Canvas& c, std::int64_t x, std::int64_t y);
  void DesignIndicator_Paint(platform::Canvas& c, platform::Graphics& g);
  bool DesignIndicator_MouseDown(platform::Canvas& c, std::int64_t x, std::int64_t y);
  void BonusIndicator_Paint(platform::Canvas& c, platform::Graphics& g);
  bool BonusIndicator_MouseDown(platform::Canvas& c, std::int64_t x, std::int64_t y);
  void StretchableIndicator_Paint(platform::Canvas& c, platform::Graphics& g);
  bool StretchableIndicator_MouseDown(platform::Canvas& c, std::int64_t x, std::int64_t y);
  void GameArea_Paint(platform::Canvas& c, platform::Graphics& g);
  bool GameArea_MouseDown(platform::Canvas& c, std::int64_t x, std::int64_t y);
  void GameArea_MouseEnter(platform::Canvas& c);
  void GameArea_MouseExit(platform::Canvas& c);
  void MyTimer_Action(platform::TimerControl& timer);

  // ---- Menu-item accessors ---------------------------------------------
  // The entry of that name in the menu bar installed on this window (for a
  // menu, its own action). NilObjectException when the window has no bar.

  QAction* HelpMenu() const;
  QAction* AboutItem() const;
  QAction* HelpPelloriaProHelp() const;
  QAction* SoundMenu() const;
  QAction* SoundEditLosingPhrases() const;
  QAction* SoundEditWinningPhrases() const;
  QAction* UntitledSeparator3() const;
  QAction* SoundSoundOffOn() const;
  QAction* ColorMenu() const;
  QAction* ColorEditColor() const;
  QAction* BallMenu() const;
  QAction* BallHuge() const;
  QAction* BallLarge() const;
  QAction* BallSmall() const;
  QAction* BallTiny() const;
  QAction* PaddleMenu() const;
  QAction* PaddleHuge() const;
  QAction* PaddleLarge() const;
  QAction* PaddleSmall() const;
  QAction* PaddleTiny() const;
  QAction* SpeedMenu() const;
  QAction* SpeedFaster() const;
  QAction* SpeedFast() const;
  QAction* SpeedSlow() const;
  QAction* SpeedSlower() const;
  QAction* EditMenu() const;
  QAction* EditPreferences() const;
  QAction* AboutMenuItem() const;
  QAction* EditSelectAll() const;
  QAction* UntitledMenu0() const;
  QAction* EditClear() const;
  QAction* EditPaste() const;
  QAction* EditCopy() const;
  QAction* EditCut() const;
  QAction* UntitledMenu1() const;
  QAction* EditUndo() const;
  QAction* FileMenu() const;
  QAction* FileQuit() const;
  QAction* UntitledSeparator2() const;
  QAction* FileResetWindowPosition() const;
  QAction* FileVisitAmazon() const;
  QAction* FileVisitAuthorsWebSite() const;
  QAction* UntitledSeparator0() const;
  QAction* FileDisplayHighScores() const;
  QAction* UntitledSeparator() const;
  QAction* FileNew4PaddleGame() const;
  QAction* FileNew2PaddleGame() const;
  QAction* FileNew1PaddleGame() const;

  // ---- Window events ---------------------------------------------------

  // Runs once, after the controls exist and before the first paint:
  // the engine's set-up, then the game timer.
  void Event_Open();

  // ---- Game engine -----------------------------------------------------

  bool yesnocancel(const QString& question);
  void initializestuff();
  std::int64_t getrandomnumber(std::int64_t lo, std::int64_t hi);
  void setrandomcolors();
  void StartTheTimer();

  // ---- The window's bounds (content area, screen pixels) ---------------

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void setLeft(int left);
  void setTop(int top);
  void setWidth(int width);
  void setHeight(int height);

 protected:
  // A bare window: properties at their initial values, nothing built. Only
  // instance() makes the main window; tests build one step by step.
  Window1();

  void closeEvent(QCloseEvent* event) override;

 private:
  // Builds the window and raises the open events; see instance().
  void build();
  // The menu bar's entry of that name.
  QAction* menuItem(const QString& name) const;
  // Sets the content area's bounds; the frame and menu bar go around them.
  void setContentGeometry(const QRect& bounds);
  int menuBarHeight() const;

  QWidget* content_ = nullptr;
  platform::EdgeLocks* locks_ = nullptr;
};
