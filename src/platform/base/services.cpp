// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/services.h"

#include "platform/module_audio.h"
#include "platform/module_speech.h"
#include "platform/modules.h"
#include "platform/qt_services.h"

namespace platform {
namespace {

// Overrides set by ScopedServices; a null member falls through to the Qt default.
Services& installed() {
  static Services current;
  return current;
}

// The real services are made on first use and live for the whole process:
// sound and speech objects must never be destroyed after the application
// object.
template <typename Service, typename Factory>
Service& qtDefault(Factory make) {
  // Each service and factory pair gets its own static, made once on first use; releasing it means
  // nothing ever deletes it.
  static Service* service = make().release();
  return *service;
}

}  // namespace

Clock& tickClock() {
  // An installed override wins on every call, so a scope can replace a service even after its
  // default was made.
  if (auto* s = installed().clock) return *s;
  return qtDefault<Clock>([] { return qt::makeClock(); });
}

Pointer& pointer() {
  if (auto* s = installed().pointer) return *s;
  return qtDefault<Pointer>(qt::makePointer);
}

Browser& browser() {
  if (auto* s = installed().browser) return *s;
  return qtDefault<Browser>(qt::makeBrowser);
}

Audio& audio() {
  if (auto* s = installed().audio) return *s;
  return qtDefault<Audio>([] { return std::make_unique<ModuleAudio>(modules::folder()); });
}

Speech& speech() {
  if (auto* s = installed().speech) return *s;
  return qtDefault<Speech>([] { return std::make_unique<ModuleSpeech>(modules::folder()); });
}

// The snapshot is taken before any change; only non-null replacements are set, so the others keep
// whatever was installed.
ScopedServices::ScopedServices(const Services& replacements) : previous_(installed()) {
  Services& current = installed();
  if (replacements.clock) current.clock = replacements.clock;
  if (replacements.pointer) current.pointer = replacements.pointer;
  if (replacements.alerts) current.alerts = replacements.alerts;
  if (replacements.browser) current.browser = replacements.browser;
  if (replacements.audio) current.audio = replacements.audio;
  if (replacements.speech) current.speech = replacements.speech;
}

ScopedServices::~ScopedServices() {
  // The whole snapshot comes back, so nested scopes unwind correctly when destroyed in the reverse
  // order of their making.
  installed() = previous_;
}

const Services& installedServices() {
  return installed();
}

}  // namespace platform
