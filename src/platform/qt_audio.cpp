#include <QSoundEffect>
#include <QUrl>

#include "platform/qt_services.h"
#include "platform/wav_file.h"

namespace platform::qt {
namespace {

// A sound opens its audio effect when it is first played: the game keeps
// dozens of sounds from its start, most of which a short game never plays,
// and each effect costs a connection to the audio system.
class QtSound final : public Sound {
 public:
  explicit QtSound(const QString& path) : path_(path) {}
  void play() override {
    if (!effect_) {
      // Deliberately never deleted: a sound effect destroyed after the
      // application object aborts the program at exit, and sounds are kept
      // for the whole run anyway.
      effect_ = new QSoundEffect;
      effect_->setSource(QUrl::fromLocalFile(path_));
    }
    // Played as soon as it has loaded, if it has not yet.
    effect_->play();
  }
  QString filePath() const override { return path_; }

 private:
  QString path_;
  QSoundEffect* effect_ = nullptr;
};

class QtAudio final : public Audio {
 public:
  SoundRef open(const QString& path) override {
    if (!isReadableWav(path)) return nullptr;
    return std::make_shared<QtSound>(path);
  }
};

}  // namespace

std::unique_ptr<Audio> makeAudio() {
  return std::make_unique<QtAudio>();
}

}  // namespace platform::qt
