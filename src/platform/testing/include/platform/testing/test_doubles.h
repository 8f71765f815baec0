// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPoint>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <optional>

#include "platform/screen_geometry.h"
#include "platform/services.h"

// Test doubles for the platform services. TestPlatform installs all of them
// for its lifetime.
namespace platform::testing {

// A tick count the test sets and advances. Each pass() is one pass of the
// event loop as a test drives it: Qt processes its events, whilePassing runs,
// if set, and then the count advances by autoAdvance ticks, so that the
// game's waits end without waiting on the wall clock.
class FakeClock final : public Clock {
 public:
  std::int64_t ticks() override { return ticks_; }
  void pass();
  // The fake count moves only when the test or a pass moves it: a count not
  // yet reached is one tick's length away per tick.
  int msUntilTick(std::int64_t tick) override {
    return tick <= ticks_ ? 0 : static_cast<int>((tick - ticks_) * 17);
  }

  void set(std::int64_t ticks) { ticks_ = ticks; }
  void advance(std::int64_t by = 1) { ticks_ += by; }
  void setAutoAdvance(std::int64_t by) { autoAdvance_ = by; }
  int passes() const { return passes_; }

  // Runs on every pass, after the events and before the count moves: what
  // the test looks at while a wait is under way.
  std::function<void()> whilePassing;

 private:
  std::int64_t ticks_ = 1000;
  std::int64_t autoAdvance_ = 1;
  int passes_ = 0;
};

class FakePointer final : public Pointer {
 public:
  QPoint position() override { return position_; }
  void moveTo(QPoint global) override {
    moves.append(global);
    position_ = global;
  }
  std::optional<QPoint> windowOrigin(const QWindow& window) override {
    if (windowHiddenSeen || !window.isVisible() || (window.windowStates() & Qt::WindowMinimized))
      return std::nullopt;
    return windowOriginSeen.value_or(window.position());
  }
  // The rule of the real pointer, on the screens given here.
  bool atScreenEdge() override { return atOuterEdge(position_, screens); }
  void hide() override { hidden_ = true; }
  void show() override { hidden_ = false; }
  bool isHidden() const override { return hidden_; }

  // Where the player has moved the mouse.
  void setPosition(QPoint global) { position_ = global; }

  // The screens the pointer moves on; with none, it meets no edge anywhere.
  QList<ScreenScale> screens;

  QList<QPoint> moves;
  // Where the window system has the windows when that is not where Qt has
  // them (moved by a window manager that did not tell); none: Qt's place.
  std::optional<QPoint> windowOriginSeen;
  // The window system has taken the windows off the screen (minimised by a
  // key the toolkit has not heard of yet).
  bool windowHiddenSeen = false;

 private:
  QPoint position_{500, 400};
  bool hidden_ = false;
};

class FakeAlerts final : public Alerts {
 public:
  void beep() override { ++beeps; }
  // Records the text, then runs whileShowing, if set: what happens while the
  // box would wait for the player.
  void showMessage(const QString& text) override {
    messages.append(text);
    if (whileShowing) whileShowing();
  }
  // Answers from the queue; Cancel when it is empty.
  Answer askYesNoCancel(const QString& question) override;

  int beeps = 0;
  QStringList messages;
  std::function<void()> whileShowing;
  QStringList questions;
  QQueue<Answer> answers;
};

class FakeBrowser final : public Browser {
 public:
  bool open(const QUrl& address) override {
    opened.append(address);
    return true;
  }
  QList<QUrl> opened;
};

// Opens sounds like the real service (none for a missing or unreadable WAV)
// and records every play by file name. Sounds kept by caches outlive a test:
// a play is recorded by the FakeAudio in place at that moment, if any.
class FakeAudio final : public Audio {
 public:
  FakeAudio();
  ~FakeAudio() override;
  FakeAudio(const FakeAudio&) = delete;
  FakeAudio& operator=(const FakeAudio&) = delete;

  SoundRef open(const QString& path) override;
  static FakeAudio* current();

  QStringList opened;
  QStringList played;

 private:
  FakeAudio* previous_;
};

class FakeSpeech final : public Speech {
 public:
  void speak(const QString& text) override { spoken.append(text); }
  QStringList spoken;
};

class TestPlatform {
 public:
  TestPlatform();

  FakeClock clock;
  FakePointer pointer;
  FakeAlerts alerts;
  FakeBrowser browser;
  FakeAudio audio;
  FakeSpeech speech;

 private:
  ScopedServices installed_;
};

}  // namespace platform::testing
