// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "fake_audio_module.h"

#include <memory>
#include <thread>

#include "platform/modules.h"

namespace {

using pelloria::test::FakeAudioModule;

// The one shared state, made on first use; the back-end's calls and the test, through
// fake_audio_module, all reach this same object.
FakeAudioModule& state() {
  static FakeAudioModule module;
  return module;
}

class FakeSound final : public platform::Sound {
 public:
  explicit FakeSound(QString path) : path_(std::move(path)) {}
  void play() override {
    std::lock_guard lock(state().mutex);
    state().played.append(path_);
  }
  QString filePath() const override { return path_; }

 private:
  QString path_;
};

class FakeBackend final : public platform::modules::AudioBackend {
 public:
  // While holdDecodes is set, each open waits and counts itself in decoding, so a test can watch a
  // decode in progress; open always returns a sound.
  platform::SoundRef open(const QString& path) override {
    std::unique_lock lock(state().mutex);
    ++state().decoding;
    state().released.wait(lock, [] { return !state().holdDecodes; });
    --state().decoding;
    return std::make_shared<FakeSound>(path);
  }
  void playSamples(std::vector<std::int16_t>, int, std::function<void(bool)> done) override {
    {
      std::lock_guard lock(state().mutex);
      state().phrases.push_back(std::chrono::steady_clock::now());
    }
    // done runs after the lock is released, so a callback that takes the mutex cannot deadlock
    // here.
    done(state().phrasesPlay.load());
  }
  bool finishPending(int) override { return true; }
};

}  // namespace

extern "C" Q_DECL_EXPORT platform::modules::AudioBackend* pelloria_audio_backend() {
  // The sleep imitates a slow load, and the static back-end means every call returns the same
  // object.
  std::this_thread::sleep_for(std::chrono::milliseconds(state().loadMs.load()));
  static FakeBackend backend;
  return &backend;
}

extern "C" Q_DECL_EXPORT FakeAudioModule* fake_audio_module() {
  return &state();
}

// These checks keep both exports' types identical to the pointer types they are cast to, so any
// signature change fails the build.
static_assert(std::is_same_v<decltype(&pelloria_audio_backend), platform::modules::AudioEntry>);
static_assert(std::is_same_v<decltype(&fake_audio_module), pelloria::test::FakeAudioStateEntry>);
