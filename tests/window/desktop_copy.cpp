// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// A copy of the game for test_desktop: the program's own run
// (ui::runPelloriaPro, as main() gives it) with a player who acts and says
// so on the standard output, one line each. Some act as soon as the main
// window is open, while the start-up's level-start animation still waits;
// the others once the start-up is over and the event loop has nothing else
// under way.
//
//   desktop_copy ready          "ready" once the window is open
//   desktop_copy minimised      once the window is open: it is minimised and
//                               another window is active; "ready", then
//                               "shown" once it has been brought up again
//   desktop_copy changed-early  once the window is open: the speed pane
//                               clicked (Fast to Faster) and the window moved
//                               to 40, 60, 720 x 600; then "ready"
//   desktop_copy changed        the same once the start-up is over
//   desktop_copy preferences    changed, then the Preferences window open;
//                               "ready" once it is the modal window
//   desktop_copy message        changed, then a message box; "ready" once
//                               it is up
//   desktop_copy boxes          closes every message box that comes, saying
//                               "box " and its text; "ready" once the
//                               window is open and the start-up is over
//   desktop_copy hung-close     "ready" once the window is open; when it is
//                               asked to close, "closing", and then it
//                               hangs, as a close held up by a stalled
//                               file system would
//   desktop_copy game-over      once the start-up is over: a game that runs
//                               loses its last ball with a high score;
//                               "ready" as "Game Over" shows
//   desktop_copy name-dialog    the same; "ready" once the name dialog is
//                               up and "Zed" typed in it, OK not pressed
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <cstdio>

#include "app/pelloria_pro.h"
#include "game/motion_math.h"
#include "platform/alerts.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/main/startup.h"
#include "ui/main/window1.h"

namespace {

void say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

// The game's application, counting the events under way: one, the player's
// own timer, when the event loop runs nothing else.
class PlayerApp : public PelloriaPro {
 public:
  using PelloriaPro::PelloriaPro;
  bool notify(QObject* receiver, QEvent* event) override {
    if (hangAtTheClose && event->type() == QEvent::Close && receiver == Window1::openInstance()) {
      say("closing");
      // Until a signal ends the process.
      for (;;) ::pause();
    }
    ++depth;
    const bool handled = PelloriaPro::notify(receiver, event);
    --depth;
    return handled;
  }
  int depth = 0;
  bool hangAtTheClose = false;
};

class Player : public QObject {
 public:
  Player(PlayerApp& app, QString mode) : app_(app), mode_(std::move(mode)) {
    app_.hangAtTheClose = mode_ == QLatin1String("hung-close");
    connect(&poll_, &QTimer::timeout, this, [this] { look(); });
    poll_.start(20);
  }

 private:
  void look() {
    if (mode_ == QLatin1String("boxes")) {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        say(qPrintable(QStringLiteral("box ") + box->text().replace(QLatin1Char('\n'), ' ')));
        box->accept();
        return;
      }
    }
    Window1* w = Window1::openInstance();
    switch (step_) {
      case Step::Starting: {
        const bool early = mode_ == QLatin1String("ready") || mode_ == QLatin1String("minimised") ||
                           mode_ == QLatin1String("changed-early") ||
                           mode_ == QLatin1String("hung-close");
        if (w && w->isVisible() && (early || app_.depth == 1)) act(*w);
        break;
      }
      case Step::WaitingForModal:
        if (QApplication::activeModalWidget()) done("ready");
        break;
      case Step::WaitingToBeShown:
        if (w && !w->isMinimized() && w->isActiveWindow()) done("shown");
        break;
      case Step::WaitingForGameOver:
        if (w && w->MessageText == w->GameOverString) done("ready");
        break;
      case Step::WaitingForTheNameDialog:
        if (auto* d = qobject_cast<GetHighNameWindow*>(QApplication::activeModalWidget())) {
          d->NameText()->setText(QStringLiteral("Zed"));
          done("ready");
        }
        break;
      case Step::Done:
        break;
    }
  }

  void done(const char* line) {
    step_ = Step::Done;
    say(line);
  }

  void change(Window1& w) {
    QTest::mouseClick(w.SpeedIndicator(), Qt::LeftButton);
    w.setLeft(40);
    w.setTop(60);
    w.setWidth(720);
    w.setHeight(600);
  }

  void act(Window1& w) {
    step_ = Step::Done;
    if (mode_ == QLatin1String("ready") || mode_ == QLatin1String("boxes") ||
        mode_ == QLatin1String("hung-close")) {
      say("ready");
    } else if (mode_ == QLatin1String("changed") || mode_ == QLatin1String("changed-early")) {
      change(w);
      say("ready");
    } else if (mode_ == QLatin1String("preferences") || mode_ == QLatin1String("message")) {
      change(w);
      step_ = Step::WaitingForModal;
      // From the event loop, as the player's command comes: the modal
      // window's own loop runs inside it.
      if (mode_ == QLatin1String("preferences")) {
        QTimer::singleShot(0, &w, [&w] { w.EditPreferences()->trigger(); });
      } else {
        QTimer::singleShot(0, this, [] { platform::alerts().showMessage(QStringLiteral("Hi")); });
      }
    } else if (mode_ == QLatin1String("game-over") || mode_ == QLatin1String("name-dialog")) {
      loseTheLastBall(w);
      step_ = mode_ == QLatin1String("game-over") ? Step::WaitingForGameOver
                                                  : Step::WaitingForTheNameDialog;
    } else if (mode_ == QLatin1String("minimised")) {
      other_.setWindowTitle(QStringLiteral("another window"));
      other_.show();
      other_.activateWindow();
      w.showMinimized();
      QTimer::singleShot(200, this, [this, window = QPointer<Window1>(&w)] {
        if (!window || !window->isMinimized() || window->isActiveWindow()) {
          say("could not minimise the window");
          return;
        }
        step_ = Step::WaitingToBeShown;
        say("ready");
      });
    } else {
      say("no such mode");
    }
  }

  // The game runs its last ball, after 5000 points with every extra ball
  // given, on the bottom paddle's line far from the paddle: the next tick
  // loses it.
  static void loseTheLastBall(Window1& w) {
    w.numballs = 0;
    w.score = 5000;
    for (std::int64_t* flag : {&w.count2kflag, &w.count5kflag, &w.count9kflag, &w.count14kflag,
                               &w.count20kflag, &w.count27kflag, &w.count35kflag, &w.count44kflag})
      *flag = 1;
    w.lohiscore = 0;
    w.ydir = 1;
    w.xpos = 300;
    w.ypos = game::paddleLines(w).bottom;
    w.BallRect = {w.xpos, w.ypos, w.theballsize, w.theballsize};
    w.xpaddle = 0;
    QTest::mouseClick(w.GameArea(), Qt::LeftButton);
  }

  enum class Step {
    Starting,
    WaitingForModal,
    WaitingToBeShown,
    WaitingForGameOver,
    WaitingForTheNameDialog,
    Done
  };
  PlayerApp& app_;
  QString mode_;
  Step step_ = Step::Starting;
  QTimer poll_;
  QWidget other_;
};

}  // namespace

int main(int argc, char** argv) {
  PlayerApp app(argc, argv);
  Player player(app, argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ready"));
  return ui::runPelloriaPro(app);
}
