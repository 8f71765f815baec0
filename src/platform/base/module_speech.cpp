// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/module_speech.h"

#include <QCoreApplication>
#include <memory>

#include "platform/modules.h"
#include "platform/speech_queue.h"

namespace platform {
namespace {

// The module's voice as the queue's engine. The voice reports from its own
// threads; the queue hears every change on the UI thread, in order.
class VoiceEngine final : public SpeechEngine {
 public:
  VoiceEngine(modules::Voice* voice, QObject* parent) : SpeechEngine(parent), voice_(voice) {
    voice_->setListener([this](State s) {
      QMetaObject::invokeMethod(
          this, [this, s] { emit stateChanged(s); }, Qt::QueuedConnection);
    });
  }
  // The voice's thread is stopped first: after that nothing reports to this
  // object, and what was already posted to it goes with it.
  ~VoiceEngine() override { voice_.reset(); }
  void say(const QString& text) override { voice_->say(text); }
  State state() const override { return voice_->state(); }

 private:
  std::unique_ptr<modules::Voice> voice_;
};

}  // namespace

ModuleSpeech::ModuleSpeech(const QString& moduleFolder) : folder_(moduleFolder) {}

void ModuleSpeech::speak(const QString& text) {
  if (!tried_) {
    tried_ = true;
    // The phrases play through the sound module, like every sound.
    auto audioEntry = reinterpret_cast<modules::AudioEntry>(
        modules::resolve(folder_, modules::kAudio, modules::kAudioEntry));
    auto entry = reinterpret_cast<modules::SpeechEntry>(
        modules::resolve(folder_, modules::kSpeech, modules::kSpeechEntry));
    modules::AudioBackend* audio = audioEntry ? audioEntry() : nullptr;
    if (modules::Voice* voice = entry && audio ? entry(audio) : nullptr) {
      // The application object owns the voice, so that its thread stops
      // while the application still exists.
      auto* engine = new VoiceEngine(voice, QCoreApplication::instance());
      queue_ = new SpeechQueue(engine, engine);
    }
  }
  if (queue_) queue_->speak(text);
}

}  // namespace platform
