// Every media file missing, and every one damaged: for each of the game's
// files in turn, a scripted session runs against a resources folder in which
// that one file is missing, then once more with it replaced by garbage bytes
// or cut short. No error may reach the last-chance handler and nothing may
// hang. Each case runs in a child process of its own, because the media
// accessors keep what they loaded for the whole process.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <exception>

#include "app/pelloria_pro.h"
#include "app/zt_mod.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/testing/test_doubles.h"
#include "support/test_main.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/dialogs/help_window.h"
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

// Answers every modal window from inside its loop: a name for the name
// dialog, then its OK button; any other window is closed.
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
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    ++answered;
    shown << QString::fromLatin1(modal->metaObject()->className());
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
  for (int i = 0; i < ticks; ++i) fakes.clock.processPendingEvents();
}

// The scripted session. Throws nothing; returns the number of errors seen.
int playScriptedSession() {
  platform::testing::TestPlatform fakes;
  ModalAnswerer answerer;
  int errors = 0;
  try {
    App()->inittheprefs();
    Window1& w = Window1::instance();
    w.postprefs();
    w.grab();  // every pane and the game area paint
    // Every design, and the random one, laid out and painted.
    for (int design = 0; design <= 13; ++design) {
      ZTMod::ps.designchoice = design;
      w.dodesignchange();
      w.grab();
    }
    // Games of each kind: serve with a click, then play on the test clock.
    for (const auto start :
         {&Window1::FileNew1PaddleGame_Action, &Window1::FileNew2PaddleGame_Action,
          &Window1::FileNew4PaddleGame_Action}) {
      (w.*start)();
      w.GameArea_MouseDown(*w.GameArea(), 100, 100);
      runTicks(fakes, 600);
      w.grab();
    }
    // A lost ball with balls in reserve, then game over with a new high score.
    w.numballs = 2;
    w.goflag = 1;
    w.dooops();
    w.score = 4321;
    w.numballs = 0;
    w.goflag = 1;
    w.dooops();
    w.grab();
    // The other windows: help with every topic, about, colours, phrases,
    // high scores and preferences.
    w.HelpPelloriaProHelp_Action();
    if (HelpWindow* help = HelpWindow::openInstance()) {
      for (int row = 0; row < help->CategoryList()->count(); ++row) {
        help->CategoryList()->setCurrentRow(row);
        help->grab();
      }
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

QStringList mediaFiles() {
  return QDir(QStringLiteral(PELLORIA_TEST_RESOURCES)).entryList(QDir::Files, QDir::Name);
}

// A resources folder with every file linked in but `file`, which is missing
// or damaged.
bool makeCaseFolder(const QString& folder, const QString& file, Damage damage) {
  const QDir source(QStringLiteral(PELLORIA_TEST_RESOURCES));
  if (!QDir().mkpath(folder)) return false;
  for (const QString& name : mediaFiles()) {
    if (name != file && !QFile::link(source.filePath(name), folder + '/' + name)) return false;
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

struct Case {
  QString file;
  Damage damage;
  QString folder;
};

// Runs every case in child processes, a few at a time. Returns the failures.
QStringList runCases(const QList<Case>& cases) {
  QStringList failures;
  QHash<pid_t, QString> running;
  auto reap = [&] {
    int status = 0;
    const pid_t done = waitpid(-1, &status, 0);
    if (done <= 0) return;
    const QString name = running.take(done);
    if (WIFSIGNALED(status)) {
      failures << name + (WTERMSIG(status) == SIGALRM ? QStringLiteral(": hung")
                                                      : QStringLiteral(": crashed"));
    } else if (WEXITSTATUS(status) != 0) {
      failures << name + QStringLiteral(": %1 errors").arg(WEXITSTATUS(status));
    }
  };
  const int parallel = 4;
  for (const Case& c : cases) {
    while (running.size() >= parallel) reap();
    const QString name = c.file + (c.damage == Damage::Missing   ? QStringLiteral(" missing")
                                   : c.damage == Damage::Garbage ? QStringLiteral(" garbage")
                                                                 : QStringLiteral(" cut short"));
    const pid_t child = fork();
    if (child == 0) {
      alarm(120);  // a hang ends the child, and the parent reports it
      platform::setResourcesFolder(c.folder);
      _exit(std::min(playScriptedSession(), 100));
    }
    running.insert(child, name);
  }
  while (!running.isEmpty()) reap();
  return failures;
}

}  // namespace

class MediaCasesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyFileIsThere() { QCOMPARE(mediaFiles().size(), 137); }

  void wholeMediaPlaysWithoutErrors() {
    QTemporaryDir root;
    QVERIFY(makeCaseFolder(root.path() + "/all", QString(), Damage::Missing));
    const QStringList failures =
        runCases({{QStringLiteral("none"), Damage::Missing, root.path() + "/all"}});
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
  }

  void eachFileMissingOrDamaged() {
    QTemporaryDir root;
    QList<Case> cases;
    int n = 0;
    for (const QString& file : mediaFiles()) {
      const Damage damaged = n % 2 == 0 ? Damage::Garbage : Damage::CutShort;
      for (Damage d : {Damage::Missing, damaged}) {
        const QString folder = root.path() + QStringLiteral("/case%1").arg(n++);
        QVERIFY(makeCaseFolder(folder, file, d));
        cases.append({file, d, folder});
      }
    }
    QCOMPARE(cases.size(), 2 * 137);
    const QStringList failures = runCases(cases);
    qInfo("%lld media cases run, %lld failed", static_cast<long long>(cases.size()),
          static_cast<long long>(failures.size()));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
  }
};

PELLORIA_TEST_MAIN_WITH_APP(MediaCasesTest, CaseApp)
#include "test_media_cases.moc"
