#pragma once

#include <QLibrary>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "platform/services.h"
#include "platform/speech_queue.h"

// The program's own modules: the sound and the speech back-end, each a shared
// library with one C entry point. They are loaded at the first sound or
// phrase, so that the program starts without the audio and speech libraries;
// a module that is missing or fails to load leaves the game silent.
namespace platform::modules {

inline constexpr char kAudio[] = "pelloria-audio-sdl";
inline constexpr char kAudioEntry[] = "pelloria_audio_backend";
inline constexpr char kSpeech[] = "pelloria-speech-qt";
inline constexpr char kSpeechEntry[] = "pelloria_speech_voice";

// The sound module's entry: the process's one audio back-end, its device
// open, or null when no device could be opened. Its open() decodes the file
// and gives none for one it cannot decode. May be called from any thread.
using AudioEntry = Audio* (*)();

// A speech synthesiser as the speech module gives it; used on the UI thread.
class Voice {
 public:
  using State = SpeechEngine::State;
  virtual ~Voice() = default;
  virtual void say(const QString& text) = 0;
  virtual State state() const = 0;
  // Called on every change of state.
  virtual void setListener(std::function<void(State)> listener) = 0;
};
// The speech module's entry: a new voice, or null.
using SpeechEntry = Voice* (*)();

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
