// The speech module: Qt's speech synthesis with the flite engine, which
// starts quickly and never waits on a daemon.
#include <QTextToSpeech>

#include "platform/modules.h"

namespace {

using platform::modules::Voice;

class QtVoice final : public Voice {
 public:
  void say(const QString& text) override {
    if (!tts_) {
      // Deliberately never deleted: it lives as long as the process, and Qt's
      // audio objects must not outlive the application object.
      tts_ = new QTextToSpeech(QStringLiteral("flite"));
      QObject::connect(tts_, &QTextToSpeech::stateChanged, tts_, [this](QTextToSpeech::State s) {
        if (listener_) listener_(map(s));
      });
    }
    if (tts_->state() == QTextToSpeech::Error &&
        tts_->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
      // No engine: report the failure so the queue moves on.
      if (listener_) listener_(State::Error);
      return;
    }
    tts_->say(text);
  }

  State state() const override { return tts_ ? map(tts_->state()) : State::Ready; }

  void setListener(std::function<void(State)> listener) override {
    listener_ = std::move(listener);
  }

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
  std::function<void(State)> listener_;
};

}  // namespace

extern "C" Q_DECL_EXPORT Voice* pelloria_speech_voice() {
  return new QtVoice;
}

static_assert(std::is_same_v<decltype(&pelloria_speech_voice), platform::modules::SpeechEntry>);
