// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/module_audio.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/modules.h"
#include "platform/wav_file.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A play asked for while the module was still loading is dropped if it would
// start later than this: it would no longer belong to what the player sees.
constexpr auto kStaleAfter = std::chrono::milliseconds(250);
// At most this many plays wait for the device; the oldest give way.
constexpr std::size_t kMostWaiting = 32;

class ModuleSound;

}  // namespace

class ModuleAudio::Loader : public std::enable_shared_from_this<Loader> {
 public:
  explicit Loader(QString folder) : folder_(std::move(folder)) {}

  void play(const std::shared_ptr<ModuleSound>& sound);
  bool waitForBackend(int timeoutMs);

 private:
  // Loading has ended: with the back-end, or with none.
  void opened(modules::AudioBackend* backend);

  const QString folder_;
  std::unique_ptr<QLibrary> module_;  // made by the first play
  std::mutex mutex_;
  std::condition_variable loaded_;
  std::atomic<modules::AudioBackend*> backend_{nullptr};  // set once, when loading has ended well
  bool started_ = false;
  bool ended_ = false;
  struct Waiting {
    std::shared_ptr<ModuleSound> sound;
    SteadyClock::time_point askedAt;
  };
  std::vector<Waiting> waiting_;
};

namespace {

class ModuleSound final : public Sound, public std::enable_shared_from_this<ModuleSound> {
 public:
  ModuleSound(std::shared_ptr<ModuleAudio::Loader> loader, QString path)
      : loader_(std::move(loader)), path_(std::move(path)) {}

  void play() override { loader_->play(shared_from_this()); }
  QString filePath() const override { return path_; }

  // Decodes the file at the first play: one attempt, kept for the run.
  void playOn(Audio& backend) {
    if (!decoded_) {
      decoded_ = true;
      sound_ = backend.open(path_);
    }
    if (sound_) sound_->play();
  }

 private:
  std::shared_ptr<ModuleAudio::Loader> loader_;
  QString path_;
  bool decoded_ = false;
  SoundRef sound_;
};

}  // namespace

void ModuleAudio::Loader::play(const std::shared_ptr<ModuleSound>& sound) {
  if (Audio* backend = backend_.load(std::memory_order_acquire)) {
    sound->playOn(*backend);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (Audio* backend = backend_.load(std::memory_order_acquire)) {
      sound->playOn(*backend);
      return;
    }
    if (ended_) return;  // no module or no device: silence
    if (waiting_.size() >= kMostWaiting) waiting_.erase(waiting_.begin());
    waiting_.push_back({sound, SteadyClock::now()});
    if (started_) return;
    started_ = true;
  }
  // The library object is made here, so that the worker, which loads the
  // module, makes no Qt object of its own. Detached: a loader that never
  // ends must not hold up the program's end.
  module_ = std::make_unique<QLibrary>(modules::path(folder_, modules::kAudio));
  std::thread([self = shared_from_this()] {
    auto entry = reinterpret_cast<modules::AudioEntry>(
        modules::resolve(*self->module_, modules::kAudioEntry));
    self->opened(entry ? entry() : nullptr);
  }).detach();
}

void ModuleAudio::Loader::opened(modules::AudioBackend* backend) {
  // The waiting sounds are decoded and started outside the lock, so that a
  // play asked for meanwhile only joins the queue; the back-end is handed
  // out once the queue is empty, so that the plays keep their order and
  // only this thread decodes until then.
  std::unique_lock lock(mutex_);
  while (backend && !waiting_.empty()) {
    std::vector<Waiting> waiting;
    waiting.swap(waiting_);
    lock.unlock();
    const auto now = SteadyClock::now();
    for (const Waiting& w : waiting) {
      if (now - w.askedAt <= kStaleAfter) w.sound->playOn(*backend);
    }
    waiting.clear();
    lock.lock();
  }
  waiting_.clear();
  backend_.store(backend, std::memory_order_release);
  ended_ = true;
  loaded_.notify_all();
}

bool ModuleAudio::Loader::waitForBackend(int timeoutMs) {
  std::unique_lock lock(mutex_);
  const auto until = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  loaded_.wait_until(lock, until, [this] { return ended_; });
  modules::AudioBackend* backend = backend_.load();
  lock.unlock();
  if (!backend) return false;
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(until - SteadyClock::now());
  return backend->finishPending(int(std::max<std::int64_t>(left.count(), 0)));
}

ModuleAudio::ModuleAudio(const QString& moduleFolder)
    : loader_(std::make_shared<Loader>(moduleFolder)) {}

SoundRef ModuleAudio::open(const QString& path) {
  if (!isReadableWav(path)) return nullptr;
  return std::make_shared<ModuleSound>(loader_, path);
}

bool ModuleAudio::waitForBackend(int timeoutMs) {
  return loader_->waitForBackend(timeoutMs);
}

}  // namespace platform
