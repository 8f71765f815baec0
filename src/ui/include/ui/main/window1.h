// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>
#include <QColor>
#include <QDialog>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <array>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/field_kinds.h"
#include "game/game_state.h"
#include "game/paddle_test.h"
#include "game/run_control.h"
#include "game/steps.h"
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
  game::Steps delay(std::int64_t ticks);       // window1_tick.cpp
  void redomeasures();                         // window1_motion.cpp
  void setrandomcolors();                      // window1_game_setup.cpp
  void writemess(const QString& text);         // window1_tick.cpp
  void StartTheTimer();                        // window1_game_setup.cpp
  void MovePaddle();                           // window1_motion.cpp
  void checkfreeball();                        // window1_scoring.cpp
  void changethepelloriasound();               // window1_play_sounds.cpp
  void checkhit();                             // window1_collisions.cpp
  bool IsRectTouchingRect(const game::GameRect& a,
                          const game::GameRect& b);  // window1_collisions.cpp
  void ConvertRectToSides(const game::GameRect& r, std::int64_t& left, std::int64_t& top,
                          std::int64_t& right, std::int64_t& bottom);  // window1_collisions.cpp
  game::Steps MoveBall();                                              // window1_motion.cpp
  game::Steps checkpaddle();                                           // window1_collisions.cpp
  game::Steps dooops();                                                // window1_scoring.cpp
  void SpeakIt(const QString& text);                                   // window1_play_sounds.cpp
  void talkarandomgood();                                              // window1_play_sounds.cpp
  void talkarandombad();                                               // window1_play_sounds.cpp
  game::Steps flashtogo();                                             // window1_tick.cpp
  void figangle(std::int64_t offset, std::int64_t& direction,
                std::int64_t& step);             // window1_collisions.cpp
  void eraseball();                              // window1_draw_game_area.cpp
  game::Steps delayanimate(std::int64_t ticks);  // window1_tick.cpp
  void sortscores();                             // window1_scoring.cpp
  void dothepanic();                             // window1_motion.cpp
  void showthecursor();                          // window1_tick.cpp
  void hidethecursor();                          // window1_tick.cpp
  void centerthemouse();                         // window1_tick.cpp
  game::Steps dopizzazz();                       // window1_field.cpp

  // ---- Run control and motion (window1_tick.cpp, window1_motion.cpp) ---
  //
  // The steps that wait (delay and the steps that call it) are coroutines:
  // a wait gives control back to the event loop, and the game timer goes on
  // with them once it is over. They run as one of two sequences:
  //  - the game's own (a serve, a new field's or a new game's animation,
  //    what is left of a tick after them), which a new game or a close ends
  //    wherever it waits;
  //  - the game-over steps of the game that ended (the pause, the phrase,
  //    the name dialog, the table), which only a close ends; it files the
  //    entry then.
  // While either waits, a firing of the timer only goes on with them, the
  // game's own first (a new game's animation before the ended game's game
  // over, as it would run inside the other's wait).

  // Runs `steps` as the game's own waiting steps, up to their first wait;
  // steps of the game still waiting end first. The timer goes on with them.
  void startSteps(game::Steps steps);
  // Whether steps of the game, or the ended game's game-over steps, wait.
  bool waiting() const;
  // The two sequences, for what they wait for.
  const game::Sequence& playSequence() const { return playSteps_; }
  const game::Sequence& gameOverSequence() const { return gameOverSteps_; }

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
  game::Steps serveball();
  // The reserve pane's six flashes of the serve animation.
  game::Steps flashTheReserve();
  // The level-complete steps: a cleared field is replaced by a new one while
  // the ball stays in play (window1_motion.cpp).
  game::Steps levelcomplete();
  // One tick of a running game: the first serve when it is due, a pending
  // panic, an extra ball, and the ball step when one is due.
  game::Steps tickSteps();
  // A ball step with its brick and paddle tests.
  game::Steps ballStep();
  // What a paddle's answer calls for: its sound, or the loss of the ball
  // (window1_collisions.cpp).
  game::Steps takeAnswer(game::PaddleAnswer answer);
  // The game over of a game whose last ball was lost: the pause, then the
  // losing phrase, or the winning phrase, the name dialog, the entry filed
  // and saved, and the table (window1_scoring.cpp).
  game::Steps gameOverSteps(game::BallLoss loss);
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
  // Arranges MyTimer's next firing from the run state and the waiting steps,
  // so that an idle game costs no firings at all.
  void scheduleTick();
  // Ends the game's steps where they wait, and the ended game's game-over
  // steps, filing its entry first under the name a close gives it.
  void endAllSteps();
  // The waiting steps that go on next, if any.
  game::Sequence* stepsToGoOn();

  // The waits of the steps besides delay: each stops its sequence until it
  // is over.
  // Until the game runs: what is left of a tick after a wait that ended with
  // the game paused goes on only when play does.
  game::Until untilPlaying() const;
  // Shows `dialog` modally, without a loop of its own, until it closes.
  class UntilClosed {
   public:
    UntilClosed(Window1& window, QDialog& dialog);
    ~UntilClosed();
    UntilClosed(const UntilClosed&) = delete;
    UntilClosed& operator=(const UntilClosed&) = delete;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<game::Steps::promise_type> frame);
    void await_resume() const noexcept {}

   private:
    Window1& window_;
    QPointer<QDialog> dialog_;
    QMetaObject::Connection closed_;
  };

  game::Sequence playSteps_;
  game::Sequence gameOverSteps_;

  // Game over (window1_scoring.cpp). The ended game's entry in the table,
  // until it is filed: a close before the name dialog's OK files it.
  struct EndedEntry {
    std::int64_t slot = 0;
    game::HighScoreEntry entry;
  };
  std::optional<EndedEntry> endedEntry_;
  // Files the ended game's entry under `name`, sorts the table and keeps it
  // as the newest; the record is not saved here.
  void fileEndedEntry(const QString& name);
  // The name a close files the ended game's entry under: what the name
  // dialog holds when it would take it, else the name on offer when it is
  // acceptable, else the account's name.
  QString nameAtClose() const;

  bool closing_ = false;
};
