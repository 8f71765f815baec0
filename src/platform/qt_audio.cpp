#include <QSoundEffect>
#include <QUrl>

#include "platform/qt_services.h"
#include "platform/wav_file.h"

namespace platform::qt {
namespace {

class QtSound final : public Sound {
 public:
  explicit QtSound(const QString& path) : path_(path) {
    // Deliberately never deleted: a sound effect destroyed after the
    // application object aborts the program at exit, and sounds are kept
    // for the whole run anyway.
    effect_ = new QSoundEffect;
    effect_->setSource(QUrl::fromLocalFile(path));
  }
  void play() override { effect_->play(); }
  QString filePath() const override { return path_; }

 private:
  QString path_;
  QSoundEffect* effect_;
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
