// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

#include "game/tables.h"
#include "platform/pictures.h"
#include "platform/services.h"

// What the main window shows the game with: colours, the picture and sound
// tables, the message texts and the panes' display flags. The game's values
// themselves are game::GameState; Window1 inherits both, so its methods read
// and write either by name.
struct Window1View {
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
  // The palette entry of each brick's colour.
  game::Grid<std::int64_t> RandomColors;
  // Replaced by the 14 design pictures (0 random, 1..13) when the window
  // opens; each is decoded when it is first shown.
  game::LazyTable<platform::Picture> DesignPictures{15};
  // Empty until the window opens; then multipliers 1..10 at entries 0..9,
  // each decoded when it is first shown.
  game::LazyTable<platform::Picture> BonusPictures;
  // Empty until the window opens; then the plain-brick sounds at 0..43.
  game::LazyTable<platform::SoundRef> PelloriaSounds;
  QString MessageText;
  const QString ClickString = QStringLiteral("Click in the Game Area to Begin...");
  const QString ExtraBallAdded = QStringLiteral("Extra Ball Added!");
  const QString OopsString = QStringLiteral("OOPS!");
  const QString GameOverString = QStringLiteral("Game Over");
  const QString ClickToPauseString = QStringLiteral("Click to Pause");
  const QString LastBallString = QStringLiteral("Last Ball!");
  bool BallsBackgroundChangeFlag = false;
  // While a ball is served, the reserve pane still counts it among the
  // balls left; numballs itself counts only the reserve.
  bool BallBeingServed = false;
  // True while the high-score window shows the entry just filed.
  bool HiliteTheHighScoreFlag = false;
};
