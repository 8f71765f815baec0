#pragma once

#include <memory>

#include "platform/services.h"

namespace platform {

// Sounds played through the sound module (platform/modules.h). open() only
// checks that the file is a WAV file, so that set-up loads nothing. The first
// play loads the module and opens the audio device on a worker thread, so
// that the UI never waits for the device; plays asked for meanwhile start
// as soon as it is open, unless they have grown stale by then. Each sound is
// decoded at its first play. Without the module or a device: silence.
class ModuleAudio final : public Audio {
 public:
  explicit ModuleAudio(const QString& moduleFolder);
  SoundRef open(const QString& path) override;

  // Waits until loading has ended, at most `timeoutMs`; whether a back-end
  // is playing the sounds. Loading starts at the first play.
  bool waitForBackend(int timeoutMs);

  class Loader;

 private:
  std::shared_ptr<Loader> loader_;
};

}  // namespace platform
