// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The speech module: flite turns each phrase into samples on a thread of the
// module's own, and the sound module plays them like any other sound, so
// that the program reaches the audio server one way only.
extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_kal16(const char* voxdir);
}

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/modules.h"

namespace {

using platform::modules::AudioBackend;
using platform::modules::Voice;

class FliteVoice final : public Voice {
 public:
  explicit FliteVoice(AudioBackend* audio) : audio_(audio) {
    // Deliberately never joined: the voice lives as long as the process.
    std::thread([this] { run(); }).detach();
  }

  void say(const QString& text) override {
    setState(State::Speaking);
    std::lock_guard lock(mutex_);
    texts_.push_back(text.toUtf8());
    wake_.notify_one();
  }

  State state() const override { return state_.load(); }

  void setListener(std::function<void(State)> listener) override {
    listener_ = std::move(listener);
  }

 private:
  void setState(State s) {
    state_ = s;
    if (listener_) listener_(s);
  }

  void run() {
    flite_init();
    // A 16 kHz voice: clearer than the 8 kHz one, and quick to synthesise.
    cst_voice* voice = register_cmu_us_kal16(nullptr);
    for (;;) {
      QByteArray text;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !texts_.empty(); });
        text = texts_.front();
        texts_.pop_front();
      }
      cst_wave* wave = voice ? flite_text_to_wave(text.constData(), voice) : nullptr;
      if (!wave || wave->num_samples <= 0 || wave->num_channels != 1) {
        if (wave) delete_wave(wave);
        setState(State::Error);
        continue;
      }
      std::vector<std::int16_t> samples(wave->samples, wave->samples + wave->num_samples);
      const int rate = wave->sample_rate;
      delete_wave(wave);
      audio_->playSamples(std::move(samples), rate,
                          [this](bool played) { setState(played ? State::Ready : State::Error); });
    }
  }

  AudioBackend* const audio_;
  std::atomic<State> state_{State::Ready};
  std::function<void(State)> listener_;  // set before the first text
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<QByteArray> texts_;
};

}  // namespace

extern "C" Q_DECL_EXPORT Voice* pelloria_speech_voice(AudioBackend* audio) {
  return audio ? new FliteVoice(audio) : nullptr;
}

static_assert(std::is_same_v<decltype(&pelloria_speech_voice), platform::modules::SpeechEntry>);
