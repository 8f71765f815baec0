// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The speech module: flite turns each phrase into samples on a thread of the
// module's own, and the sound module plays them like any other sound, so
// that the program reaches the audio server one way only.
extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_kal16(const char* voxdir);
}

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <vector>

#include "platform/modules.h"

namespace {

using namespace std::chrono_literals;
using platform::modules::AudioBackend;
using platform::modules::Voice;
using State = Voice::State;

// How long stopping a voice waits for its thread: flite cannot be
// interrupted, and the game's phrases take well under a second to make.
constexpr auto kMostWaitAtStop = 2s;

// What a voice shares with its thread and with the sound module, whose
// report of a phrase's end may come after the voice is gone.
struct Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable endedCv;
  // Under the mutex.
  std::deque<QByteArray> texts;
  bool stopping = false;
  bool ended = false;

  std::atomic<State> state{State::Ready};
  // Shared while the listener runs, so that once stop() has cleared it no
  // report is still on its way; reports from several threads (the UI
  // thread's among them) never wait for each other.
  std::shared_mutex listenerMutex;
  std::function<void(State)> listener;  // none once the voice is stopped

  void report(State s) {
    std::shared_lock lock(listenerMutex);
    state = s;
    if (listener) listener(s);
  }
};

// flite's voice is one object for the whole process: registering it again
// hands out the same one, and unregistering frees it under every other
// user. So it is registered once, by the first voice, and kept for the
// module's life; its phrases are made one at a time, since flite promises
// nothing about two threads sharing it.
struct FliteVoiceObject {
  std::mutex mutex;
  cst_voice* voice = nullptr;
};
FliteVoiceObject& fliteVoice() {
  static FliteVoiceObject* const object = [] {
    auto* made = new FliteVoiceObject;  // never freed: a detached voice's thread may still use it
    flite_init();
    // A 16 kHz voice: clearer than the 8 kHz one, and quick to synthesise.
    made->voice = register_cmu_us_kal16(nullptr);
    return made;
  }();
  return *object;
}

// The phrase's samples; none when flite made none (an empty phrase, or only
// blanks or punctuation) or could not make them.
cst_wave* synthesise(const QByteArray& text) {
  FliteVoiceObject& flite = fliteVoice();
  std::lock_guard lock(flite.mutex);
  return flite.voice ? flite_text_to_wave(text.constData(), flite.voice) : nullptr;
}

// The voice's thread: one phrase at a time, until told to stop.
void speak(const std::shared_ptr<Shared>& shared, AudioBackend* audio) {
  pthread_setname_np(pthread_self(), "pelloria-speech");
  for (;;) {
    QByteArray text;
    {
      std::unique_lock lock(shared->mutex);
      shared->wake.wait(lock, [&] { return shared->stopping || !shared->texts.empty(); });
      if (shared->stopping) break;
      text = shared->texts.front();
      shared->texts.pop_front();
    }
    cst_wave* wave = synthesise(text);
    if (!wave || wave->num_samples <= 0 || wave->num_channels != 1) {
      if (wave) delete_wave(wave);
      shared->report(State::Error);
      continue;
    }
    std::vector<std::int16_t> samples(wave->samples, wave->samples + wave->num_samples);
    const int rate = wave->sample_rate;
    delete_wave(wave);
    audio->playSamples(std::move(samples), rate,
                       [weak = std::weak_ptr<Shared>(shared)](bool played) {
                         if (auto s = weak.lock()) s->report(played ? State::Ready : State::Error);
                       });
  }
  std::lock_guard lock(shared->mutex);
  shared->ended = true;
  shared->endedCv.notify_all();
}

// The voices alive, so that the program's end (or the module's unloading)
// stops their threads while what they report to still exists. Never
// destroyed itself: a voice may be deleted after the program's end began.
class FliteVoice;
struct LiveVoices {
  std::mutex mutex;
  std::vector<FliteVoice*> voices;
  bool closed = false;
};
LiveVoices& liveVoices() {
  static auto* const voices = new LiveVoices;
  return *voices;
}

class FliteVoice final : public Voice {
 public:
  explicit FliteVoice(AudioBackend* audio)
      : shared_(std::make_shared<Shared>()), thread_(speak, shared_, audio) {
    static const StopAtExit stopAtExit;
    LiveVoices& live = liveVoices();
    std::lock_guard lock(live.mutex);
    if (live.closed) {
      stop();
    } else {
      live.voices.push_back(this);
    }
  }

  ~FliteVoice() override {
    {
      LiveVoices& live = liveVoices();
      std::lock_guard lock(live.mutex);
      std::erase(live.voices, this);
    }
    stop();
  }

  void say(const QString& text) override {
    {
      std::lock_guard lock(shared_->mutex);
      if (shared_->stopping) return;
    }
    shared_->report(State::Speaking);
    std::lock_guard lock(shared_->mutex);
    shared_->texts.push_back(text.toUtf8());
    shared_->wake.notify_one();
  }

  State state() const override { return shared_->state.load(); }

  void setListener(std::function<void(State)> listener) override {
    std::unique_lock lock(shared_->listenerMutex);
    shared_->listener = std::move(listener);
  }

  // Cuts the listener off, then tells the thread to stop and waits for it.
  // Phrases not yet begun are dropped; one still being made after the wait
  // is left to its thread, which then reports to no one.
  void stop() {
    std::call_once(stopped_, [this] {
      {
        std::unique_lock lock(shared_->listenerMutex);
        shared_->listener = nullptr;
      }
      std::unique_lock lock(shared_->mutex);
      shared_->stopping = true;
      shared_->wake.notify_all();
      const bool ended =
          shared_->endedCv.wait_for(lock, kMostWaitAtStop, [this] { return shared_->ended; });
      lock.unlock();
      if (ended) {
        thread_.join();
      } else {
        thread_.detach();
      }
    });
  }

 private:
  // Stops every voice still alive when the program ends.
  struct StopAtExit {
    ~StopAtExit() {
      LiveVoices& live = liveVoices();
      std::lock_guard lock(live.mutex);
      live.closed = true;
      for (FliteVoice* voice : live.voices) voice->stop();
    }
  };

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
  std::once_flag stopped_;
};

}  // namespace

extern "C" Q_DECL_EXPORT Voice* pelloria_speech_voice(AudioBackend* audio) {
  return audio ? new FliteVoice(audio) : nullptr;
}

static_assert(std::is_same_v<decltype(&pelloria_speech_voice), platform::modules::SpeechEntry>);
