// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

#include "platform/services.h"

namespace platform {

// Sounds played through the sound module (platform/modules.h). open() only
// checks that the file is a WAV file, so that set-up loads nothing. The first
// play loads the module on a worker thread; plays asked for meanwhile are
// handed to it once loaded, unless they have grown stale by then. Each sound
// is decoded at its first play. The module opens the device on a thread of
// its own while something plays, so that the UI never waits for it. Without
// the module or a device: silence.
class ModuleAudio final : public Audio {
 public:
  explicit ModuleAudio(const QString& moduleFolder);
  SoundRef open(const QString& path) override;

  // Waits until loading has ended and the back-end has handled every play
  // asked for so far, at most `timeoutMs`; whether a back-end plays the
  // sounds. Loading starts at the first play.
  bool waitForBackend(int timeoutMs);

  class Loader;

 private:
  std::shared_ptr<Loader> loader_;
};

}  // namespace platform
