// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/pictures.h"

// The game's 54 pictures, one accessor each (namespace media), named after the picture
// and reading its own file from the resources folder. An accessor loads its
// picture on first use and keeps it for the run; while it holds none it looks
// again on every call: a missing file is looked for each time, a file that
// could not be decoded is decoded again once it has changed. It never raises:
// a picture not found is none (nullptr).
//
// The table gives each accessor's name and the exact file it reads (".jpg",
// ".png", or a bare name decoded by its content).
#define PELLORIA_PICTURE_CATALOGUE(X)           \
  X(zt1p82x82, "zt1p82x82.jpg")                 \
  X(qorlogo82x82, "qorlogo82x82.jpg")           \
  X(controlbackground, "controlbackground.jpg") \
  X(rainbowicon, "rainbowicon.jpg")             \
  X(MultiIndicatorPic, "MultiIndicatorPic.jpg") \
  X(speed1, "speed1.png")                       \
  X(speed2, "speed2.png")                       \
  X(speed3, "speed3.png")                       \
  X(speed4, "speed4.png")                       \
  X(d0, "d0")                                   \
  X(d1, "d1")                                   \
  X(d2, "d2")                                   \
  X(d3, "d3")                                   \
  X(d4, "d4")                                   \
  X(d5, "d5")                                   \
  X(d6, "d6")                                   \
  X(d7, "d7")                                   \
  X(d8, "d8")                                   \
  X(d9, "d9")                                   \
  X(DesignRandom, "DesignRandom.jpg")           \
  X(Design1, "Design1")                         \
  X(Design2, "Design2.jpg")                     \
  X(Design3, "Design3.jpg")                     \
  X(Design4, "Design4.jpg")                     \
  X(Design5, "Design5.jpg")                     \
  X(Design6, "Design6.jpg")                     \
  X(Design7, "Design7.jpg")                     \
  X(Design8, "Design8.jpg")                     \
  X(Design9, "Design9.jpg")                     \
  X(Design10, "Design10.jpg")                   \
  X(Design11, "Design11.jpg")                   \
  X(Design12, "Design12.jpg")                   \
  X(Design13, "Design13.jpg")                   \
  X(bonus1, "bonus1.png")                       \
  X(bonus2, "bonus2.png")                       \
  X(bonus3, "bonus3.png")                       \
  X(bonus4, "bonus4.png")                       \
  X(bonus5, "bonus5.png")                       \
  X(bonus6, "bonus6.png")                       \
  X(bonus7, "bonus7.png")                       \
  X(bonus8, "bonus8.png")                       \
  X(bonus9, "bonus9.png")                       \
  X(bonus10, "bonus10.png")                     \
  X(zt_point5, "zt_point5.png")                 \
  X(zt_point25, "zt_point25.png")               \
  X(zt_soundchanger, "zt_soundchanger.png")     \
  X(ztp1, "ztp1.png")                           \
  X(ztp2, "ztp2.png")                           \
  X(ztp4, "ztp4.png")                           \
  X(ZTHOFS, "ZTHOFS.jpg")                       \
  X(GoodOnes29, "GoodOnes29")                   \
  X(BadOnes29, "BadOnes29")                     \
  X(pref120, "pref120")                         \
  X(help120, "help120")

namespace media {

#define PELLORIA_DECLARE_PICTURE(name, file) platform::Picture name();
PELLORIA_PICTURE_CATALOGUE(PELLORIA_DECLARE_PICTURE)
#undef PELLORIA_DECLARE_PICTURE

}  // namespace media
