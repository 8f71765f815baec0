// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

// A stand-in for the sound module, built as a module of its own and loaded
// in its place from a test's folder: it plays nothing and notes what it was
// asked. The test reaches its state through `fake_audio_module`, which the
// module exports beside the real entry.
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace pelloria::test {

struct FakeAudioModule {
  // How long the module's entry takes, as a slow load would.
  std::atomic<int> loadMs{0};
  // How the phrases end: played to their end, or not played.
  std::atomic<bool> phrasesPlay{true};

  std::mutex mutex;
  std::condition_variable released;
  // Under the mutex: the sounds played, by their file, and when each
  // phrase's samples arrived; while `holdDecodes` is set, a sound's decode
  // (open) waits, and `decoding` counts the decodes waiting.
  QStringList played;
  std::vector<std::chrono::steady_clock::time_point> phrases;
  bool holdDecodes = false;
  int decoding = 0;

  void releaseDecodes() {
    {
      std::lock_guard lock(mutex);
      holdDecodes = false;
    }
    released.notify_all();
  }

  void reset() {
    loadMs = 0;
    phrasesPlay = true;
    releaseDecodes();
    std::lock_guard lock(mutex);
    played.clear();
    phrases.clear();
  }
};

inline constexpr char kFakeAudioState[] = "fake_audio_module";
using FakeAudioStateEntry = FakeAudioModule* (*)();

}  // namespace pelloria::test
