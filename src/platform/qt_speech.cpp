#include <QTextToSpeech>

#include "platform/qt_services.h"
#include "platform/speech_queue.h"

namespace platform::qt {
namespace {

// The flite engine is named: it starts quickly and never waits on a daemon.
// It is made on the first text, not at start-up.
class QtSpeechEngine final : public SpeechEngine {
 public:
  void say(const QString& text) override {
    if (!tts_) {
      tts_ = new QTextToSpeech(QStringLiteral("flite"), this);
      connect(tts_, &QTextToSpeech::stateChanged, this,
              [this](QTextToSpeech::State s) { emit stateChanged(map(s)); });
    }
    if (tts_->state() == QTextToSpeech::Error &&
        tts_->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
      // No engine: report the failure so the queue moves on.
      emit stateChanged(State::Error);
      return;
    }
    tts_->say(text);
  }

  State state() const override { return tts_ ? map(tts_->state()) : State::Ready; }

 private:
  static State map(QTextToSpeech::State s) {
    switch (s) {
      case QTextToSpeech::Speaking:
      case QTextToSpeech::Paused:
        return State::Speaking;
      case QTextToSpeech::Error:
        return State::Error;
      case QTextToSpeech::Ready:
        break;
    }
    return State::Ready;
  }

  QTextToSpeech* tts_ = nullptr;
};

class QtSpeech final : public Speech {
 public:
  QtSpeech() : engine_(new QtSpeechEngine), queue_(engine_) {}
  void speak(const QString& text) override { queue_.speak(text); }

 private:
  QtSpeechEngine* engine_;  // lives as long as the process, like the queue
  SpeechQueue queue_;
};

}  // namespace

std::unique_ptr<Speech> makeSpeech() {
  return std::make_unique<QtSpeech>();
}

}  // namespace platform::qt
