// The sound module: SDL_mixer plays every sound through one device stream,
// each sound decoded once and mixed on a few channels.
#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/modules.h"

namespace {

// Enough for the game's overlapping sounds; when all are busy, the sound
// that started first gives way.
constexpr int kChannels = 16;
constexpr int kRate = 44100;
constexpr int kChunkSamples = 512;  // about 12 ms: low latency, few wake-ups

// The open device and the decoded sounds. Sounds keep it alive; the
// program's end closes it and frees what is still decoded, after which every
// sound is silent.
class Mixer {
 public:
  std::mutex mutex;
  bool open = true;
  std::vector<Mix_Chunk*> chunks;

  void close() {
    std::lock_guard lock(mutex);
    if (!open) return;
    open = false;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks) Mix_FreeChunk(chunk);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_Quit();
  }
};

class SdlSound final : public platform::Sound {
 public:
  SdlSound(std::shared_ptr<Mixer> mixer, Mix_Chunk* chunk, QString path)
      : mixer_(std::move(mixer)), chunk_(chunk), path_(std::move(path)) {}

  ~SdlSound() override {
    std::lock_guard lock(mixer_->mutex);
    if (!mixer_->open) return;
    Mix_FreeChunk(chunk_);  // halts it where it plays
    std::erase(mixer_->chunks, chunk_);
  }

  // A sound started again while it plays starts over on its channel rather
  // than overlapping itself.
  void play() override {
    std::lock_guard lock(mixer_->mutex);
    if (!mixer_->open) return;
    int channel = -1;
    if (channel_ >= 0 && Mix_GetChunk(channel_) == chunk_) {
      Mix_HaltChannel(channel_);
      channel = Mix_PlayChannel(channel_, chunk_, 0);
    } else {
      channel = Mix_PlayChannel(-1, chunk_, 0);
      if (channel < 0) {
        const int oldest = Mix_GroupOldest(-1);
        if (oldest >= 0) {
          Mix_HaltChannel(oldest);
          channel = Mix_PlayChannel(oldest, chunk_, 0);
        }
      }
    }
    channel_ = channel;
  }

  QString filePath() const override { return path_; }

 private:
  std::shared_ptr<Mixer> mixer_;
  Mix_Chunk* chunk_;
  QString path_;
  int channel_ = -1;
};

class SdlAudio final : public platform::Audio {
 public:
  explicit SdlAudio(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}
  ~SdlAudio() override { mixer_->close(); }

  // Decodes the file; none for one that cannot be decoded.
  platform::SoundRef open(const QString& path) override {
    std::lock_guard lock(mixer_->mutex);
    if (!mixer_->open) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
    if (!chunk) return nullptr;
    mixer_->chunks.push_back(chunk);
    return std::make_shared<SdlSound>(mixer_, chunk, path);
  }

 private:
  std::shared_ptr<Mixer> mixer_;
};

// Only the audio subsystem, without signal handlers; no device: null.
std::shared_ptr<Mixer> openDevice() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Pelloria Pro");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kChunkSamples, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
      0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_Quit();
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::make_shared<Mixer>();
}

}  // namespace

// One back-end per process, made by the first call (from any thread) and
// destroyed at the program's end, which closes the device.
extern "C" Q_DECL_EXPORT platform::Audio* pelloria_audio_backend() {
  static const std::unique_ptr<SdlAudio> audio = [] {
    std::shared_ptr<Mixer> mixer = openDevice();
    return mixer ? std::make_unique<SdlAudio>(std::move(mixer)) : nullptr;
  }();
  return audio.get();
}

static_assert(std::is_same_v<decltype(&pelloria_audio_backend), platform::modules::AudioEntry>);
