// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>
#include <QColor>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/field_kinds.h"
#include "game/game_state.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/pictures.h"
#include "platform/random_generator.h"
#include "platform/services.h"
#include "platform/timer_control.h"
#include "ui/main/window1_view.h"

namespace platform {
class EdgeLocks;
}

// The main window, where the game is played: its public properties are the
// game state and what shows it (Window1View), its methods the window's
// construction, control and menu accessors, handlers and the engine's steps,
// which ask the game library's rules and play, paint and show what they
// report.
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
// Sources: construction and accessors in window1.cpp; the panes, window
// events, menu commands and the engine beside it, one window1_<concern>.cpp
// per concern; the game state itself in game/game_state.h (the window-free
// game library, src/game), and what shows it in ui/main/window1_view.h.
class Window1 : public QMainWindow, public game::GameState, public Window1View {
  Q_OBJECT

 public:
  // The one main window, built and opened on the first call (see above). An
  // error while it is built or opened passes to the caller and leaves no
  // window behind.
  static Window1& instance();
  // The open main window, or nullptr when there is none; builds nothing.
  static Window1* openInstance();

  // ---- Construction steps ----------------------------------------------

  // Installs the menu bar, then applies the window's settings.
  void Layout();
  void CreateControls();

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
  // Mouse-down handlers answer whether they claim the click, and all answer
  // false; the window does not pass the answer on, and the click never
  // travels on to the control beneath (see CreateControls0).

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
  // A new size of the game area, in play as at rest: the lines, the paddles
  // on them and the ball follow it at once (window1_draw_game_area.cpp).
  void GameArea_Resize(platform::Canvas& c);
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

  // ---- Menu handlers ---------------------------------------------------

  // Binds the menu items to the menu commands below.
  void AddMenuHandlers(Window1* target);

  // ---- Window events ---------------------------------------------------

  // Runs once, after the controls exist and before the first paint:
  // the engine's set-up, then the game timer.
  void Event_Open();
  void Event_EnableMenuItems();
  void Event_Close();
  void Event_Deactivate();
  bool Event_KeyDown(const QString& key);
  void Event_MouseMove(std::int64_t x, std::int64_t y);
  void Event_MouseExit();

  // ---- Menu commands: each reports itself handled -----------------------

  bool BallTiny_Action();
  bool BallSmall_Action();
  bool BallLarge_Action();
  bool BallHuge_Action();
  bool PaddleHuge_Action();
  bool PaddleLarge_Action();
  bool PaddleSmall_Action();
  bool PaddleTiny_Action();
  bool SpeedSlower_Action();
  bool SpeedSlow_Action();
  bool SpeedFast_Action();
  bool SpeedFaster_Action();
  bool FileVisitAuthorsWebSite_Action();
  bool AboutItem_Action();
  bool AboutMenuItem_Action();
  bool HelpPelloriaProHelp_Action();
  bool EditPreferences_Action();
  bool SoundSoundOffOn_Action();
  bool ColorEditColor_Action();
  bool FileNew1PaddleGame_Action();
  bool FileNew2PaddleGame_Action();
  bool FileNew4PaddleGame_Action();
  bool SoundEditWinningPhrases_Action();
  bool SoundEditLosingPhrases_Action();
  bool FileDisplayHighScores_Action();
  bool FileResetWindowPosition_Action();
  bool FileVisitAmazon_Action();

  // ---- Game-area drawing (window1_draw_game_area.cpp) -------------------
  // The game area's size at the previous paint. A paint that finds another
  // size while the game is not running puts paddles and ball at their start.
  std::int64_t oldw = 0;
  std::int64_t oldh = 0;

  // ---- Game engine, in method-table order --------------------------------
  // Sources: window1_<concern>.cpp, named after the concern.
  //
  // Kept for the design (the window's named steps), not for play:
  // figangle, IsRectTouchingRect, ConvertRectToSides, setbonusmultiplier and
  // sortscores only wrap rules of the game library, which play asks
  // directly (the paddle's answer applies bounce::returnAngle, a brick hit
  // tests with bounce::touching and sets the multiplier, fileHighScore
  // sorts the table).

  void ChooseBallSize(std::int64_t code, bool interactive);        // window1_choosers.cpp
  void ChoosePaddleSize(std::int64_t code, bool interactive);      // window1_choosers.cpp
  void ChooseSpeed(std::int64_t code, bool interactive);           // window1_choosers.cpp
  bool yesnocancel(const QString& question);                       // window1_game_setup.cpp
  void docolorchange();                                            // window1_choosers.cpp
  void dodesignchange();                                           // window1_choosers.cpp
  void initializestuff();                                          // window1_game_setup.cpp
  void donewgame(std::int64_t paddles);                            // window1_tick.cpp
  void updatethemenus();                                           // window1_choosers.cpp
  void postprefs();                                                // window1_choosers.cpp
  std::int64_t getrandomnumber(std::int64_t lo, std::int64_t hi);  // window1_game_setup.cpp
  void clearhits();                                                // window1_field.cpp
  void initbricks(bool reset);                                     // window1_field.cpp
  void setlohiscore();                                             // window1_scoring.cpp
  void setbricktypes();                                            // window1_field.cpp
  void setbonusmultiplier(std::int64_t multiplier);                // window1_scoring.cpp
  void initball();                                                 // window1_motion.cpp
  void initpaddle();                                               // window1_motion.cpp
  void chooserandomdesign();                                       // window1_field.cpp
  void drawsinglebrickpict(platform::Graphics& g, std::int64_t column,
                           std::int64_t row);  // window1_draw_game_area.cpp
  void playpellorinsound(std::int64_t kind);   // window1_play_sounds.cpp
  // Throws GameLeft (below) when the game it began in was replaced by a new
  // game, or the window closes, while it waited.
  void delay(std::int64_t ticks);       // window1_tick.cpp
  void redomeasures();                  // window1_motion.cpp
  void setrandomcolors();               // window1_game_setup.cpp
  void writemess(const QString& text);  // window1_tick.cpp
  void StartTheTimer();                 // window1_game_setup.cpp
  void MovePaddle();                    // window1_motion.cpp
  void checkfreeball();                 // window1_scoring.cpp
  void changethepelloriasound();        // window1_play_sounds.cpp
  void checkhit();                      // window1_collisions.cpp
  bool IsRectTouchingRect(const game::GameRect& a,
                          const game::GameRect& b);  // window1_collisions.cpp
  void ConvertRectToSides(const game::GameRect& r, std::int64_t& left, std::int64_t& top,
                          std::int64_t& right, std::int64_t& bottom);  // window1_collisions.cpp
  void MoveBall();                                                     // window1_motion.cpp
  void checkpaddle();                                                  // window1_collisions.cpp
  void dooops();                                                       // window1_scoring.cpp
  void SpeakIt(const QString& text);                                   // window1_play_sounds.cpp
  void talkarandomgood();                                              // window1_play_sounds.cpp
  void talkarandombad();                                               // window1_play_sounds.cpp
  void flashtogo();                                                    // window1_tick.cpp
  void figangle(std::int64_t offset, std::int64_t& direction,
                std::int64_t& step);      // window1_collisions.cpp
  void eraseball();                       // window1_draw_game_area.cpp
  void delayanimate(std::int64_t ticks);  // window1_tick.cpp
  void sortscores();                      // window1_scoring.cpp
  void dothepanic();                      // window1_motion.cpp
  void showthecursor();                   // window1_tick.cpp
  void hidethecursor();                   // window1_tick.cpp
  void centerthemouse();                  // window1_tick.cpp
  void dopizzazz();                       // window1_field.cpp

  // ---- Run control and motion (window1_tick.cpp, window1_motion.cpp) ---

  // What a wait of a game throws when that game is gone as it ends: a new
  // game replaced it, or the window closes. The steps after the wait belong
  // to a game that no longer exists, so none of them runs; the tick and a
  // new game, where a game's waiting steps begin, catch it. Every wait inside
  // a game (the serve, the field animations, delay and delayanimate) throws
  // it; so do the methods that call them: MoveBall, checkpaddle, dooops,
  // flashtogo, dopizzazz.
  struct GameLeft {};

  // The one wait: processes pending events until the tick count has risen
  // by `ticks`, sleeping in between. Ends early when the window closes or the
  // application quits and, for a wait inside game `game`, when a new game
  // replaces it. True when it waited to its end.
  bool waitTicks(std::int64_t ticks, std::optional<std::int64_t> game);

  // Paints at once every part of the window that waits to be repainted.
  void UpdateNow();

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
  // Window events (window1_events.cpp): deactivation, keys, pointer motion
  // and the pointer leaving the window.
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // Builds the window and raises the open events; see instance().
  void build();
  // The menu bar's entry of that name.
  QAction* menuItem(const QString& name) const;
  // Sets the content area's bounds; the frame and menu bar go around them.
  void setContentGeometry(const QRect& bounds);
  // The same, for bounds stored or chosen before this screen was known: the
  // window lands within the free area of the screen holding their middle,
  // moved and made smaller (never below its least size) where it would not
  // fit there (platform::fitWithin).
  void placeOnScreen(const QRect& bounds);
  // What surrounds the content area: the menu bar, and the frame as far as
  // the window system has told of it.
  QMargins surroundings() const;
  int menuBarHeight() const;

  // Makes the fourteen controls in order, each named, placed, locked,
  // given its tooltip and bound to its handlers.
  void CreateControls0();
  // Ties Qt's events to the handlers: each menu's aboutToShow to
  // Event_EnableMenuItems, and pointer motion anywhere over the window to
  // Event_MouseMove. The window's own overrides do the rest.
  void BindWindowEvents();

  // Game-area drawing (window1_draw_game_area.cpp): a moving ball or paddle,
  // or a knocked-out brick, repaints only where it was and where it is; every
  // other change repaints the whole area.
  // The ball's old and its current place.
  void invalidateBallMove(const game::GameRect& before);
  // One rectangle of the field: a paddle or a brick.
  void invalidateFieldRect(const game::GameRect& r);

  // Serves the next ball from the reserve (the first of a game, or the next
  // after a lost one): the serve animation places it, the reserve pane
  // repaints, and the double note sounds before and after a short pause
  // (window1_tick.cpp).
  void serveball();
  // The level-complete steps: a cleared field is replaced by a new one while
  // the ball stays in play (window1_motion.cpp).
  void levelcomplete();
  // getrandomnumber as the number source of the game library's rules that
  // draw (window1_game_setup.cpp).
  game::DrawNumber randomDraw();

  QWidget* content_ = nullptr;
  platform::EdgeLocks* locks_ = nullptr;
  // The thirteen canvases in creation order and the timer, kept as they are
  // made (see CreateControls0).
  std::array<QPointer<platform::Canvas>, 13> canvases_;
  QPointer<platform::TimerControl> timer_;

  // Run control (window1_tick.cpp).
  // Arranges MyTimer's next firing from the run state, so that an idle game
  // costs no firings at all.
  void scheduleTick();
  // Whether a wait must end at once: the window closes or the application
  // quits.
  bool waitsMustEnd() const;
  bool tickRunning_ = false;
  // Held while a handler waits on this window (a wait, the game-over
  // dialogs): a window closed meanwhile is kept until the last one ends, so
  // that it is never deleted under the handler that waited.
  class WaitScope {
   public:
    explicit WaitScope(Window1& window);
    ~WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

   private:
    Window1& window_;
  };
  int waitDepth_ = 0;
  bool closing_ = false;
  bool deleteAfterWaits_ = false;
};
