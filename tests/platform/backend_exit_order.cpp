// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

// Plays a sound through the sound module, then ends the program with the
// application object destroyed first ("after") or still alive ("before").
// Prints "playing" once the back-end plays; exits 0 unless something aborts.
//
//   backend_exit_order after|before WAV
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/module_audio.h"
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const bool appFirst = QByteArray(argv[1]) == "after";
  {
    QApplication app(argc, argv);
    if (!playOne(QString::fromLocal8Bit(argv[2]))) return 3;
    if (!appFirst) std::exit(0);
  }
  return 0;
}
