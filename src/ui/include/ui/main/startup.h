#pragma once

class PelloriaPro;

namespace ui {

// Gives the application object what it needs of the main window: the step of
// its open event that fetches the window and applies the record to it, and
// the steps that stop a game before the last-chance message.
void installMainWindowHooks(PelloriaPro& app);

// The program's start, run from the event loop's first pass: the main window
// as the application's default window, then the application's open event,
// which reaches that same window. Errors pass to the caller.
void startPelloriaPro(PelloriaPro& app);

}  // namespace ui
