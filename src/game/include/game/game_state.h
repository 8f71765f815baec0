#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <memory>

#include "game/game_rect.h"
#include "game/tables.h"
#include "platform/pictures.h"
#include "platform/random_generator.h"
#include "platform/services.h"

namespace game {

// The game-kind slots held in `optionnum`, for 1-, 2- and 4-paddle games.
inline constexpr std::int64_t kOnePaddleSlot = 0;
inline constexpr std::int64_t kTwoPaddleSlot = 1;
inline constexpr std::int64_t kFourPaddleSlot = 2;

// The game state: the main window's properties in their declaration order,
// with their initial values. It holds no widget, so the engine's computations
// and their tests can use it without a window. Window1 inherits it, so the
// engine's methods read and write these by name.
struct GameState {
  std::int32_t score = 0;
  const QColor whitecolor = QColor::fromRgb(0xFFFFFF);
  const QColor redcolor = QColor::fromRgb(0xFF0000);
  const QColor greencolor = QColor::fromRgb(0x00FF00);
  const QColor bluecolor = QColor::fromRgb(0x0000FF);
  const QColor magentacolor = QColor::fromRgb(0xFF00FF);
  const QColor blackcolor = QColor::fromRgb(0x000000);
  const QColor yellowcolor = QColor::fromRgb(0xFFFF00);
  const QColor cyancolor = QColor::fromRgb(0x00FFFF);
  game::LazyTable<platform::Picture> ScoreDigitPicts{10};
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
  // Replaced by the 14 design pictures (0 random, 1..13) when the window
  // opens; each is decoded when it is first shown.
  game::LazyTable<platform::Picture> DesignPictures{15};
  QString MessageText;
  const QString ClickString = QStringLiteral("Click in the Game Area to Begin...");
  const QString ExtraBallAdded = QStringLiteral("Extra Ball Added!");
  std::int64_t bonusmultiplier = 1;
  // Empty until the window opens; then multipliers 1..10 at entries 0..9,
  // each decoded when it is first shown.
  game::LazyTable<platform::Picture> BonusPictures;
  // Empty until the window opens; then the plain-brick sounds at 0..43.
  game::LazyTable<platform::SoundRef> PelloriaSounds;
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
};

}  // namespace game
