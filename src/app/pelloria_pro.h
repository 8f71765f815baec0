#pragma once

#include <QString>

#include "platform/application.h"

// The application object: there is one for the whole run, reached through
// App(). It owns the name of the preferences file and reads and writes that
// file from and into ZTMod::ps.
class PelloriaPro : public platform::Application {
  Q_OBJECT

 public:
  PelloriaPro(int& argc, char** argv);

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
  // Never throws.
  bool gettheprefs();

  // Writes ZTMod::ps to the preferences file, creating the folder when it
  // is missing. The file is replaced only once the whole image is written.
  // False, after a beep, when that could not be done; the previous file is
  // then left as it was. Never throws; never changes the record.
  bool savetheprefs();

  // The full path of the preferences file.
  QString prefsFilePath() const;
};

// The one application object. Throws platform::NilObjectException when the
// running application is not a PelloriaPro.
PelloriaPro* App();
