// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLibrary>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/services.h"
#include "platform/speech_queue.h"

// The program's own modules: the sound and the speech back-end, each a shared
// library with one C entry point. They are loaded at the first sound or
// phrase, so that the program starts without the audio and speech libraries;
// a module that is missing or fails to load leaves the game silent.
namespace platform::modules {

inline constexpr char kAudio[] = "pelloria-audio-sdl";
inline constexpr char kAudioEntry[] = "pelloria_audio_backend";
inline constexpr char kSpeech[] = "pelloria-speech-flite";
inline constexpr char kSpeechEntry[] = "pelloria_speech_voice";

// The sound module's back-end. Every call returns at once: the module's own
// thread opens the audio device at a play, plays, and closes the device again
// after about a second with nothing playing; a lost device is closed and
// opened again at a later play. open() decodes the file now and gives none for
// one it cannot decode; its sounds play whenever a device can be had, and are
// skipped while none can.
class AudioBackend : public Audio {
 public:
  // Plays 16-bit mono samples at `rate` Hz once, like a sound. `done` is
  // called on another thread when they have played to their end (true) or
  // could not be played (false: no device, or the device was lost).
  virtual void playSamples(std::vector<std::int16_t> samples, int rate,
                           std::function<void(bool played)> done) = 0;
  // Waits until every play asked for so far was handled, at most
  // `timeoutMs`; whether it was.
  virtual bool finishPending(int timeoutMs) = 0;
};
// The sound module's entry: the process's one audio back-end, or null.
// May be called from any thread.
using AudioEntry = AudioBackend* (*)();

// A speech synthesiser as the speech module gives it. say() returns at once;
// the listener may be called on any thread.
class Voice {
 public:
  using State = SpeechEngine::State;
  virtual ~Voice() = default;
  virtual void say(const QString& text) = 0;
  virtual State state() const = 0;
  // Called on every change of state. Set before the first say().
  virtual void setListener(std::function<void(State)> listener) = 0;
};
// The speech module's entry: a new voice that plays through `audio`, or null.
using SpeechEntry = Voice* (*)(AudioBackend* audio);

// Where the modules are: the folder given at configure time relative to the
// executable's folder, unless set otherwise (empty: back to that default).
QString folder();
void setFolder(const QString& folder);

// The file of module `name` in `folder`.
QString path(const QString& folder, const char* name);

// The entry point `entry` of the module; null when the module is missing,
// fails to load or lacks the entry. The module stays loaded. The first form
// may run on another thread than the one that made the library object.
QFunctionPointer resolve(QLibrary& module, const char* entry);
QFunctionPointer resolve(const QString& folder, const char* name, const char* entry);

}  // namespace platform::modules
