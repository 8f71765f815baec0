// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <sys/types.h>

#include <QObject>
#include <QString>
#include <functional>

#include "platform/activation.h"

class QSocketNotifier;

namespace platform {

// Keeps a file to one running copy of the program. The copy that claims it
// holds an advisory lock (flock) on a lock file beside it for as long as it
// runs. The kernel holds that lock for the open file and drops it when the
// process ends, however it ends and whatever its process number (a sandbox
// gives every start the same one), so nothing is guessed about a copy that
// is gone. It also listens on a local socket named after the file's real
// path, on which a later start asks it to show itself, handing on its
// launcher's activation token, and waits for its answer. The socket lies in
// a folder only the user may enter: $XDG_RUNTIME_DIR, or else a folder of
// the user's own in the temporary folder, made with mode 0700; a folder that
// is not the user's alone (another owner, access for others, a link) is not
// used, and the copy then runs without the socket.
class SoleCopy final : public QObject {
  Q_OBJECT

 public:
  // `file`: the file kept to one copy; `lockFile`: the lock's path;
  // `program`: the first part of the socket's name and of the private
  // folder's.
  SoleCopy(const QString& file, const QString& lockFile, const QString& program,
           QObject* parent = nullptr);
  // Removes the lock file and the socket while this copy still holds them.
  ~SoleCopy() override;

  enum class Claim {
    // This copy goes on, and from now on it hears later starts
    // (onShowRequest). It holds the lock; or no lock could be made there (a
    // read-only folder, something else in the lock's place) and no other
    // copy answered.
    Ours,
    // Another copy holds the file and has shown itself.
    Shown,
    // Another copy holds the file but did not answer within kAnswerWaitMs
    // (stopped, hung, or without a socket); holder() names its process.
    NoAnswer,
  };
  // Makes a missing folder for the lock; reads and writes nothing else of
  // the file's folder. `token` goes to the copy that holds the file.
  Claim claim(const ActivationToken& token = {});

  // The process number that the holder wrote into the lock file, as that
  // process sees it; 0 when it cannot be read.
  qint64 holder() const;

  // Run on the UI thread, through the last-chance route, when a later start
  // asks this copy to show itself, with that start's token; the start has
  // its answer once it returns.
  std::function<void(const ActivationToken&)> onShowRequest;

  // How long a start waits for the copy that holds the lock to answer: it
  // may have taken the lock a moment ago and not be listening yet.
  static constexpr int kAnswerWaitMs = 3000;

 private:
  enum class Lock { Held, Busy, Impossible };
  Lock lock();
  // Shown: a copy answered within kAnswerWaitMs. Silent: one took the
  // request but gave no answer in that time. Nobody: none could be reached.
  // `keepTrying`: a copy that cannot be reached yet may still come.
  enum class Answer { Shown, Silent, Nobody };
  Answer askToShow(const ActivationToken& token, bool keepTrying);
  void listen();
  void hear();
  // Reads what a later start sent, and answers a whole request.
  void read(QObject& peer);

  QString lockPath_;
  QString socketPath_;
  int lockFd_ = -1;
  int listenFd_ = -1;
  QSocketNotifier* listening_ = nullptr;
  // The socket's file as bound, so that only that one is removed at the end.
  dev_t socketDevice_ = 0;
  ino_t socketInode_ = 0;
};

}  // namespace platform
