#include "platform/module_speech.h"

#include "platform/modules.h"
#include "platform/speech_queue.h"

namespace platform {
namespace {

// The module's voice as the queue's engine.
class VoiceEngine final : public SpeechEngine {
 public:
  explicit VoiceEngine(modules::Voice* voice) : voice_(voice) {
    voice_->setListener([this](State s) { emit stateChanged(s); });
  }
  void say(const QString& text) override { voice_->say(text); }
  State state() const override { return voice_->state(); }

 private:
  modules::Voice* voice_;
};

}  // namespace

ModuleSpeech::ModuleSpeech(const QString& moduleFolder) : folder_(moduleFolder) {}

void ModuleSpeech::speak(const QString& text) {
  if (!tried_) {
    tried_ = true;
    auto entry = reinterpret_cast<modules::SpeechEntry>(
        modules::resolve(folder_, modules::kSpeech, modules::kSpeechEntry));
    if (modules::Voice* voice = entry ? entry() : nullptr) {
      auto* engine = new VoiceEngine(voice);
      queue_ = new SpeechQueue(engine, engine);
    }
  }
  if (queue_) queue_->speak(text);
}

}  // namespace platform
