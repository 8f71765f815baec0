// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/speech_queue.h"

namespace platform {

SpeechQueue::SpeechQueue(SpeechEngine* engine, QObject* parent) : QObject(parent), engine_(engine) {
  advance_.setSingleShot(true);
  watchdog_.setSingleShot(true);
  watchdog_.setInterval(kWatchdogMs);
  connect(&advance_, &QTimer::timeout, this, [this] {
    busy_ = false;
    startNext();
  });
  connect(&watchdog_, &QTimer::timeout, this, [this] { scheduleAdvance(0); });
  connect(engine_, &SpeechEngine::stateChanged, this, &SpeechQueue::onStateChanged);
}

void SpeechQueue::speak(const QString& text) {
  queue_.append(text);
  if (!busy_) startNext();
}

void SpeechQueue::startNext() {
  if (queue_.isEmpty()) return;
  busy_ = true;
  sawSpeaking_ = false;
  watchdog_.start();
  engine_->say(queue_.takeFirst());
  // An engine that stays in Error (no audio device) signals nothing more:
  // the text has failed like any other.
  if (busy_ && !advance_.isActive() && engine_->state() == SpeechEngine::State::Error) {
    scheduleAdvance(afterErrorMs_);
  }
}

void SpeechQueue::onStateChanged(SpeechEngine::State state) {
  if (!busy_) return;
  if (state == SpeechEngine::State::Speaking) {
    // Speech under way after all, though the engine was in Error: wait for
    // its end rather than cut it off after the error pause.
    if (advance_.isActive() && !sawSpeaking_) {
      advance_.stop();
      watchdog_.start();
    }
    sawSpeaking_ = true;
    return;
  }
  if (advance_.isActive()) return;
  if (state == SpeechEngine::State::Ready) {
    // The next text is handed over from the event loop, never from inside
    // the engine's own notification.
    if (sawSpeaking_) scheduleAdvance(0);
  } else {
    scheduleAdvance(afterErrorMs_);
  }
}

void SpeechQueue::scheduleAdvance(int delayMs) {
  watchdog_.stop();
  advance_.start(delayMs);
}

}  // namespace platform
