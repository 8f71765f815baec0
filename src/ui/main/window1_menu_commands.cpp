// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QRect>
#include <QUrl>
#include <array>

#include "app/prefs_rules.h"
#include "app/zt_mod.h"
#include "game/setting_changes.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/color_window.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/high_score_window.h"
#include "ui/dialogs/phrase_editor.h"
#include "ui/dialogs/pref_window.h"
#include "ui/main/window1.h"
#include "web_address.h"

namespace {

// The maker's web site, as the build was configured (PELLORIA_HOMEPAGE). The
// addresses are fixed: nothing the player types goes into them.
const QString kMakerHost = QStringLiteral(PELLORIA_HOMEPAGE);

using Command = bool (Window1::*)();

// Pairs a menu item's object name with the member command it runs; AddMenuHandlers finds each item
// by this name, so a name that matches no item in the menu bar leaves its command unbound.
struct Binding {
  const char* item;
  Command command;
};

// The menu items the window handles, each bound to the command of its name.
const std::array<Binding, 27> kBindings{{
    {"BallTiny", &Window1::BallTiny_Action},
    {"BallSmall", &Window1::BallSmall_Action},
    {"BallLarge", &Window1::BallLarge_Action},
    {"BallHuge", &Window1::BallHuge_Action},
    {"PaddleHuge", &Window1::PaddleHuge_Action},
    {"PaddleLarge", &Window1::PaddleLarge_Action},
    {"PaddleSmall", &Window1::PaddleSmall_Action},
    {"PaddleTiny", &Window1::PaddleTiny_Action},
    {"SpeedSlower", &Window1::SpeedSlower_Action},
    {"SpeedSlow", &Window1::SpeedSlow_Action},
    {"SpeedFast", &Window1::SpeedFast_Action},
    {"SpeedFaster", &Window1::SpeedFaster_Action},
    {"FileVisitAuthorsWebSite", &Window1::FileVisitAuthorsWebSite_Action},
    {"AboutItem", &Window1::AboutItem_Action},
    {"AboutMenuItem", &Window1::AboutMenuItem_Action},
    {"HelpPelloriaProHelp", &Window1::HelpPelloriaProHelp_Action},
    {"EditPreferences", &Window1::EditPreferences_Action},
    {"SoundSoundOffOn", &Window1::SoundSoundOffOn_Action},
    {"ColorEditColor", &Window1::ColorEditColor_Action},
    {"FileNew1PaddleGame", &Window1::FileNew1PaddleGame_Action},
    {"FileNew2PaddleGame", &Window1::FileNew2PaddleGame_Action},
    {"FileNew4PaddleGame", &Window1::FileNew4PaddleGame_Action},
    {"SoundEditWinningPhrases", &Window1::SoundEditWinningPhrases_Action},
    {"SoundEditLosingPhrases", &Window1::SoundEditLosingPhrases_Action},
    {"FileDisplayHighScores", &Window1::FileDisplayHighScores_Action},
    {"FileResetWindowPosition", &Window1::FileResetWindowPosition_Action},
    {"FileVisitAmazon", &Window1::FileVisitAmazon_Action},
}};

using Chooser = void (Window1::*)(std::int64_t, bool);

// A size or speed command: the game library notes a changed setting; the
// chooser runs in every case.
bool chooseSetting(Window1& window, game::Setting setting, std::int64_t value, Chooser chooser) {
  game::noteSettingChoice(window, ZTMod::ps, setting, value);
  (window.*chooser)(value, true);
  // The lambda that AddMenuHandlers connects throws this result away; each command in this file
  // returns true.
  return true;
}

// Only the callers' counts 1, 2 and 4 are shown; with any of them exactly one new-game item ends
// up checked.
bool startNewGame(Window1& window, std::int64_t paddles) {
  window.FileNew1PaddleGame()->setChecked(paddles == 1);
  window.FileNew2PaddleGame()->setChecked(paddles == 2);
  window.FileNew4PaddleGame()->setChecked(paddles == 4);
  // The check marks are set before donewgame runs, so they already show the new game kind while it
  // starts.
  window.donewgame(paddles);
  return true;
}

// Nothing about the outcome of opening the page is checked; the command reports true either way.
bool openAddress(const QString& address) {
  platform::browser().open(QUrl(address));
  return true;
}

}  // namespace

// Throws before anything is connected when target is null. Each lambda captures target and the
// member pointer by value, so kBindings is only read while the connections are made.
void Window1::AddMenuHandlers(Window1* target) {
  if (!target) throw platform::NilObjectException("no window to bind the menu commands to");
  for (const Binding& binding : kBindings) {
    // The Latin-1 item name is looked up through menuItem; the command runs on target, not
    // necessarily on this window.
    platform::connectHandler(menuItem(QString::fromLatin1(binding.item)), &QAction::triggered,
                             target, [target, command = binding.command] { (target->*command)(); });
  }
}

// ---- Sizes and speed -------------------------------------------------------

bool Window1::BallTiny_Action() {
  // Ball sizes run from 1 for tiny to 4 for huge.
  return chooseSetting(*this, game::Setting::Ball, 1, &Window1::ChooseBallSize);
}
bool Window1::BallSmall_Action() {
  return chooseSetting(*this, game::Setting::Ball, 2, &Window1::ChooseBallSize);
}
bool Window1::BallLarge_Action() {
  return chooseSetting(*this, game::Setting::Ball, 3, &Window1::ChooseBallSize);
}
bool Window1::BallHuge_Action() {
  return chooseSetting(*this, game::Setting::Ball, 4, &Window1::ChooseBallSize);
}
bool Window1::PaddleHuge_Action() {
  // Paddle sizes use the same numbering as the ball, 4 for huge down to 1 for tiny, though these
  // commands are listed from the largest down.
  return chooseSetting(*this, game::Setting::Paddle, 4, &Window1::ChoosePaddleSize);
}
bool Window1::PaddleLarge_Action() {
  return chooseSetting(*this, game::Setting::Paddle, 3, &Window1::ChoosePaddleSize);
}
bool Window1::PaddleSmall_Action() {
  return chooseSetting(*this, game::Setting::Paddle, 2, &Window1::ChoosePaddleSize);
}
bool Window1::PaddleTiny_Action() {
  return chooseSetting(*this, game::Setting::Paddle, 1, &Window1::ChoosePaddleSize);
}
bool Window1::SpeedSlower_Action() {
  // Speeds run from 1 for slower to 4 for faster.
  return chooseSetting(*this, game::Setting::Speed, 1, &Window1::ChooseSpeed);
}
bool Window1::SpeedSlow_Action() {
  return chooseSetting(*this, game::Setting::Speed, 2, &Window1::ChooseSpeed);
}
bool Window1::SpeedFast_Action() {
  return chooseSetting(*this, game::Setting::Speed, 3, &Window1::ChooseSpeed);
}
bool Window1::SpeedFaster_Action() {
  return chooseSetting(*this, game::Setting::Speed, 4, &Window1::ChooseSpeed);
}

// ---- New games and sound ---------------------------------------------------

bool Window1::FileNew1PaddleGame_Action() {
  return startNewGame(*this, 1);
}
bool Window1::FileNew2PaddleGame_Action() {
  return startNewGame(*this, 2);
}
bool Window1::FileNew4PaddleGame_Action() {
  return startNewGame(*this, 4);
}

bool Window1::SoundSoundOffOn_Action() {
  // The value flips only when it is exactly 0 or 1; any other stored value leaves both the record
  // and the check mark unchanged.
  if (ZTMod::ps.soundon == 1) {
    ZTMod::ps.soundon = 0;
    SoundSoundOffOn()->setChecked(false);
  } else if (ZTMod::ps.soundon == 0) {
    ZTMod::ps.soundon = 1;
    SoundSoundOffOn()->setChecked(true);
  }
  return true;
}

// ---- Secondary windows -----------------------------------------------------

bool Window1::AboutItem_Action() {
  // Both about commands open the same modeless window.
  dialogs::showModeless(AboutWindow::instance());
  return true;
}
bool Window1::AboutMenuItem_Action() {
  dialogs::showModeless(AboutWindow::instance());
  return true;
}
bool Window1::HelpPelloriaProHelp_Action() {
  dialogs::showModeless(HelpWindow::instance());
  return true;
}
bool Window1::EditPreferences_Action() {
  // Preferences, colours and both phrase editors are shown modally, so the game window waits until
  // they close.
  dialogs::showModally(PrefWindow::instance());
  return true;
}
bool Window1::ColorEditColor_Action() {
  dialogs::showModally(ColorWindow::instance());
  return true;
}
bool Window1::SoundEditWinningPhrases_Action() {
  dialogs::showModally(GoodOnesWindow::instance());
  return true;
}
bool Window1::SoundEditLosingPhrases_Action() {
  dialogs::showModally(BadOnesWindow::instance());
  return true;
}
bool Window1::FileDisplayHighScores_Action() {
  // The high-score window opens through its own ShowModal rather than dialogs::showModally.
  HighScoreWindow::instance().ShowModal();
  return true;
}

// ---- The window itself and the web -----------------------------------------

bool Window1::FileResetWindowPosition_Action() {
  // The record's default bounds, within the screen's free area; the record
  // itself learns them at close.
  Window1& window = Window1::instance();
  // The bounds are applied to Window1::instance(), not to the object the command ran on.
  window.placeOnScreen(QRect(ZTMod::kDefaultWindowLeft, ZTMod::kDefaultWindowTop,
                             ZTMod::kDefaultWindowWidth, ZTMod::kDefaultWindowHeight));
  return true;
}

bool Window1::FileVisitAuthorsWebSite_Action() {
  return openAddress(kMakerHost);
}
bool Window1::FileVisitAmazon_Action() {
  // Same host as the maker's site, with a fixed path added to it.
  return openAddress(kMakerHost + QStringLiteral("/amazon"));
}
