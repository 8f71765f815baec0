#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/canvas.h"
#include "platform/graphics.h"
#include "ui/dialogs/dialog_window.h"

// The about window: the program's name and version between two logos, and a
// "Thank You" button that closes it. It reads and writes nothing of the game.
class AboutWindow : public dialogs::DialogWindow {
  Q_OBJECT

 public:
  // The open about window, or else a new one; shows nothing.
  static AboutWindow& instance();
  // The open about window, or nullptr; builds nothing.
  static AboutWindow* openInstance();

  void Layout();
  void CreateControls();
  void CreateControls0();

  platform::Canvas* Canvas1() const;
  platform::Canvas* Canvas2() const;
  QPushButton* PushButton1() const;
  QLabel* StaticText1() const;
  QLabel* StaticText2() const;

  // Each logo at its own size from the canvas's top-left corner: a larger
  // one is cut at the canvas's edges, never scaled.
  void Canvas1_Paint(platform::Canvas& c, platform::Graphics& g);
  void Canvas2_Paint(platform::Canvas& c, platform::Graphics& g);
  void PushButton1_Action(QPushButton& button);

 private:
  friend class dialogs::SingleInstance<AboutWindow>;
  AboutWindow();
};
