// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QWidget;

namespace platform {

// Keeps a file to one running copy of the program. The copy that claims it
// holds a lock file beside it (a QLockFile: a lock whose process is gone, a
// copy that crashed or was killed, is taken over at once) and listens on a
// local socket named after the file's path, on which a later start asks it
// to show itself. The socket lies in $XDG_RUNTIME_DIR when that is set, else
// in the temporary folder, and only the user may connect to it.
class SoleCopy final : public QObject {
  Q_OBJECT

 public:
  // `file`: the file kept to one copy; `lockFile`: the lock's path;
  // `program`: the first part of the socket's name.
  SoleCopy(const QString& file, const QString& lockFile, const QString& program,
           QObject* parent = nullptr);
  ~SoleCopy() override;

  // True: this copy goes on, and from now on it hears later starts
  // (onShowRequest). It holds the lock; or no lock could be made there (a
  // read-only folder, something else in the lock's place) and no other copy
  // answered. False: another copy holds the file; it has been asked to show
  // itself. Makes a missing folder for the lock; reads and writes nothing else.
  bool claim();

  // Run on the UI thread, through the last-chance route, when a later start
  // asks this copy to show itself.
  std::function<void()> onShowRequest;

  // How long a start waits for a copy that holds the lock to answer: it may
  // have taken the lock a moment ago and not be listening yet.
  static constexpr int kAnswerWaitMs = 3000;

 private:
  bool askToShow(int waitMs);
  void listen();
  void hear();

  QString serverName_;
  QLockFile lock_;
  QLocalServer* server_ = nullptr;
};

// Brings a top-level window to the front: shown, restored when it is
// minimised, raised and activated; a modal window open over it comes up
// above it.
void bringToFront(QWidget& window);

}  // namespace platform
