// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The help window's twelve topics, one accessor each (namespace media), in the order of
// the topic list. The first call reads the accessor's own text file from the
// resources folder whole and keeps it; later calls return the kept text
// without reading again. A missing resources folder or a file that cannot be
// read gives the empty text; an accessor never raises.
#define PELLORIA_HELP_CATALOGUE(X)          \
  X(zth_programinfo, "zth_programinfo.txt") \
  X(zth_playthegame, "zth_playthegame.txt") \
  X(zth_preferences, "zth_preferences.txt") \
  X(zth_file, "zth_file.txt")               \
  X(zth_speed, "zth_speed.txt")             \
  X(zth_paddle, "zth_paddle.txt")           \
  X(zth_ball, "zth_ball.txt")               \
  X(zth_color, "zth_color.txt")             \
  X(zth_sound, "zth_sound.txt")             \
  X(zth_scoring, "zth_scoring.txt")         \
  X(zth_hidden, "zth_hidden.txt")           \
  X(zth_bugs, "zth_bugs.txt")

namespace media {

#define PELLORIA_DECLARE_HELP_TEXT(name, file) QString name();
PELLORIA_HELP_CATALOGUE(PELLORIA_DECLARE_HELP_TEXT)
#undef PELLORIA_DECLARE_HELP_TEXT

}  // namespace media
