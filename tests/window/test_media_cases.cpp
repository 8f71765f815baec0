// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Every media file missing, and every one damaged: for each of the game's
// files in turn, a scripted session runs against a resources folder in which
// that one file is missing, then once more with it replaced by garbage bytes
// or cut short. No error may reach the last-chance handler and nothing may
// hang.
#include <errno.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <exception>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "game/brick_kinds.h"
#include "media/media_cache.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/module_audio.h"
#include "platform/modules.h"
#include "platform/testing/test_doubles.h"
#include "support/test_main.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/high_score_window.h"
#include "ui/dialogs/list_box.h"
#include "ui/main/window1.h"

namespace {

// Counts the errors that reach the last-chance handler instead of quitting.
class CaseApp : public PelloriaPro {
 public:
  using PelloriaPro::PelloriaPro;
  void handleUnhandledException(std::exception_ptr) override { ++lastChanceErrors; }
  int lastChanceErrors = 0;
};

int lastChanceErrors() {
  auto* app = dynamic_cast<CaseApp*>(QCoreApplication::instance());
  return app ? app->lastChanceErrors : 1;
}

enum class Damage { Missing, Garbage, CutShort };

// Answers every modal window from inside its loop, after painting it (the
// high-score table once for each game kind of its pop-up): a name for the
// name dialog, then its OK button; any other window is closed.
class ModalAnswerer {
 public:
  ModalAnswerer() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    timer_.start();
  }
  int answered = 0;
  QStringList shown;

 private:
  pelloria::test::ScriptedModals scripted_;
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    ++answered;
    shown << QString::fromLatin1(modal->metaObject()->className());
    modal->grab();
    if (auto* table = qobject_cast<HighScoreWindow*>(modal)) {
      for (int kind = 0; kind < table->PaddleTypeMenu()->count(); ++kind) {
        table->PaddleTypeMenu()->setCurrentIndex(kind);
        table->grab();
      }
    }
    if (auto* name = qobject_cast<GetHighNameWindow*>(modal)) {
      name->NameText()->setText(QStringLiteral("Media case"));
      QTest::mouseClick(name->PushButton2(), Qt::LeftButton);
    }
    if (modal == QApplication::activeModalWidget()) {
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Accepted);
    }
  }
  QTimer timer_;
};

// Lets the event loop run `ticks` times with the test clock one tick on each.
void runTicks(platform::testing::TestPlatform& fakes, int ticks) {
  for (int i = 0; i < ticks; ++i) fakes.clock.pass();
}

// The steps of play the session must reach with the whole media in place.
const QStringList kSteps = {
    QStringLiteral("every switch clicked"),
    QStringLiteral("2-paddle game served"),
    QStringLiteral("4-paddle game served"),
    QStringLiteral("side paddle return"),
    QStringLiteral("1-paddle game served"),
    QStringLiteral("left wall"),
    QStringLiteral("right wall"),
    QStringLiteral("top wall"),
    QStringLiteral("paddle return"),
    QStringLiteral("panic"),
    QStringLiteral("brick kind 0 hit"),
    QStringLiteral("brick kind 1 hit"),
    QStringLiteral("brick kind 2 hit"),
    QStringLiteral("brick kind 3 hit"),
    QStringLiteral("brick kind 4 hit"),
    QStringLiteral("brick kind 5 hit"),
    QStringLiteral("brick kind 6 hit"),
    QStringLiteral("brick kind 7 hit"),
    QStringLiteral("brick kind 8 hit"),
    QStringLiteral("brick kind 9 hit"),
    QStringLiteral("brick kind 10 hit"),
    QStringLiteral("brick kind 11 hit"),
    QStringLiteral("brick kind 12 hit"),
    QStringLiteral("field cleared"),
    QStringLiteral("ball lost, next served"),
    QStringLiteral("extra ball"),
    QStringLiteral("game over with a new high score"),
    QStringLiteral("every help topic"),
};

// Plays the game one pass of the event loop at a time on the test clock (the
// events, one tick on, a firing of the game timer), with a player that keeps
// the paddles level with the ball unless told to stay away.
class Player {
 public:
  Player(platform::testing::TestPlatform& fakes, Window1& w) : fakes_(fakes), w_(w) {}

  bool follow = true;

  void tick() {
    if (follow) followBall();
    fakes_.clock.pass();
    w_.MyTimer_Action(*w_.MyTimer());
  }

  // Ticks until the game's steps no longer wait (a serve, a field's
  // animation, the game-over windows answered), at most `limit` times.
  void finishWaits(int limit = 2000) {
    for (int i = 0; i < limit && w_.waiting(); ++i) tick();
  }

  // Ticks until `done` holds, at most `limit` times; whether it held.
  template <class Done>
  bool tickUntil(Done done, int limit = 200) {
    for (int i = 0; i < limit && !done(); ++i) tick();
    return done();
  }

  // The ball at (x, y), moving by the given directions and steps.
  void placeBall(std::int64_t x, std::int64_t y, std::int64_t xdir, std::int64_t xinc,
                 std::int64_t ydir, std::int64_t yinc) {
    w_.xpos = x;
    w_.ypos = y;
    w_.BallRect = {x, y, w_.theballsize, w_.theballsize};
    w_.xdir = xdir;
    w_.xinc = xinc;
    w_.ydir = ydir;
    w_.yinc = yinc;
  }

  // The paddles at the far end of their lines from the ball.
  void paddlesAway() {
    follow = false;
    const std::int64_t width = w_.GameArea()->width();
    movePaddles(w_.xpos < width / 2 ? width - w_.thepaddlesize - 2 : 2, w_.ypaddle);
  }

 private:
  void followBall() {
    const std::int64_t centring = (w_.theballsize - w_.thepaddlesize) / 2;
    const std::int64_t width = w_.GameArea()->width();
    const std::int64_t height = w_.GameArea()->height();
    movePaddles(std::clamp<std::int64_t>(w_.xpos + centring, 2, width - w_.thepaddlesize - 2),
                std::clamp<std::int64_t>(w_.ypos + centring, 2, height - w_.thepaddlesize - 2));
  }

  void movePaddles(std::int64_t x, std::int64_t y) {
    w_.xpaddle = x;
    w_.ypaddle = y;
    w_.BottomPaddleRect.left = x;
    w_.TopPaddleRect.left = x;
    w_.LeftPaddleRect.top = y;
    w_.RightPaddleRect.top = y;
  }

  platform::testing::TestPlatform& fakes_;
  Window1& w_;
};

// Knocks out every brick of the field.
void knockOutAll(Window1& w) {
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) w.BrickHit(row, column) = 1;
  }
  w.bricks = 0;
}

// Puts back the one brick (row, column) as `kind` and sends the ball up into
// it from just below; whether the ball knocked it out.
bool hitOneBrick(Player& player, Window1& w, int row, int column, std::int64_t kind) {
  w.BrickHit(row, column) = 0;
  w.BrickType(row, column) = kind;
  w.bricks += 1;
  const game::GameRect brick = w.BrickRect(row, column);
  player.placeBall(brick.left + (brick.width - w.theballsize) / 2, brick.top + brick.height + 10, 1,
                   0, -1, 3);
  return player.tickUntil([&] { return w.BrickHit(row, column) != 0; }, 20);
}

// Serves a new game by its menu command and a click; whether the game of
// that option (0: one paddle, 1: two, 2: four) is running with its first ball.
bool serveNewGame(Player& player, Window1& w, bool (Window1::*start)(), std::int64_t optionnum) {
  (w.*start)();
  player.finishWaits();
  w.GameArea_MouseDown(*w.GameArea(), 100, 100);
  player.tick();
  player.finishWaits();
  return w.optionnum == optionnum && w.goflag == 1 && w.numballs == w.maxballs - 1;
}

// The 1-paddle game: walls, the paddle, a brick of every kind, a cleared
// field, a lost ball, an extra ball and game over with a new high score.
void playOnePaddleGame(Player& player, Window1& w, const ModalAnswerer& answerer,
                       QStringList& reached) {
  const auto reach = [&reached](const QString& step, bool ok) {
    if (ok) reached << step;
  };
  reach(QStringLiteral("1-paddle game served"),
        serveNewGame(player, w, &Window1::FileNew1PaddleGame_Action, 0));
  const std::int64_t width = w.GameArea()->width();
  const std::int64_t size = w.theballsize;
  const game::GameRect lowest = w.BrickRect(9, 0);
  const std::int64_t below = lowest.top + lowest.height + 20;  // under the brick field

  player.placeBall(30, below, -1, 6, 1, 1);
  reach(QStringLiteral("left wall"), player.tickUntil([&] { return w.xdir == 1; }, 20));
  player.placeBall(width - size - 30, below, 1, 6, 1, 1);
  reach(QStringLiteral("right wall"), player.tickUntil([&] { return w.xdir == -1; }, 20));
  player.placeBall(width / 2, w.bricktop - size - 10, 1, 0, -1, 3);
  reach(QStringLiteral("top wall"), player.tickUntil([&] { return w.ydir == 1; }, 20));
  const std::int64_t balls = w.numballs;
  player.placeBall(width / 2, w.pdltop - size - 30, 1, 0, 1, 3);
  reach(QStringLiteral("paddle return"),
        player.tickUntil([&] { return w.ydir == -1; }, 20) && w.numballs == balls);
  w.PDownFlag = true;
  player.tick();
  reach(QStringLiteral("panic"), w.paniccounter == 1);

  // One brick of every kind, each alone on the field.
  knockOutAll(w);
  for (std::int64_t kind = game::kinds::kPlain; kind <= game::kinds::kLastBonus; ++kind) {
    const std::int32_t score = w.score;
    const std::int64_t sound = w.pelloriasoundresourceindex;
    const bool hit =
        hitOneBrick(player, w, 9 - static_cast<int>(kind / 10), static_cast<int>(kind % 10), kind);
    bool ok = hit && w.score > score;
    if (kind == game::kinds::kSoundChanger) ok = ok && w.pelloriasoundresourceindex != sound;
    if (game::kinds::isBonus(kind)) ok = ok && w.bonusmultiplier == kind - 2;
    reach(QStringLiteral("brick kind %1 hit").arg(kind), ok);
    w.grab();
  }

  // The last brick of a field: the ball then comes down to the paddle,
  // where the next field is laid out.
  const std::int64_t fields = w.completedlevelscounter;
  const bool lastHit = hitOneBrick(player, w, 4, 4, game::kinds::kPlain) && w.bricks == 0;
  player.tickUntil([&] { return w.completedlevelscounter != fields || w.ydir == -1; }, 100);
  player.finishWaits();
  reach(QStringLiteral("field cleared"), lastHit && w.completedlevelscounter == fields + 1 &&
                                             w.bricks == w.TotalBricks && w.numballs == balls);
  w.grab();

  // A ball lost with balls in reserve: the next one is served.
  player.placeBall(30, w.pdltop - size - 30, 1, 0, 1, 3);
  player.paddlesAway();
  const bool lost = player.tickUntil([&] { return w.numballs == balls - 1; }, 20);
  player.finishWaits();
  reach(QStringLiteral("ball lost, next served"), lost && w.goflag == 1);
  player.follow = true;

  // Past the first extra-ball score, then the last ball lost.
  w.score = 4321;
  player.tick();
  reach(QStringLiteral("extra ball"), w.numballs == balls && w.count2kflag == 1);
  w.numballs = 0;
  player.placeBall(30, w.pdltop - size - 30, 1, 0, 1, 3);
  player.paddlesAway();
  const qsizetype shown = answerer.shown.size();
  const bool over = player.tickUntil([&] { return w.numballs == -1; }, 20) && w.goflag == 0;
  player.finishWaits();
  // The name is asked, then the table shown.
  const QStringList dialogs = answerer.shown.mid(shown);
  reach(QStringLiteral("game over with a new high score"),
        over && w.TheMostRecentHighScore == w.score &&
            dialogs == QStringList({QStringLiteral("GetHighNameWindow"),
                                    QStringLiteral("HighScoreWindow")}));
  player.follow = true;
  w.grab();
}

// Clicks every switch of the control panel while the game waits: speed,
// ball and paddle size each through its four settings and back to where it
// was (each speed's face painted), the colours, and single- and
// multi-coloured bricks there and back.
void clickEverySwitch(Window1& w, QStringList& reached) {
  const ZTMod::ThePrefsStruct before = ZTMod::ps;
  QList<std::int32_t> speeds;
  for (int click = 0; click < 4; ++click) {
    w.SpeedIndicator_MouseDown(*w.SpeedIndicator(), 5, 5);
    speeds << ZTMod::ps.speedchoice;
    w.SpeedIndicator()->grab();
    w.BallSizeIndicator_MouseDown(*w.BallSizeIndicator(), 5, 5);
    w.PaddleSizeIndicator_MouseDown(*w.PaddleSizeIndicator(), 5, 5);
  }
  w.ColorIndicator_MouseDown(*w.ColorIndicator(), 5, 5);
  w.MultiIndicator_MouseDown(*w.MultiIndicator(), 5, 5);
  const bool multiSwapped = ZTMod::ps.multicolorflag != before.multicolorflag;
  w.grab();
  w.MultiIndicator_MouseDown(*w.MultiIndicator(), 5, 5);
  std::sort(speeds.begin(), speeds.end());
  if (speeds == QList<std::int32_t>{1, 2, 3, 4} && multiSwapped &&
      ZTMod::ps.ballchoice == before.ballchoice && ZTMod::ps.paddlechoice == before.paddlechoice &&
      ZTMod::ps.multicolorflag == before.multicolorflag) {
    reached << QStringLiteral("every switch clicked");
  }
}

// The scripted session. Throws nothing; returns the number of errors seen and
// adds the steps of play it reached to `reached`.
int playScriptedSession(QStringList& reached) {
  platform::testing::TestPlatform fakes;
  // Sounds play through the real sound module, so that a damaged sound
  // reaches its decoder; SDL's dummy driver stands in for a sound card.
  platform::ModuleAudio sound(platform::modules::folder());
  const platform::ScopedServices realSound({.audio = &sound});
  // Loaded first, so that no play of the session is dropped while it loads.
  if (const platform::SoundRef undamaged =
          sound.open(QStringLiteral(PELLORIA_TEST_RESOURCES "/BallReady.wav"))) {
    undamaged->play();
  }
  if (!sound.waitForBackend(60000)) {
    std::fprintf(stderr, "the sound module did not play\n");
    return 1;
  }
  ModalAnswerer answerer;
  int errors = 0;
  try {
    App()->inittheprefs();
    Window1& w = Window1::instance();
    w.postprefs();
    w.grab();  // every pane and the game area paint
    clickEverySwitch(w, reached);
    // Every design, and the random one, laid out and painted.
    for (int design = 0; design <= 13; ++design) {
      ZTMod::ps.designchoice = design;
      w.dodesignchange();
      w.grab();
    }
    Player player(fakes, w);
    // Games of two and four paddles, played for a while.
    if (serveNewGame(player, w, &Window1::FileNew2PaddleGame_Action, 1)) {
      reached << QStringLiteral("2-paddle game served");
    }
    for (int i = 0; i < 200; ++i) player.tick();
    w.grab();
    if (serveNewGame(player, w, &Window1::FileNew4PaddleGame_Action, 2)) {
      reached << QStringLiteral("4-paddle game served");
    }
    std::int64_t xdir = w.xdir;
    bool sideReturn = false;
    for (int i = 0; i < 300; ++i) {
      player.tick();
      const bool atSide = w.xpos <= w.lftpdlrgt + 1 || w.xpos >= w.rgtpdllft - w.theballsize - 1;
      sideReturn = sideReturn || (atSide && w.xdir != xdir && w.numballs == w.maxballs - 1);
      xdir = w.xdir;
    }
    if (sideReturn) reached << QStringLiteral("side paddle return");
    w.grab();
    playOnePaddleGame(player, w, answerer, reached);
    // The other windows: help with every topic, about, colours, phrases,
    // high scores and preferences.
    w.HelpPelloriaProHelp_Action();
    if (HelpWindow* help = HelpWindow::openInstance()) {
      for (int row = 0; row < help->CategoryList()->count(); ++row) {
        help->CategoryList()->setCurrentRow(row);
        help->grab();
      }
      if (help->CategoryList()->count() > 0) reached << QStringLiteral("every help topic");
      help->close();
    } else {
      ++errors;
    }
    w.AboutMenuItem_Action();
    w.ColorEditColor_Action();
    w.SoundEditWinningPhrases_Action();
    w.SoundEditLosingPhrases_Action();
    w.FileDisplayHighScores_Action();
    w.EditPreferences_Action();
    runTicks(fakes, 10);
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible()) top->grab();
    }
  } catch (...) {
    ++errors;
  }
  // At least the name dialog, the high-score table, and the colour, two
  // phrase and preferences windows were shown and answered.
  if (answerer.answered < 6) {
    std::fprintf(stderr, "modal windows shown: %s\n", qPrintable(answerer.shown.join(' ')));
    ++errors;
  }
  return errors + lastChanceErrors();
}

// The generated media files, sorted; listed once, every case folder copies them.
const QStringList& mediaFiles() {
  static const QStringList files =
      QDir(QStringLiteral(PELLORIA_TEST_RESOURCES)).entryList(QDir::Files, QDir::Name);
  return files;
}

// How a case damages its file: by their place in the sorted list, the files
// alternate between garbage of their own size and their first half.
Damage damageFor(qsizetype fileIndex) {
  return fileIndex % 2 == 0 ? Damage::Garbage : Damage::CutShort;
}

// Puts the file `name` of the resources into `folder`: a hard link, so that
// opening it through the case folder shows in that folder's watch, or a copy
// where the two lie on different file systems.
bool placeFile(const QString& name, const QString& folder) {
  const QString from = QDir(QStringLiteral(PELLORIA_TEST_RESOURCES)).filePath(name);
  const QString to = folder + '/' + name;
  return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ||
         QFile::copy(from, to);
}

// A resources folder with every file but `file`, which is missing or damaged.
bool makeCaseFolder(const QString& folder, const QString& file, Damage damage) {
  const QDir source(QStringLiteral(PELLORIA_TEST_RESOURCES));
  if (!QDir().mkpath(folder)) return false;
  for (const QString& name : mediaFiles()) {
    if (name != file && !placeFile(name, folder)) return false;
  }
  if (damage == Damage::Missing) return true;
  QFile original(source.filePath(file));
  if (!original.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes = original.readAll();
  if (damage == Damage::CutShort) {
    bytes.truncate(bytes.size() / 2);
  } else {
    QRandomGenerator random(qHash(file));
    for (char& c : bytes) c = static_cast<char>(random.bounded(256));
  }
  QFile damaged(folder + '/' + file);
  return damaged.open(QIODevice::WriteOnly) && damaged.write(bytes) == bytes.size();
}

// The names of the files this process opens in one folder from now on.
// Opens through links that lead elsewhere are not seen.
class OpenWatch {
 public:
  explicit OpenWatch(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0 && inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~OpenWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  // Every name opened so far, once each; false when the record is not whole.
  bool opened(QStringList& names) {
    if (fd_ < 0) return false;
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
      const ssize_t size = ::read(fd_, buffer, sizeof buffer);
      if (size < 0) return errno == EAGAIN && !overflowed_;
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->mask & IN_Q_OVERFLOW) overflowed_ = true;
        if (event->len > 0) {
          const QString name = QFile::decodeName(event->name);
          if (!names.contains(name)) names << name;
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  int fd_;
  bool overflowed_ = false;
};

struct Case {
  QString file;
  Damage damage;
  QString folder;  // made just before the case runs, removed after it

  QString name() const {
    return file + (damage == Damage::Missing   ? QStringLiteral(" missing")
                   : damage == Damage::Garbage ? QStringLiteral(" garbage")
                                               : QStringLiteral(" cut short"));
  }
};

struct Outcome {
  QString failure;      // empty when the session ran without errors
  QStringList reached;  // the steps of play
  QStringList opened;   // the files of the case folder that the session opened
};

// The child: the session against the case folder, its steps and the files
// it opened written to `result`. The exit code is the number of errors.
[[noreturn]] void runChild(const Case& c, const QString& result) {
  alarm(120);  // a hang ends the child, and the parent reports it
  platform::setResourcesFolder(c.folder);
  media::forgetLoadedMedia();  // whatever the parent may have loaded
  OpenWatch watch(c.folder);
  QStringList reached;
  int errors = playScriptedSession(reached);
  QStringList opened;
  if (!watch.opened(opened)) {
    std::fprintf(stderr, "the record of opened files is not whole\n");
    ++errors;
  }
  QStringList lines;
  for (const QString& step : reached) lines << QStringLiteral("reached ") + step;
  for (const QString& name : opened) lines << QStringLiteral("opened ") + name;
  QFile out(result);
  if (!out.open(QIODevice::WriteOnly) || out.write(lines.join('\n').toUtf8()) < 0) _exit(100);
  out.close();
  _exit(std::min(errors, 100));
}

// Children at once: PELLORIA_MEDIA_CASE_CHILDREN (ctest gives the number of
// processors it reserves for the test), else two.
int childrenAtOnce() {
  bool ok = false;
  const int children = qEnvironmentVariableIntValue("PELLORIA_MEDIA_CASE_CHILDREN", &ok);
  return ok && children > 0 ? children : 2;
}

// Runs every case in a child process of its own, a few at a time; the
// outcomes in the order of the cases.
// Forked so that a crash or hang on a damaged file fails its case alone, and cases run at once.
QList<Outcome> runCases(const QList<Case>& cases) {
  QList<Outcome> outcomes(cases.size());
  QHash<pid_t, qsizetype> running;
  auto reap = [&] {
    int status = 0;
    const pid_t done = waitpid(-1, &status, 0);
    if (done <= 0 || !running.contains(done)) return;
    const qsizetype index = running.take(done);
    const Case& c = cases[index];
    Outcome& outcome = outcomes[index];
    if (WIFSIGNALED(status)) {
      outcome.failure =
          WTERMSIG(status) == SIGALRM ? QStringLiteral("hung") : QStringLiteral("crashed");
    } else if (WEXITSTATUS(status) != 0) {
      outcome.failure = QStringLiteral("%1 errors").arg(WEXITSTATUS(status));
    }
    QFile result(c.folder + QStringLiteral(".result"));
    if (result.open(QIODevice::ReadOnly)) {
      for (const QString& line : QString::fromUtf8(result.readAll()).split('\n')) {
        if (line.startsWith(QStringLiteral("reached "))) outcome.reached << line.mid(8);
        if (line.startsWith(QStringLiteral("opened "))) outcome.opened << line.mid(7);
      }
    } else if (outcome.failure.isEmpty()) {
      outcome.failure = QStringLiteral("no result");
    }
    result.remove();
    QDir(c.folder).removeRecursively();
  };
  const int parallel = childrenAtOnce();
  for (qsizetype index = 0; index < cases.size(); ++index) {
    while (running.size() >= parallel) reap();
    const Case& c = cases[index];
    if (!makeCaseFolder(c.folder, c.file, c.damage)) {
      outcomes[index].failure = QStringLiteral("case folder not made");
      continue;
    }
    const pid_t child = fork();
    if (child == 0) runChild(c, c.folder + QStringLiteral(".result"));
    if (child < 0) {
      outcomes[index].failure = QStringLiteral("not started");
      continue;
    }
    running.insert(child, index);
  }
  while (!running.isEmpty()) reap();
  return outcomes;
}

}  // namespace

class MediaCasesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyFileIsThere() { QCOMPARE(mediaFiles().size(), 137); }

  // With every file in place the session runs without errors, reaches every
  // step of play and opens every file.
  void wholeMediaPlaysWithoutErrors() {
    QTemporaryDir root;
    const QList<Outcome> outcomes =
        runCases({{QStringLiteral("none"), Damage::Missing, root.path() + "/all"}});
    const Outcome& outcome = outcomes.first();
    QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
    QStringList missed;
    for (const QString& step : kSteps) {
      if (!outcome.reached.contains(step)) missed << step;
    }
    QVERIFY2(missed.isEmpty(), qPrintable("not reached: " + missed.join(", ")));
    QStringList unopened;
    for (const QString& file : mediaFiles()) {
      if (!outcome.opened.contains(file)) unopened << file;
    }
    QVERIFY2(unopened.isEmpty(), qPrintable("never opened: " + unopened.join(", ")));
  }

  // Each file missing, then damaged. A case fails on an error, a crash or a
  // hang, and when the session never opened its file: the damaged copy must
  // have been opened, and a missing file is looked for by the same session.
  void eachFileMissingOrDamaged() {
    QTemporaryDir root;
    const QStringList files = mediaFiles();
    QList<Case> cases;
    for (qsizetype i = 0; i < files.size(); ++i) {
      for (Damage d : {Damage::Missing, damageFor(i)}) {
        cases.append({files[i], d, root.path() + QStringLiteral("/case%1").arg(cases.size())});
      }
    }
    QCOMPARE(cases.size(), 2 * 137);
    // Half of the damaged copies are cut short, the other half garbage.
    const auto cutShort = std::count_if(cases.begin(), cases.end(),
                                        [](const Case& c) { return c.damage == Damage::CutShort; });
    QCOMPARE(cutShort, 68);
    const QList<Outcome> outcomes = runCases(cases);
    QStringList failures;
    for (qsizetype i = 0; i < cases.size(); i += 2) {
      const bool opened = outcomes[i + 1].opened.contains(cases[i].file);
      for (qsizetype k : {i, i + 1}) {
        QStringList faults;
        if (!outcomes[k].failure.isEmpty()) faults << outcomes[k].failure;
        if (!opened) faults << QStringLiteral("never opened by the session");
        if (!faults.isEmpty())
          failures << cases[k].name() + QStringLiteral(": ") + faults.join(", ");
      }
    }
    // Reaching the steps is required only with the whole media; how many
    // cases reached them all is told.
    const auto everyStep = std::count_if(outcomes.begin(), outcomes.end(), [](const Outcome& o) {
      return std::all_of(kSteps.begin(), kSteps.end(),
                         [&o](const QString& step) { return o.reached.contains(step); });
    });
    qInfo("%lld media cases run, %lld failed, %lld reached every step of play",
          static_cast<long long>(cases.size()), static_cast<long long>(failures.size()),
          static_cast<long long>(everyStep));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
  }
};

int main(int argc, char** argv) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  return pelloria::test::run<MediaCasesTest, CaseApp>(argc, argv);
}
#include "test_media_cases.moc"
