// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <vector>

#include "platform/application.h"

// The application object: there is one for the whole run, reached through
// App(). It owns the name of the preferences file and reads and writes that
// file from and into ZTMod::ps.
class PelloriaPro : public platform::Application {
  Q_OBJECT

 public:
  // Records the version (the build's, app/version.h) and the application's name.
  PelloriaPro(int& argc, char** argv);

  // The application's open event: removes stray temporary files of earlier
  // saves, sets the record's defaults and loads the preferences file; when
  // that fails, writes the defaults. Then the main window, through
  // fetchMainWindowAndPostPrefs. When the save failed, its message shows
  // only then, over a window that has its place and its panes' values, and
  // a beep follows. Errors pass to the caller.
  void Event_Open();

  // What the main window's layer plugs in (this layer does not know the
  // window). Fetches the main window through its accessor, making and
  // opening it if need be, and applies the record to it.
  std::function<void()> fetchMainWindowAndPostPrefs;
  // Steps that stop a game in progress before the last-chance message shows,
  // such as switching its timer off. Each runs guarded: one that throws is
  // passed over.
  std::vector<std::function<void()>> haltSteps;

  // The last-chance handler for an error that no code caught. Handles one
  // error per run: any later one returns at once. Stops the game (haltSteps)
  // and shows the pointer, shows the message naming the error, then quits
  // with exit code 1. It saves nothing.
  void handleUnhandledException(std::exception_ptr error) override;

  // The message shown for an error of the given name.
  static QString unhandledMessage(const QString& errorName);
  // The name the last-chance message gives the error: the first entry of
  // the handler's table whose error class it belongs to, or "Unknown".
  static QString errorName(std::exception_ptr error);

  // Ends the run with the exit code once control is back in the event loop.
  virtual void quitWithCode(int exitCode);

  // Whether the last-chance handler has had an error in this run, which
  // then ends with exit code 1.
  bool handlingError() const { return handlingError_; }

  // The preferences file's name inside the user's preferences folder.
  QString theprefname = QStringLiteral("PelloriaPro2Prefs");

  // Sets ZTMod::ps to its defaults. Phrase slots 25..49 and the reserved
  // fields keep what they hold.
  void inittheprefs();

  // True when every field of ZTMod::ps is in its range. Otherwise sets the
  // defaults, beeps once and returns false.
  bool checktheprefs();

  // Loads the preferences file into ZTMod::ps and validates it. True: the
  // record holds the file's valid content; false: it holds the defaults.
  // A regular file that is there but cannot be read or fails the check is
  // moved to rejectedFilePath() first (setRejectedFileAside), with one beep
  // either way. Never throws.
  bool gettheprefs();

  // Writes ZTMod::ps to the preferences file, creating the folder when it
  // is missing. The file is replaced only once the whole image is written.
  // False when that could not be done, after one message box that names the
  // file and the system's reason (saveFailedMessage); the previous file is
  // then left as it was. Once the run is unattended, the message goes to
  // stderr instead of a box. Never throws; never changes the record.
  bool savetheprefs();

  // From now on nobody is there to answer a message box: the desktop is
  // ending the run (a logout, a service stop, Ctrl+C, a closed terminal). A
  // save that fails then writes its message on stderr, and the run is to
  // end with exit code 1 (unattendedSaveFailed).
  void runUnattended() { unattended_ = true; }
  // Whether a save failed once the run was unattended.
  bool unattendedSaveFailed() const { return unattendedSaveFailed_; }

  // savetheprefs without its message box: false when the file could not be
  // written, with the message in `failure`.
  bool writetheprefs(QString& failure);

  // The message of a failed save of the file at `path`.
  static QString saveFailedMessage(const QString& path, const QString& reason);

  // Where a preferences file that was rejected at start is kept, so that
  // the defaults do not overwrite the player's scores: theprefname +
  // ".rejected", beside it. It holds the last rejected file only.
  QString rejectedFilePath() const;
  // Moves the file at `path` to rejectedFilePath(), replacing an older one,
  // when it is a regular file (links followed); anything else stays. True
  // when there was such a file to reject, whether or not it could be moved.
  bool setRejectedFileAside(const QString& path);

  // What the names of the save's temporary files add to theprefname before
  // their six random letters and digits: "PelloriaPro2Prefs.~saving~Ab3xYz".
  static QString temporaryFileMark();

  // Removes the temporary files of saves that were killed before they could
  // replace the preferences file (named as temporaryFileMark() says), once
  // they are older than kStrayTemporaryFileAge seconds. Run at start. Any
  // other file is left alone.
  void removeStrayTemporaryFiles();
  static constexpr int kStrayTemporaryFileAge = 60;

  // The full path of the preferences file.
  QString prefsFilePath() const;

  // The lock file of the copy of the game that has the preferences file in
  // use, beside it: theprefname + ".~running~". It is no name the clean-up
  // of stray temporary files removes.
  QString runningCopyLockPath() const;

 protected:
  // Set by the last-chance handler for the rest of the run.
  bool handlingError_ = false;

 private:
  bool unattended_ = false;
  bool unattendedSaveFailed_ = false;
};

// The one application object. Throws platform::NilObjectException when the
// running application is not a PelloriaPro.
PelloriaPro* App();
