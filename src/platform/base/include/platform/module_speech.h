// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QString>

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
  // Whether the module was loaded; false before the first text and once the
  // application object is gone.
  bool loaded() const { return !queue_.isNull(); }

 private:
  QString folder_;
  bool tried_ = false;
  // Once made, the queue and its voice live as long as the application
  // object; without one, as long as the process.
  QPointer<SpeechQueue> queue_;
};

}  // namespace platform
