// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// The sound module: SDL_mixer mixes every sound, the game's and the spoken
// phrases, through one device stream that is open only while something
// plays. A thread of the module's own does everything that touches the
// device, so that the caller never waits for it.
#include <SDL.h>
#include <SDL_mixer.h>
#include <pthread.h>

#include <QByteArray>
#include <QFile>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/modules.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Enough for the game's overlapping sounds; when all are busy, the sound
// that started first gives way.
constexpr int kChannels = 16;
// Every sound is converted to this format once, when decoded; the device is
// always opened in it, so that a decoded sound stays valid across closes.
constexpr int kRate = 44100;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr int kOutChannels = 2;
// Frames per period of the device, which SDL also asks of the audio server
// as the stream's buffer. 2048 frames are 46 ms at 44.1 kHz: a hit reaches
// a PulseAudio server about 60 ms after its play (the median measured), and
// the game's sound and the server wake less often than with shorter
// periods. Those let the server's buffer run dry on a busy machine: 512
// frames crackled, 1024 still had underruns. SDL_AUDIO_SAMPLES chooses
// another size.
constexpr int kPeriodFrames = 2048;
constexpr int kFewestPeriodFrames = 256;
constexpr int kMostPeriodFrames = 16384;
// An open device with nothing playing for this long is closed: an open
// stream costs the program and the audio server CPU even when silent.
constexpr auto kQuietBeforeClose = 1s;
// After a failed open, the next attempt waits at least this long.
constexpr auto kRetryAfter = 1s;
// While the device is open, the thread looks this often whether it went
// quiet or was lost; while closed it sleeps until the next play.
constexpr auto kWatchEvery = 250ms;
// A sound that waited longer than this for the device no longer belongs to
// what the player sees and is dropped.
constexpr auto kStaleAfter = 250ms;
// How long the program's end waits for the thread to close the device.
constexpr auto kMostWaitAtExit = 2s;

// A decoded sound in the mixer's format, with the channel it last played on.
// Only the device's thread plays it or frees it.
struct Clip {
  Mix_Chunk chunk{};
  int channel = -1;
};

class Device;
using ClipRef = std::shared_ptr<Clip>;

// Wakes the device's thread when a channel ends (called on SDL's audio
// thread, so no lock is taken: a missed wake-up costs one watch period).
std::atomic<Device*> g_device{nullptr};

// The period: SDL_AUDIO_SAMPLES when it is a power of two within reason,
// else the default. Read at each open, as SDL reads its own settings.
int periodFrames() {
  bool ok = false;
  const QByteArray asked = qgetenv("SDL_AUDIO_SAMPLES").trimmed();
  const int frames = asked.toInt(&ok);
  const bool powerOfTwo = frames > 0 && (frames & (frames - 1)) == 0;
  if (!ok || !powerOfTwo || frames < kFewestPeriodFrames || frames > kMostPeriodFrames) {
    return kPeriodFrames;
  }
  return frames;
}

class Device {
 public:
  Device() { g_device = this; }

  void start() {
    thread_ = std::thread([this] { run(); });
  }

  // The program's end: the device is closed before the libraries unload.
  void stop() {
    std::unique_lock lock(mutex_);
    quit_ = true;
    wake_.notify_all();
    if (stopped_.wait_for(lock, kMostWaitAtExit, [this] { return ended_; })) {
      lock.unlock();
      thread_.join();
    } else {
      thread_.detach();  // stuck opening a device: the exit goes on
    }
  }

  // Makes a clip of PCM in the format `spec` describes; null if it cannot
  // be converted.
  ClipRef convert(const SDL_AudioSpec& spec, const Uint8* data, Uint32 length) {
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, kFormat,
                                        kOutChannels, kRate);
    const Uint32 frame = Uint32(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (built < 0 || frame == 0) return nullptr;
    length -= length % frame;
    cvt.len = int(length);
    cvt.buf = static_cast<Uint8*>(SDL_malloc(std::size_t(length) * std::size_t(cvt.len_mult) + 1));
    if (!cvt.buf) return nullptr;
    SDL_memcpy(cvt.buf, data, length);
    if (built == 1 && SDL_ConvertAudio(&cvt) != 0) {
      SDL_free(cvt.buf);
      return nullptr;
    }
    auto* clip = new Clip;
    clip->chunk.abuf = cvt.buf;
    clip->chunk.alen = built == 1 ? Uint32(cvt.len_cvt) : length;
    clip->chunk.volume = MIX_MAX_VOLUME;
    return ClipRef(clip, [this](Clip* c) { discard(c); });
  }

  // Asks for a play; `done`, if given, hears how it ended.
  void play(ClipRef clip, std::function<void(bool)> done = {}) {
    {
      std::lock_guard lock(mutex_);
      if (!quit_) {
        requests_.push_back({std::move(clip), std::move(done), Clock::now()});
        ++asked_;
        wake_.notify_all();
        return;
      }
    }
    if (done) done(false);  // the program is ending
  }

  bool finishPending(int timeoutMs) {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = asked_;
    return handledCv_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return handled_ >= target || ended_; });
  }

  void channelEnded() { wake_.notify_all(); }

 private:
  struct Request {
    ClipRef clip;
    std::function<void(bool)> done;
    Clock::time_point askedAt;
  };
  struct Watched {
    ClipRef clip;
    int channel;
    std::function<void(bool)> done;
  };

  void discard(Clip* clip) {
    std::lock_guard lock(mutex_);
    if (ended_) {
      SDL_free(clip->chunk.abuf);
      delete clip;
      return;
    }
    discarded_.push_back(clip);
    ++asked_;  // the device's thread frees it: finishPending() waits for that too
    wake_.notify_all();
  }

  void run() {
    pthread_setname_np(pthread_self(), "pelloria-audio");
    std::unique_lock lock(mutex_);
    while (!quit_) {
      if (!requests_.empty() || !discarded_.empty()) {
        std::deque<Request> requests;
        requests.swap(requests_);
        std::vector<Clip*> discarded;
        discarded.swap(discarded_);
        lock.unlock();
        for (Clip* clip : discarded) free(clip);
        if (open_) watch();
        for (Request& r : requests) handle(r);
        const std::size_t count = requests.size() + discarded.size();
        requests.clear();  // may discard clips: outside the lock
        lock.lock();
        handled_ += count;
        handledCv_.notify_all();
        continue;
      }
      if (!open_) {
        wake_.wait(lock);  // at rest: nothing wakes this thread but a play
        continue;
      }
      wake_.wait_for(lock, kWatchEvery);
      lock.unlock();
      watch();
      lock.lock();
    }
    std::vector<Clip*> discarded;
    discarded.swap(discarded_);
    lock.unlock();
    close();
    for (Clip* clip : discarded) free(clip);
    lock.lock();
    ended_ = true;
    stopped_.notify_all();
    handledCv_.notify_all();
  }

  void handle(Request& r) {
    if (!open_ && !reopen()) {
      if (r.done) r.done(false);
      return;
    }
    // Speech waits its turn; a sound that waited too long is dropped.
    if (!r.done && Clock::now() - r.askedAt > kStaleAfter) return;
    const int channel = start(*r.clip);
    if (channel < 0) {
      // A play that fails on an open device: treat it as lost.
      close();
      if (r.done) r.done(false);
      return;
    }
    quietSince_ = Clock::now();
    if (r.done) watched_.push_back({std::move(r.clip), channel, std::move(r.done)});
  }

  // A sound started again while it plays starts over on its channel rather
  // than overlapping itself.
  static int start(Clip& clip) {
    int channel = -1;
    if (clip.channel >= 0 && Mix_GetChunk(clip.channel) == &clip.chunk) {
      Mix_HaltChannel(clip.channel);
      channel = Mix_PlayChannel(clip.channel, &clip.chunk, 0);
    } else {
      channel = Mix_PlayChannel(-1, &clip.chunk, 0);
      if (channel < 0) {
        const int oldest = Mix_GroupOldest(-1);
        if (oldest >= 0) {
          Mix_HaltChannel(oldest);
          channel = Mix_PlayChannel(oldest, &clip.chunk, 0);
        }
      }
    }
    clip.channel = channel;
    return channel;
  }

  // Looks whether the device was lost, which phrases ended, and whether it
  // has been quiet long enough to close.
  void watch() {
    if (!open_) return;
    if (lost()) {
      close();
      return;
    }
    for (auto it = watched_.begin(); it != watched_.end();) {
      if (Mix_Playing(it->channel) && Mix_GetChunk(it->channel) == &it->clip->chunk) {
        ++it;
        continue;
      }
      auto done = std::move(it->done);
      it = watched_.erase(it);
      done(true);
    }
    const auto now = Clock::now();
    if (Mix_Playing(-1) > 0) {
      quietSince_ = now;
    } else if (now - quietSince_ >= kQuietBeforeClose) {
      close();
    }
  }

  // Whether SDL reported the device gone (the audio server went away). SDL
  // keeps mixing into nothing after that, so it must be asked.
  static bool lost() {
    bool gone = false;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_AUDIODEVICEREMOVED, SDL_AUDIODEVICEREMOVED) >
           0) {
      if (!event.adevice.iscapture) gone = true;
    }
    SDL_FlushEvent(SDL_AUDIODEVICEADDED);
    return gone;
  }

  // Opens the device, unless the last attempt failed less than a second ago.
  // The audio subsystem starts afresh each time, so that an audio server
  // that appeared since is found.
  bool reopen() {
    const auto now = Clock::now();
    if (failed_ && now - failedAt_ < kRetryAfter) return false;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Pelloria Pro");
    failed_ = true;
    failedAt_ = now;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kRate, kFormat, kOutChannels, periodFrames(), nullptr, 0) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished([](int) {
      if (Device* d = g_device.load()) d->channelEnded();
    });
    failed_ = false;
    open_ = true;
    quietSince_ = Clock::now();
    return true;
  }

  // Closes the device and the audio subsystem; phrases still playing end as
  // not played.
  void close() {
    if (!open_) return;
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    std::vector<Watched> watched;
    watched.swap(watched_);
    for (Watched& w : watched) w.done(false);
  }

  void free(Clip* clip) {
    if (open_) {
      for (int i = 0; i < kChannels; ++i) {
        if (Mix_GetChunk(i) == &clip->chunk) Mix_HaltChannel(i);
      }
    }
    SDL_free(clip->chunk.abuf);
    delete clip;
  }

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable handledCv_;
  std::condition_variable stopped_;
  // Under the mutex.
  std::deque<Request> requests_;
  std::vector<Clip*> discarded_;
  std::uint64_t asked_ = 0;
  std::uint64_t handled_ = 0;
  bool quit_ = false;
  bool ended_ = false;
  // The thread's own.
  bool open_ = false;
  bool failed_ = false;
  Clock::time_point failedAt_;
  Clock::time_point quietSince_;
  std::vector<Watched> watched_;
};

class SdlSound final : public platform::Sound {
 public:
  SdlSound(Device& device, ClipRef clip, QString path)
      : device_(device), clip_(std::move(clip)), path_(std::move(path)) {}

  void play() override { device_.play(clip_); }
  QString filePath() const override { return path_; }

 private:
  Device& device_;
  ClipRef clip_;  // the last reference stops it where it plays
  QString path_;
};

class SdlAudio final : public platform::modules::AudioBackend {
 public:
  SdlAudio() { device_.start(); }
  void stop() { device_.stop(); }

  // Decodes the file; none for one that cannot be decoded.
  platform::SoundRef open(const QString& path) override {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &data, &length)) return nullptr;
    ClipRef clip = device_.convert(spec, data, length);
    SDL_FreeWAV(data);
    if (!clip) return nullptr;
    return std::make_shared<SdlSound>(device_, std::move(clip), path);
  }

  void playSamples(std::vector<std::int16_t> samples, int rate,
                   std::function<void(bool)> done) override {
    SDL_AudioSpec spec{};
    spec.freq = rate;
    spec.format = AUDIO_S16SYS;
    spec.channels = 1;
    // No samples: nothing to play, and nothing to report as played.
    ClipRef clip = rate > 0 && !samples.empty()
                       ? device_.convert(spec, reinterpret_cast<const Uint8*>(samples.data()),
                                         Uint32(samples.size() * sizeof(std::int16_t)))
                       : nullptr;
    if (!clip) {
      done(false);
      return;
    }
    device_.play(std::move(clip), std::move(done));
  }

  bool finishPending(int timeoutMs) override { return device_.finishPending(timeoutMs); }

 private:
  Device device_;
};

// Closes the device at the program's end; the back-end itself stays, so
// that a thread still holding it at exit plays nothing rather than crash.
struct StopAtExit {
  SdlAudio* audio;
  ~StopAtExit() { audio->stop(); }
};

}  // namespace

// One back-end per process, made by the first call (from any thread).
extern "C" Q_DECL_EXPORT platform::modules::AudioBackend* pelloria_audio_backend() {
  static SdlAudio* const audio = new SdlAudio;
  static const StopAtExit stopAtExit{audio};
  return audio;
}

static_assert(std::is_same_v<decltype(&pelloria_audio_backend), platform::modules::AudioEntry>);
