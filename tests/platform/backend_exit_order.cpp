// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Plays a sound through the sound module, or speaks a phrase through the
// speech module, then ends the program with the application object destroyed
// first ("after") or still alive ("before"). Prints "playing" once the
// back-end plays the sound, "closed" once its device has closed again (with
// "closed"), "speaking" once the phrase was asked for. Exits 0 unless
// something aborts; 4 when the speech module's thread outlives the
// application object ("after") or either module's thread outlives the
// program's end, so was left running rather than joined; 5 when, with
// "closed", the modules' part of the end (from main's end to the last exit
// handler) took a second or more.
//
//   backend_exit_order after|before sound WAV
//   backend_exit_order after|before closed WAV   (ends once the device closed)
//   backend_exit_order after|before phrase MS   (the event loop runs MS first)
#include <SDL_mixer.h>
#include <dirent.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/module_audio.h"
#include "platform/module_speech.h"
#include "platform/modules.h"

namespace {

bool playOne(const QString& wav) {
  static platform::ModuleAudio audio(platform::modules::folder());
  const platform::SoundRef sound = audio.open(wav);
  if (!sound) return false;
  sound->play();
  if (!audio.waitForBackend(60000)) return false;
  sound->play();
  std::printf("playing\n");
  std::fflush(stdout);
  return true;
}

void speakOne() {
  // As the game's: never destroyed.
  static platform::ModuleSpeech speech(platform::modules::folder());
  speech.speak(QStringLiteral("The program ends while this phrase is being made or spoken."));
  std::printf("speaking\n");
  std::fflush(stdout);
}

bool aThreadIsNamed(const char* name) {
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return false;
  bool found = false;
  while (dirent* task = readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    char path[300];
    std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", task->d_name);
    if (FILE* comm = std::fopen(path, "r")) {
      char text[32] = {};
      if (std::fgets(text, sizeof text, comm))
        found |= std::strncmp(text, name, std::strlen(name)) == 0;
      std::fclose(comm);
    }
  }
  closedir(tasks);
  return found;
}

// Whether a thread of that name is still there, given a moment to leave
// the task list once joined.
bool threadRuns(const char* name) {
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (!aThreadIsNamed(name)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Waits, at most 10 s, for the sound module's thread to close the device
// after the sound's end.
bool deviceCloses() {
  for (int polls = 0; polls < 1000; ++polls) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// When main ended; the modules stop their threads after it. Timed with
// "closed" only: a phrase still being made may hold up the speech module's
// end by design.
std::chrono::steady_clock::time_point g_mainEnded;
bool g_timeTheEnd = false;

// Runs last at the program's end, after the modules' own ends.
void checkThreadsStoppedAtExit() {
  const auto took = std::chrono::steady_clock::now() - g_mainEnded;
  for (const char* name : {"pelloria-speech", "pelloria-audio"}) {
    if (!threadRuns(name)) continue;
    std::printf("the thread %s outlived the program's end\n", name);
    std::fflush(stdout);
    std::_Exit(4);
  }
  if (g_timeTheEnd && took >= std::chrono::seconds(1)) {
    std::printf("the end took %lld ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    std::fflush(stdout);
    std::_Exit(5);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const bool appFirst = QByteArray(argv[1]) == "after";
  const QByteArray what = argv[2];
  std::atexit(checkThreadsStoppedAtExit);
  {
    QApplication app(argc, argv);
    if (what == "phrase") {
      speakOne();
      QTimer::singleShot(QByteArray(argv[3]).toInt(), &app, &QCoreApplication::quit);
      QApplication::exec();
    } else if (!playOne(QString::fromLocal8Bit(argv[3]))) {
      return 3;
    } else if (what == "closed") {
      if (!deviceCloses()) return 3;
      std::printf("closed\n");
      std::fflush(stdout);
      g_timeTheEnd = true;
    }
    if (!appFirst) {
      g_mainEnded = std::chrono::steady_clock::now();
      std::exit(0);
    }
  }
  if (threadRuns("pelloria-speech")) {
    std::printf("the speech thread outlived the application object\n");
    return 4;
  }
  g_mainEnded = std::chrono::steady_clock::now();
  return 0;
}
