// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Every place where Qt calls the game catches the game's errors right there
// and hands them to the last-chance handler. The application of this program
// swallows whatever reaches its notify(), so an error that still reaches the
// handler was caught before it got back into Qt.
#include <signal.h>

#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "app/menu_bar.h"
#include "platform/end_signals.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "platform/sole_copy.h"
#include "platform/timer_control.h"
#include "support/game_fixture.h"
#include "support/scoped_environment.h"
#include "support/test_main.h"
#include "ui/dialogs/color_window.h"
#include "ui/dialogs/get_high_name_window.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/high_score_window.h"
#include "ui/dialogs/phrase_editor.h"
#include "ui/dialogs/pref_window.h"
#include "ui/main/startup.h"

using pelloria::test::GameFixture;
using pelloria::test::QuitRecordingApp;
using pelloria::test::ScopedConfigHome;

namespace {

using Raise = std::function<void()>;

// Raises one error at the next call that passes it once armed, and notes
// which call that was.
class Tripwire {
 public:
  void arm(Raise raise) {
    raise_ = std::move(raise);
    trippedAt_.clear();
  }
  void disarm() { raise_ = nullptr; }
  void at(const char* call) {
    if (!raise_) return;
    trippedAt_ = QString::fromLatin1(call);
    std::exchange(raise_, nullptr)();
  }
  const QString& trippedAt() const { return trippedAt_; }

 private:
  Raise raise_;
  QString trippedAt_;
};

Tripwire& tripwire() {
  static Tripwire wire;
  return wire;
}

// The test platform's services, each call passing the tripwire first.
class TrippingClock final : public platform::Clock {
 public:
  explicit TrippingClock(platform::Clock& inner) : inner_(inner) {}
  std::int64_t ticks() override {
    tripwire().at("clock.ticks");
    return inner_.ticks();
  }
  // Not a trip: a tick that an error ended still asks it, to arrange the
  // next firing.
  int msUntilTick(std::int64_t tick) override { return inner_.msUntilTick(tick); }

 private:
  platform::Clock& inner_;
};

class TrippingPointer final : public platform::Pointer {
 public:
  explicit TrippingPointer(platform::Pointer& inner) : inner_(inner) {}
  QPoint position() override {
    tripwire().at("pointer.position");
    return inner_.position();
  }
  void moveTo(QPoint global) override {
    tripwire().at("pointer.moveTo");
    inner_.moveTo(global);
  }
  std::optional<QPoint> windowOrigin(const QWindow& window) override {
    tripwire().at("pointer.windowOrigin");
    return inner_.windowOrigin(window);
  }
  bool atScreenEdge() override {
    tripwire().at("pointer.atScreenEdge");
    return inner_.atScreenEdge();
  }
  void hide() override {
    tripwire().at("pointer.hide");
    inner_.hide();
  }
  void show() override {
    tripwire().at("pointer.show");
    inner_.show();
  }
  bool isHidden() const override { return inner_.isHidden(); }

 private:
  platform::Pointer& inner_;
};

class TrippingAlerts final : public platform::Alerts {
 public:
  explicit TrippingAlerts(platform::Alerts& inner) : inner_(inner) {}
  void beep() override {
    tripwire().at("alerts.beep");
    inner_.beep();
  }
  void showMessage(const QString& text) override {
    tripwire().at("alerts.showMessage");
    inner_.showMessage(text);
  }
  platform::Answer askYesNoCancel(const QString& question) override {
    tripwire().at("alerts.askYesNoCancel");
    return inner_.askYesNoCancel(question);
  }

 private:
  platform::Alerts& inner_;
};

class TrippingBrowser final : public platform::Browser {
 public:
  explicit TrippingBrowser(platform::Browser& inner) : inner_(inner) {}
  bool open(const QUrl& address) override {
    tripwire().at("browser.open");
    return inner_.open(address);
  }

 private:
  platform::Browser& inner_;
};

class TrippingSound final : public platform::Sound {
 public:
  explicit TrippingSound(platform::SoundRef inner) : inner_(std::move(inner)) {}
  void play() override {
    tripwire().at("sound.play");
    inner_->play();
  }
  QString filePath() const override { return inner_->filePath(); }

 private:
  platform::SoundRef inner_;
};

class TrippingAudio final : public platform::Audio {
 public:
  explicit TrippingAudio(platform::Audio& inner) : inner_(inner) {}
  // Not a trip: the media accessors take a failed open for a missing file.
  platform::SoundRef open(const QString& path) override {
    platform::SoundRef sound = inner_.open(path);
    return sound ? std::make_shared<TrippingSound>(std::move(sound)) : nullptr;
  }

 private:
  platform::Audio& inner_;
};

class TrippingSpeech final : public platform::Speech {
 public:
  explicit TrippingSpeech(platform::Speech& inner) : inner_(inner) {}
  void speak(const QString& text) override {
    tripwire().at("speech.speak");
    inner_.speak(text);
  }

 private:
  platform::Speech& inner_;
};

class TrippingServices {
 public:
  explicit TrippingServices(platform::testing::TestPlatform& p)
      : clock_(p.clock),
        pointer_(p.pointer),
        alerts_(p.alerts),
        browser_(p.browser),
        audio_(p.audio),
        speech_(p.speech),
        installed_(platform::Services{&clock_, &pointer_, &alerts_, &browser_, &audio_, &speech_}) {
  }

 private:
  TrippingClock clock_;
  TrippingPointer pointer_;
  TrippingAlerts alerts_;
  TrippingBrowser browser_;
  TrippingAudio audio_;
  TrippingSpeech speech_;
  platform::ScopedServices installed_;
};

// The application of this program: its notify() swallows every error, its
// hook notes the name of each error it is handed (and can fail once, as a
// hook of its own), and the quit it is asked for passes the tripwire.
class EdgeTestApp : public QuitRecordingApp {
 public:
  using QuitRecordingApp::QuitRecordingApp;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      ++swallowed;
      return false;
    }
  }
  void handleUnhandledException(std::exception_ptr error) override {
    seen.append(errorName(error));
    if (std::exchange(hookFailsOnce, false)) throw std::runtime_error("the hook failed");
    QuitRecordingApp::handleUnhandledException(error);
  }
  void quitWithCode(int exitCode) override {
    tripwire().at("quit");
    QuitRecordingApp::quitWithCode(exitCode);
  }

  int swallowed = 0;
  QStringList seen;
  bool hookFailsOnce = false;
};

EdgeTestApp& app() {
  return *static_cast<EdgeTestApp*>(QuitRecordingApp::get());
}

// One row's world: the game on the test platform, with tripping services.
struct Scene {
  GameFixture f;
  TrippingServices services{f.platform};
  std::unique_ptr<QWidget> otherWindow;
  QTemporaryDir scratch;
  std::optional<ScopedConfigHome> home;
  // Gone before the scratch folder that holds the lock.
  std::unique_ptr<platform::EndSignals> endSignals;
  std::unique_ptr<platform::SoleCopy> soleCopy;
  // A later start, which waits for this copy's answer; joined first.
  std::jthread laterStart;
  QString lockedFile() const { return scratch.filePath(QStringLiteral("PelloriaPro2Prefs")); }

  Window1& window() { return f.window(); }
  // From now on every save fails: the preferences folder's parent is a file.
  void savesFail() {
    QFile blocker(scratch.filePath(QStringLiteral("plain-file")));
    if (!blocker.open(QIODevice::WriteOnly)) qWarning("cannot make the blocking file");
    home.emplace(scratch.filePath(QStringLiteral("plain-file/config")));
  }
  // Runs the game in the window without a tick to come.
  void running() {
    window().goflag = 1;
    window().MyTimer()->hold();
  }
};

// What makes the game raise where Qt calls it: a call of a tripping service
// inside the handler, which raises whatever error the row arms; or a state in
// which the handler's own code raises an error of the engine.
struct Source {
  const char* trippedAt = nullptr;
  const char* engineError = nullptr;
};
Source tripAt(const char* call) {
  return {call, nullptr};
}
Source engineError(const char* name) {
  return {nullptr, name};
}

struct Place {
  QString name;
  Source source;
  std::function<void(Scene&)> setUp;
  // What Qt does; run from an event of the application.
  std::function<void(Scene&)> act;
  // Whether the main window is open before the row begins.
  bool mainWindow = true;
};

void send(QObject* receiver, QEvent&& event) {
  QCoreApplication::sendEvent(receiver, &event);
}

QMouseEvent mouse(QEvent::Type type, QWidget* over) {
  const QPointF at(5, 5);
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  return QMouseEvent(type, at, over->mapToGlobal(at), button, button, Qt::NoModifier);
}

QAction* item(const char* name) {
  return MenuBar1::instance()->item(QString::fromLatin1(name));
}

std::vector<Place> places() {
  const Source nil = engineError("NilObjectException");
  const Source bounds = engineError("OutOfBoundsException");
  std::vector<Place> list = {
      // The main window and its panes.
      {"the tick", tripAt("clock.ticks"), [](Scene& s) { s.f.serve(); },
       [](Scene& s) { s.window().MyTimer()->fireIn(0); }},
      {"a paint", tripAt("paint"),
       [](Scene& s) {
         pelloria::test::onEachPaint(s.window().GameArea(), [] { tripwire().at("paint"); });
       },
       [](Scene& s) { s.window().GameArea()->repaint(); }},
      {"a press",
       tripAt("pointer.hide"),
       {},
       [](Scene& s) {
         send(s.window().GameArea(), mouse(QEvent::MouseButtonPress, s.window().GameArea()));
       }},
      {"the pointer entering",
       tripAt("pointer.show"),
       {},
       [](Scene& s) {
         send(s.window().GameArea(), QEnterEvent(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5)));
       }},
      {"the pointer leaving the game area",
       tripAt("pointer.show"),
       {},
       [](Scene& s) { send(s.window().GameArea(), QEvent(QEvent::Leave)); }},
      {"the close", tripAt("quit"), {}, [](Scene& s) { s.window().close(); }},
      {"a deactivation", tripAt("pointer.show"),
       [](Scene& s) {
         s.window().activateWindow();
         QVERIFY(QTest::qWaitForWindowActive(&s.window()));
         s.running();
       },
       [](Scene& s) {
         s.otherWindow = std::make_unique<QWidget>();
         s.otherWindow->show();
         s.otherWindow->activateWindow();
         QVERIFY(QTest::qWaitForWindowActive(s.otherWindow.get()));
       }},
      {"pointer motion",
       tripAt("pointer.position"),
       {},
       [](Scene& s) { send(&s.window(), mouse(QEvent::MouseMove, &s.window())); }},
      {"the pointer leaving the window", tripAt("pointer.windowOrigin"),
       [](Scene& s) { s.running(); }, [](Scene& s) { send(&s.window(), QEvent(QEvent::Leave)); }},
      {"a command chosen by its key", tripAt("pointer.show"), [](Scene& s) { s.running(); },
       [](Scene&) { send(item("SoundSoundOffOn"), QShortcutEvent(QKeySequence(), 0)); }},
      {"a menu opening", tripAt("pointer.show"), [](Scene& s) { s.running(); },
       [](Scene&) { emit MenuBar1::instance()->menu(QStringLiteral("FileMenu"))->aboutToShow(); }},
      {"the start-up", tripAt("sound.play"), {}, [](Scene&) { ui::scheduleStartup(app()); }, false},
      // The desktop's signal to end, before there is a window to close.
      {"an end signal", tripAt("quit"),
       [](Scene& s) {
         s.endSignals = std::make_unique<platform::EndSignals>();
         s.endSignals->onSignal = [](int) { ui::endAsQuitDoes(app()); };
       },
       [](Scene&) { ::raise(SIGTERM); }, false},
      // A later start on the same file asks this copy to show itself.
      {"a later start's request", tripAt("showRequest"),
       [](Scene& s) {
         s.soleCopy = std::make_unique<platform::SoleCopy>(
             s.lockedFile(), s.lockedFile() + QStringLiteral(".~running~"),
             QStringLiteral("pelloria-pro"));
         s.soleCopy->onShowRequest = [](const platform::ActivationToken&) {
           tripwire().at("showRequest");
         };
         QCOMPARE(s.soleCopy->claim(), platform::SoleCopy::Claim::Ours);
       },
       [](Scene& s) {
         // On a thread of its own: it waits for the answer, which this
         // event loop gives.
         s.laterStart = std::jthread([file = s.lockedFile()] {
           platform::SoleCopy later(file, file + QStringLiteral(".~running~"),
                                    QStringLiteral("pelloria-pro"));
           later.claim();
         });
       },
       false},
  };

  // The menu commands whose own code can raise.
  struct Command {
    const char* item;
    Source source;
    std::function<void(Scene&)> setUp;
  };
  const Command commands[] = {
      {"BallTiny", tripAt("sound.play"), {}},
      {"BallSmall", tripAt("sound.play"), {}},
      {"BallLarge", tripAt("sound.play"), {}},
      {"BallHuge", tripAt("sound.play"), {}},
      {"PaddleTiny", tripAt("sound.play"), {}},
      {"PaddleSmall", tripAt("sound.play"), {}},
      {"PaddleLarge", tripAt("sound.play"), {}},
      {"PaddleHuge", tripAt("sound.play"), {}},
      {"SpeedSlower", tripAt("sound.play"), {}},
      {"SpeedSlow", tripAt("sound.play"), {}},
      {"SpeedFast", tripAt("sound.play"), {}},
      {"SpeedFaster", tripAt("sound.play"), {}},
      {"FileNew1PaddleGame", tripAt("sound.play"), {}},
      {"FileNew2PaddleGame", tripAt("sound.play"), {}},
      {"FileNew4PaddleGame", tripAt("sound.play"), {}},
      {"FileVisitAuthorsWebSite", tripAt("browser.open"), {}},
      {"FileVisitAmazon", tripAt("browser.open"), {}},
      // A phrase count beyond the record's fifty slots.
      {"SoundEditWinningPhrases", bounds, [](Scene&) { ZTMod::ps.numwinphrases = 51; }},
      {"SoundEditLosingPhrases", bounds, [](Scene&) { ZTMod::ps.numlosephrases = 51; }},
      // A game kind beyond the three tables.
      {"FileDisplayHighScores", bounds, [](Scene& s) { s.window().optionnum = 3; }},
  };
  for (const Command& c : commands) {
    list.push_back({QStringLiteral("menu %1").arg(QLatin1String(c.item)), c.source, c.setUp,
                    [name = c.item](Scene&) { item(name)->trigger(); }});
  }

  // The secondary windows' controls whose own code can raise: by a service,
  // or by a control the handler reaches that is gone.
  const auto colors = [] { return &ColorWindow::instance(); };
  const auto phrases = [] { return &GoodOnesWindow::instance(); };
  const auto scores = [] { return &HighScoreWindow::instance(); };
  const auto noDemoArea = [colors](Scene&) {
    colors()->MultiColorCheck()->setChecked(false);
    delete colors()->DemoArea();
  };
  const auto noSaveButton = [phrases](Scene&) {
    phrases()->NewPhraseText()->setText(QStringLiteral("Well played"));
    delete phrases()->SaveButton();
  };
  const std::vector<Place> controls = {
      {"Help: the topic list", nil, [](Scene&) { delete HelpWindow::instance().TextArea1(); },
       [](Scene&) { HelpWindow::instance().CategoryList()->setCurrentRow(3); }},
      {"Preferences: Save", tripAt("alerts.showMessage"),
       [](Scene& s) {
         PrefWindow::instance();
         s.savesFail();
       },
       [](Scene&) { PrefWindow::instance().PushButton2()->click(); }},
      {"Colour: Save", tripAt("alerts.showMessage"),
       [colors](Scene& s) {
         colors();
         s.savesFail();
       },
       [colors](Scene&) { colors()->SaveButton()->click(); }},
      {"Colour: Pelloria Color", nil, noDemoArea,
       [colors](Scene&) { colors()->PelloriaColor()->click(); }},
      {"Colour: Ball Color", nil, noDemoArea, [colors](Scene&) { colors()->BallColor()->click(); }},
      {"Colour: Paddle Color", nil, noDemoArea,
       [colors](Scene&) { colors()->PaddleColor()->click(); }},
      {"Colour: Background Color", nil, noDemoArea,
       [colors](Scene&) { colors()->BackgroundColor()->click(); }},
      {"Colour: MultiColor Pelloria", nil, noDemoArea,
       [colors](Scene&) { colors()->MultiColorCheck()->click(); }},
      {"Phrases: the text typed", nil, noSaveButton,
       [phrases](Scene&) { phrases()->NewPhraseText()->setText(QStringLiteral("Again")); }},
      {"Phrases: Add", nil, noSaveButton, [phrases](Scene&) { phrases()->AddButton()->click(); }},
      {"Phrases: the list", nil, noSaveButton,
       [phrases](Scene&) { phrases()->PhraseListBox()->setCurrentRow(1); }},
      {"Phrases: Delete", nil, noSaveButton,
       [phrases](Scene&) { phrases()->DeleteButton()->click(); }},
      {"Phrases: Delete all", nil, noSaveButton,
       [phrases](Scene&) { phrases()->DeleteAllButton()->click(); }},
      {"Phrases: Restore", nil, noSaveButton,
       [phrases](Scene&) { phrases()->RestoreButton()->click(); }},
      {"Phrases: Speak", tripAt("speech.speak"), [phrases](Scene&) { phrases(); },
       [phrases](Scene&) { phrases()->SpeakButton()->click(); }},
      {"Phrases: Save", tripAt("alerts.showMessage"),
       [phrases](Scene& s) {
         phrases();
         s.savesFail();
       },
       [phrases](Scene&) { phrases()->SaveButton()->click(); }},
      {"High scores: the game kind", nil, [scores](Scene&) { delete scores()->ScoreList(); },
       [scores](Scene&) { scores()->PaddleTypeMenu()->setCurrentIndex(1); }},
      {"High scores: Clear", tripAt("alerts.askYesNoCancel"), [scores](Scene&) { scores(); },
       [scores](Scene&) { scores()->ClearButton()->click(); }},
      {"Name: OK with no name", tripAt("alerts.beep"),
       [](Scene&) { GetHighNameWindow::instance().NameText()->clear(); },
       [](Scene&) { GetHighNameWindow::instance().PushButton2()->click(); }},
  };
  list.insert(list.end(), controls.begin(), controls.end());
  return list;
}

const std::vector<Place>& allPlaces() {
  static const std::vector<Place> list = places();
  return list;
}

// What a row raises: an error of the engine's kind, one that is no standard
// exception at all, or an error of the engine's whose hook fails, followed by
// a second error that the hook must still be handed.
enum class Error { Engine, NonStandard, HookFails };

// Lets the application process its events until the hook has been handed
// `count` errors, or a few passes have gone by.
void processUntilSeen(qsizetype count) {
  for (int pass = 0; pass < 10 && app().seen.size() < count; ++pass) {
    QCoreApplication::processEvents();
  }
  // What comes from another thread (a later start) may take longer.
  // The test's checks say whether it came.
  [[maybe_unused]] const bool seen =
      QTest::qWaitFor([count] { return app().seen.size() >= count; }, 10000);
}

}  // namespace

Q_DECLARE_METATYPE(Error)

class SlotEdgeTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QFile::remove(app().prefsFilePath());
    app().exitCodes.clear();
    app().forgetHandledError();
    app().swallowed = 0;
    app().seen.clear();
    app().hookFailsOnce = false;
    tripwire().disarm();
  }
  void cleanup() {
    tripwire().disarm();
    if (HelpWindow* help = HelpWindow::openInstance()) help->done(QDialog::Rejected);
  }

  void errorsAreCaughtWhereQtCallsTheGame_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<Error>("error");
    for (std::size_t i = 0; i < allPlaces().size(); ++i) {
      const Place& p = allPlaces()[i];
      const QByteArray name = p.name.toUtf8();
      QTest::addRow("%s, an error of the engine", name.constData()) << int(i) << Error::Engine;
      if (p.source.trippedAt) {
        QTest::addRow("%s, throw 42", name.constData()) << int(i) << Error::NonStandard;
      }
      QTest::addRow("%s, the hook fails", name.constData()) << int(i) << Error::HookFails;
    }
  }
  void errorsAreCaughtWhereQtCallsTheGame() {
    QFETCH(int, place);
    QFETCH(Error, error);
    const Place& p = allPlaces()[std::size_t(place)];
    Scene scene;
    ui::installMainWindowHooks(app());
    if (p.mainWindow) scene.window();
    if (p.setUp) p.setUp(scene);
    // No tick comes but the one a row asks for.
    if (Window1* w = Window1::openInstance()) w->MyTimer()->hold();
    app().hookFailsOnce = error == Error::HookFails;
    const Raise raise = error == Error::NonStandard
                            ? Raise([] { throw 42; })
                            : Raise([] { throw platform::NilObjectException(); });
    const QString expected =
        QString::fromLatin1(p.source.engineError          ? p.source.engineError
                            : error == Error::NonStandard ? "Unknown"
                                                          : "NilObjectException");

    QTimer::singleShot(0, &app(), [&] {
      if (p.source.trippedAt) tripwire().arm(raise);
      p.act(scene);
    });
    processUntilSeen(1);
    tripwire().disarm();
    QCOMPARE(app().swallowed, 0);
    if (p.source.trippedAt) {
      QCOMPARE(tripwire().trippedAt(), QString::fromLatin1(p.source.trippedAt));
    }
    QVERIFY(!app().seen.isEmpty());
    QCOMPARE(app().seen.first(), expected);

    if (error == Error::HookFails) {
      // A second error, from a place of its own, after the hook failed.
      const qsizetype before = app().seen.size();
      platform::TimerControl second;
      second.onAction = [](platform::TimerControl&) { throw platform::IOException(); };
      second.fireIn(0);
      processUntilSeen(before + 1);
      QCOMPARE(app().swallowed, 0);
      QCOMPARE(app().seen.size(), before + 1);
      QCOMPARE(app().seen.last(), QStringLiteral("IOException"));
    } else {
      for (const QString& name : std::as_const(app().seen)) QCOMPARE(name, expected);
    }
    // The box names the first error the hook handled to its end.
    const QString shown = error == Error::HookFails ? app().seen.at(1) : expected;
    QCOMPARE(scene.f.platform.alerts.messages.size(), 1);
    QVERIFY(scene.f.platform.alerts.messages.first().startsWith(
        QStringLiteral("Error: Unhandled Exception. Type: ") + shown + QLatin1Char('.')));
    QCOMPARE(app().exitCodes, QList<int>{1});
  }
};

PELLORIA_TEST_MAIN_WITH_APP(SlotEdgeTest, EdgeTestApp)
#include "test_slot_edge.moc"
