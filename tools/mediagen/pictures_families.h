// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

// The picture families of the game, each drawn by code at its final size.

#include <QImage>
#include <QString>
#include <vector>

namespace mediagen::art {

// Control panel (pictures_panel.cpp).
QImage controlBackground();    // 358 x 105, fills the panel behind its panes
QImage rainbowIcon();          // 23 x 30, random-colour switch
QImage multiColourIcon();      // 23 x 30, single/multi-coloured bricks switch
QImage speedFace(int speed);   // 30 x 18, speed 1..4, shown stretched to 32 x 32
QImage scoreDigit(int digit);  // 22 x 20, one drum of the score counter

// Brick designs (pictures_designs.cpp).
QImage designPicture(int design);  // 67 x 30, design 1..13, 0 for the random design

// Special bricks (pictures_bricks.cpp).
QImage bonusPicture(int multiplier);  // 50 x 69, multiplier 1..10
QImage pointsFace(int points);        // 38 x 18, the 5- and 25-point bricks
QImage soundChangerFace();            // 38 x 18

// Logos and dialog icons (pictures_icons.cpp).
QImage gameLogo();                 // 82 x 82
QImage makerLogo();                // 82 x 82
QImage gameKindIcon(int paddles);  // 32 x 32, 1, 2 or 4 paddles around a field
QImage hallOfFameBanner();         // 408 x 29
QImage phraseIcon(bool winning);   // 29 x 29
QImage preferencesIcon();          // 120 x 120
QImage helpIcon();                 // 120 x 120
// The program's icon for the desktop, `size` pixels square.
QImage applicationIcon(int size);

// One picture of the catalogue with the file name it is written under.
struct NamedPicture {
  QString fileName;
  QImage image;
};

// A review sheet (pictures_contact.cpp): every picture at double size with
// its name, then the pictures as the game shows them.
QImage contactSheet(const std::vector<NamedPicture>& pictures);

}  // namespace mediagen::art
