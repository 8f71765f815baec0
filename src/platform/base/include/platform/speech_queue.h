// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include "platform/services.h"

namespace platform {

// A speech synthesiser that can say one text at a time. Saying a text while
// another is under way may interrupt it or, on some engines, crash.
class SpeechEngine : public QObject {
  Q_OBJECT

 public:
  enum class State { Ready, Speaking, Error };
  using QObject::QObject;
  virtual void say(const QString& text) = 0;
  // The state now; an engine that stays in Error reports no further change.
  virtual State state() const = 0;

 signals:
  void stateChanged(platform::SpeechEngine::State state);
};

// Speaks texts one after another: the next text goes to the engine only once
// the previous one has ended (Ready after Speaking), failed (Error, or an
// engine still in Error after it was handed the text; then a short pause) or
// taken longer than any phrase could.
class SpeechQueue final : public QObject, public Speech {
  Q_OBJECT

 public:
  static constexpr int kAfterErrorMs = 100;
  static constexpr int kWatchdogMs = 15000;

  SpeechQueue(SpeechEngine* engine, QObject* parent = nullptr);

  void speak(const QString& text) override;
  // How long to wait after a failed text before the next one.
  void setAfterErrorDelay(int milliseconds) { afterErrorMs_ = milliseconds; }
  bool busy() const { return busy_; }

 private:
  void startNext();
  void onStateChanged(SpeechEngine::State state);
  void scheduleAdvance(int delayMs);

  SpeechEngine* engine_;
  QStringList queue_;
  bool busy_ = false;
  bool sawSpeaking_ = false;
  int afterErrorMs_ = kAfterErrorMs;
  QTimer advance_;
  QTimer watchdog_;
};

}  // namespace platform
