/*
 * Window1's menu command handlers, one per item: ball and paddle sizes, speeds, new games with
 * one, two or four paddles, sound, colour, phrases, high scores, window position, preferences,
 * help, about and web links. Each returns true and changes no state, and AddMenuHandlers ignores
 * the window it is given.
 */
#include "ui/main/window1.h"

// Not built yet: empty bodies.

void Window1::AddMenuHandlers(Window1*) {}

// The four ball sizes, tiny through huge, answer alike: true, with the ball left as it is.
bool Window1::BallTiny_Action() {
  return true;
}
bool Window1::BallSmall_Action() {
  return true;
}
bool Window1::BallLarge_Action() {
  return true;
}
bool Window1::BallHuge_Action() {
  return true;
}
bool Window1::PaddleHuge_Action() {
  return true;
}
bool Window1::PaddleLarge_Action() {
  return true;
}
bool Window1::PaddleSmall_Action() {
  return true;
}
bool Window1::PaddleTiny_Action() {
  return true;
}
// The four speeds, slower through faster, likewise return true and leave the speed unchanged.
bool Window1::SpeedSlower_Action() {
  return true;
}
bool Window1::SpeedSlow_Action() {
  return true;
}
bool Window1::SpeedFast_Action() {
  return true;
}
bool Window1::SpeedFaster_Action() {
  return true;
}
bool Window1::FileVisitAuthorsWebSite_Action() {
  return true;
}
bool Window1::AboutItem_Action() {
  return true;
}
bool Window1::AboutMenuItem_Action() {
  return true;
}
bool Window1::HelpPelloriaProHelp_Action() {
  return true;
}
bool Window1::EditPreferences_Action() {
  return true;
}
bool Window1::SoundSoundOffOn_Action() {
  return true;
}
bool Window1::ColorEditColor_Action() {
  return true;
}
bool Window1::FileNew1PaddleGame_Action() {
  return true;
}
bool Window1::FileNew2PaddleGame_Action() {
  return true;
}
bool Window1::FileNew4PaddleGame_Action() {
  return true;
}
bool Window1::SoundEditWinningPhrases_Action() {
  return true;
}
bool Window1::SoundEditLosingPhrases_Action() {
  return true;
}
bool Window1::FileDisplayHighScores_Action() {
  return true;
}
bool Window1::FileResetWindowPosition_Action() {
  return true;
}
bool Window1::FileVisitAmazon_Action() {
  return true;
}
