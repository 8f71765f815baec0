// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <memory>

#include "platform/services.h"

namespace platform {

class SpeechQueue;

// Speech through the speech module (platform/modules.h), which plays through
// the sound module: both are loaded at the first text, and the texts are
// spoken one after another by a SpeechQueue. Without either module nothing
// is spoken.
class ModuleSpeech final : public Speech {
 public:
  explicit ModuleSpeech(const QString& moduleFolder);
  void speak(const QString& text) override;
  // Whether the module was loaded; false before the first text.
  bool loaded() const { return queue_ != nullptr; }

 private:
  QString folder_;
  bool tried_ = false;
  // Both live as long as the process once made, like the engine's voice.
  SpeechQueue* queue_ = nullptr;
};

}  // namespace platform
