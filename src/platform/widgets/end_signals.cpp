// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/end_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QSocketNotifier>
#include <cerrno>

#include "platform/application.h"

namespace platform {

namespace {

// The end the handler writes to; -1 while no object watches.
volatile sig_atomic_t writeEnd = -1;
// Whether a signal has come since the object was made.
volatile sig_atomic_t firstArrived = 0;

void onSignalArrived(int signal) {
  // Only what is safe in a signal handler.
  const int saved = errno;
  if (firstArrived) {
    // The first one's close is under way and something holds it up (a hung
    // save, a stopped file system): this one ends the process at once, as
    // the signal does by default. It is blocked while its handler runs and
    // is taken the moment the handler returns.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    errno = saved;
    return;
  }
  firstArrived = 1;
  // One byte into the pair, which never blocks.
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
  errno = saved;
}

}  // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
  Q_ASSERT(writeEnd == -1);
  firstArrived = 0;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends_) != 0) return;
  writeEnd = ends_[0];
  notifier_ = new QSocketNotifier(ends_[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::deliver);

  struct sigaction action {};
  action.sa_handler = onSignalArrived;
  sigemptyset(&action.sa_mask);
  // Calls the signal interrupts in any thread go on by themselves.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    struct sigaction before {};
    if (::sigaction(kSignals[i], nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    caught_[i] = ::sigaction(kSignals[i], &action, &previous_[i]) == 0;
  }
}

EndSignals::~EndSignals() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (caught_[i]) ::sigaction(kSignals[i], &previous_[i], nullptr);
  }
  writeEnd = -1;
  for (int end : ends_) {
    if (end >= 0) ::close(end);
  }
}

void EndSignals::deliver() {
  // Read to the end first: a handler may open a box whose event loop comes
  // back here.
  QByteArray arrived;
  char bytes[16];
  for (ssize_t count; (count = ::read(ends_[1], bytes, sizeof bytes)) > 0;)
    arrived.append(bytes, count);
  for (const char signal : arrived) {
    if (onSignal) atTheEdge([this, signal] { onSignal(signal); });
  }
}

}  // namespace platform
