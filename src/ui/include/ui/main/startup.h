// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

class PelloriaPro;

namespace ui {

// Gives the application object what it needs of the main window: the step of
// its open event that fetches the window and applies the record to it, and
// the steps that stop a game before the last-chance message.
void installMainWindowHooks(PelloriaPro& app);

// The program's start, run from the event loop's first pass: the name and
// icon the desktop knows the program by, the main window as the
// application's default window, then the application's open event, which
// reaches that same window. Errors pass to the caller.
void startPelloriaPro(PelloriaPro& app);

// What main() does before it runs the event loop: arranges startPelloriaPro
// for the loop's first pass, with its errors handed to the last-chance
// handler there, as any other handler's are.
void scheduleStartup(PelloriaPro& app);

// Ends the run as Quit does, for the desktop's end signals: closes the main
// window, whose close stores its place, saves the record and quits with 0.
// Nobody answers a box from then on: when that save fails, its message goes
// to stderr and the run ends with 1 instead. Before the window exists, quits
// with 0 and the start-up scheduled does not run: nothing was read, so
// nothing is written. While the last-chance handler has the run, quits with
// its code 1 and saves nothing.
void endAsQuitDoes(PelloriaPro& app);

// The whole run, as main() gives it: the end signals brought into the event
// loop (endAsQuitDoes), the preferences file claimed for this copy, the
// start-up scheduled and the event loop run. Returns the exit code. When
// another copy has the same preferences file, this start reads and writes
// nothing: that copy is asked to show itself, with the token this start's
// launcher gave, and the start ends with 0; a copy that does not answer
// within a few seconds makes the start say so, in a message box and on
// stderr, with that copy's process number, and end with 1.
int runPelloriaPro(PelloriaPro& app);

}  // namespace ui
