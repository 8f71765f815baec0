// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

class QWidget;

namespace platform {

// What a launcher hands the program it starts so that a window manager that
// guards the focus lets the program's window come to the front: the startup
// notification's id on X11 (DESKTOP_STARTUP_ID, whose "_TIME" part is the
// moment of the click), the activation token on Wayland
// (XDG_ACTIVATION_TOKEN). Either may be empty.
struct ActivationToken {
  QByteArray startupId;
  QByteArray xdgToken;

  bool isEmpty() const { return startupId.isEmpty() && xdgToken.isEmpty(); }
  bool operator==(const ActivationToken&) const = default;
};

// The token this process was started with, as the environment held it
// before the toolkit started: Qt's X11 platform takes DESKTOP_STARTUP_ID out
// of the environment when it connects.
ActivationToken launcherToken();
// Called by platform::Application before it starts the toolkit.
void keepLauncherToken();

// Brings a top-level window to the front: shown, restored when it is
// minimised (a maximised window stays maximised), raised and activated; a
// modal window open over it comes up above it and is the one activated. A
// token of the start that asked for it goes with the activation: on Wayland
// Qt hands XDG_ACTIVATION_TOKEN to the compositor when it activates a
// window, so it is in the environment for that moment only; on X11 the
// window gets the id as its _NET_STARTUP_ID, on which the window manager
// activates it with the click's time, and the launch's busy pointer is
// told to end ("remove").
void bringToFront(QWidget& window, const ActivationToken& token = {});

}  // namespace platform
