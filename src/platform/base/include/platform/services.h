// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <memory>
#include <optional>

class QWindow;

// The platform services the game calls, each behind a small interface so that
// tests can put a double in its place. The Qt implementations are used unless
// a ScopedServices object has installed others.
namespace platform {

// The 1/60-second tick count that paces play and times every wait.
class Clock {
 public:
  virtual ~Clock() = default;
  // Ticks of 1/60 second since an arbitrary start; never goes back.
  virtual std::int64_t ticks() = 0;
  // Milliseconds until the count reaches `tick`; 0 when it has already.
  virtual int msUntilTick(std::int64_t tick) = 0;
};

// The mouse pointer, in global screen coordinates.
class Pointer {
 public:
  virtual ~Pointer() = default;
  virtual QPoint position() = 0;
  // Harmless where the windowing system does not allow it.
  virtual void moveTo(QPoint global) = 0;
  // Where the window's content (inside its frame) begins on the screen now;
  // none while it is not on the screen (hidden, or minimised or being
  // minimised). A window manager can move a window without telling the
  // toolkit, whose geometry then stays at the old place: the pointer's motion
  // over the window since says where it is, and without such motion the
  // window system is asked.
  virtual std::optional<QPoint> windowOrigin(const QWindow& window) = 0;
  // Whether the pointer stands at an outer edge of the screens, where it
  // stops however far the mouse moves on (platform::atOuterEdge): over a
  // window that touches that edge, no more motion comes.
  virtual bool atScreenEdge() = 0;
  // Application-wide; may be called any number of times in any order.
  virtual void hide() = 0;
  virtual void show() = 0;
  virtual bool isHidden() const = 0;
};

enum class Answer { Yes, No, Cancel };

// The system beep and the modal message boxes.
class Alerts {
 public:
  virtual ~Alerts() = default;
  virtual void beep() = 0;
  // A modal box with one button; returns when it is dismissed.
  virtual void showMessage(const QString& text) = 0;
  // A modal question with Yes, No and Cancel (Escape gives Cancel).
  virtual Answer askYesNoCancel(const QString& question) = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // Opens the address in the default browser; false when that failed.
  virtual bool open(const QUrl& address) = 0;
};

// A sound opened from a WAV file.
class Sound {
 public:
  virtual ~Sound() = default;
  // Starts playing and returns at once.
  virtual void play() = 0;
  virtual QString filePath() const = 0;
};
using SoundRef = std::shared_ptr<Sound>;

class Audio {
 public:
  virtual ~Audio() = default;
  // The sound of a readable WAV file, or none (nullptr).
  virtual SoundRef open(const QString& path) = 0;
};

class Speech {
 public:
  virtual ~Speech() = default;
  // Queues the text behind any speech already under way.
  virtual void speak(const QString& text) = 0;
};

// The installed services, else the real ones. The alerts need widgets:
// their accessor, platform::alerts(), is in platform/alerts.h.
Clock& tickClock();
Pointer& pointer();
Browser& browser();
Audio& audio();
Speech& speech();

struct Services {
  Clock* clock = nullptr;
  Pointer* pointer = nullptr;
  Alerts* alerts = nullptr;
  Browser* browser = nullptr;
  Audio* audio = nullptr;
  Speech* speech = nullptr;
};

// Installs the given services for its lifetime; null entries leave the
// services in place as they are. Restores the previous ones when destroyed.
class ScopedServices {
 public:
  explicit ScopedServices(const Services& replacements);
  ~ScopedServices();
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  Services previous_;
};

// What the ScopedServices objects alive now have installed; null entries
// stand for the real services.
const Services& installedServices();

}  // namespace platform
