// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/testing/test_doubles.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/wav_file.h"

namespace platform::testing {

// Queued events run before the whilePassing hook, and ticks advance only after it, so the hook
// sees the count from before this pass.
void FakeClock::pass() {
  ++passes_;
  QCoreApplication::processEvents();
  if (whilePassing) whilePassing();
  ticks_ += autoAdvance_;
}

// Scripted answers come back in queue order; an empty queue answers Cancel.
Answer FakeAlerts::askYesNoCancel(const QString& question) {
  questions.append(question);
  return answers.isEmpty() ? Answer::Cancel : answers.dequeue();
}

namespace {

FakeAudio*& currentAudio() {
  static FakeAudio* audio = nullptr;
  return audio;
}

class RecordedSound final : public Sound {
 public:
  explicit RecordedSound(QString path) : path_(std::move(path)) {}
  void play() override {
    // Records into the FakeAudio current at play time, not the one that opened the sound; with
    // none, nothing happens.
    if (FakeAudio* audio = FakeAudio::current()) audio->played.append(QFileInfo(path_).fileName());
  }
  QString filePath() const override { return path_; }

 private:
  QString path_;
};

}  // namespace

// Nested instances form a stack through previous_, so they must end in reverse order of creation.
FakeAudio::FakeAudio() : previous_(currentAudio()) {
  currentAudio() = this;
}

FakeAudio::~FakeAudio() {
  currentAudio() = previous_;
}

FakeAudio* FakeAudio::current() {
  return currentAudio();
}

// The name is recorded even when the file is no readable WAV and null comes back.
SoundRef FakeAudio::open(const QString& path) {
  opened.append(QFileInfo(path).fileName());
  if (!isReadableWav(path)) return nullptr;
  return std::make_shared<RecordedSound>(path);
}

TestPlatform::TestPlatform()
    : installed_(Services{&clock, &pointer, &alerts, &browser, &audio, &speech}) {}

}  // namespace platform::testing
