// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Plays a sound through the sound module, or speaks a phrase through the
// speech module, then ends the program with the application object destroyed
// first ("after") or still alive ("before"). Prints "playing" once the
// back-end plays the sound, "speaking" once the phrase was asked for. Exits 0
// unless something aborts, or 4 when the speech module's thread outlives the
// application object ("after") or the program's end ("before").
//
//   backend_exit_order after|before sound WAV
//   backend_exit_order after|before phrase MS   (the event loop runs MS first)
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

// Whether the speech module's thread is still there, given a moment to
// leave the task list once joined.
bool speechThreadRuns() {
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (!aThreadIsNamed("pelloria-speech")) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Runs last at the program's end, after the modules' own ends.
void checkSpeechStoppedAtExit() {
  if (!speechThreadRuns()) return;
  std::printf("the speech thread outlived the program's end\n");
  std::fflush(stdout);
  std::_Exit(4);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const bool appFirst = QByteArray(argv[1]) == "after";
  const bool phrase = QByteArray(argv[2]) == "phrase";
  std::atexit(checkSpeechStoppedAtExit);
  {
    QApplication app(argc, argv);
    if (phrase) {
      speakOne();
      QTimer::singleShot(QByteArray(argv[3]).toInt(), &app, &QCoreApplication::quit);
      QApplication::exec();
    } else if (!playOne(QString::fromLocal8Bit(argv[3]))) {
      return 3;
    }
    if (!appFirst) std::exit(0);
  }
  if (speechThreadRuns()) {
    std::printf("the speech thread outlived the application object\n");
    return 4;
  }
  return 0;
}
