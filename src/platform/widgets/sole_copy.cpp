// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/sole_copy.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/application.h"

namespace platform {

namespace {

// A request is one line: "show", then the launcher's startup id and its
// activation token in hex, "-" for none. The answer is one line too.
constexpr QByteArrayView kShow = "show";
constexpr QByteArrayView kShown = "shown\n";
// A peer that sends more without ending its line is cut off.
constexpr qsizetype kLongestRequest = 4096;
// How often a start looks again for a copy that is not listening yet.
constexpr int kRetryMs = 50;

QByteArray field(const QByteArray& value) {
  return value.isEmpty() ? QByteArray("-") : value.toHex();
}

// A token is printable text; anything else is dropped, never handed to the
// window system or the environment.
QByteArray tokenFrom(const QByteArray& word) {
  if (word == "-") return {};
  const QByteArray value = QByteArray::fromHex(word);
  const bool printable =
      std::all_of(value.begin(), value.end(), [](char c) { return c >= ' ' && c < 0x7f; });
  return printable ? value : QByteArray();
}

std::optional<ActivationToken> parseRequest(const QByteArray& line) {
  const QList<QByteArray> words = line.split(' ');
  if (words.size() != 3 || words[0] != kShow) return std::nullopt;
  return ActivationToken{tokenFrom(words[1]), tokenFrom(words[2])};
}

// The same file reached by another path (a link to the folder) gives the
// same name.
QString canonicalPath(const QString& file) {
  const QFileInfo info(file);
  const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
  return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

// A folder that is the user's and closed to everybody else, and no link.
bool isPrivateFolder(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// The session's runtime folder when it is the user's alone; else a folder of
// the user's own in the temporary folder, which all users share and where
// another user could make the name first: it is used only once it is seen
// to be the user's alone. None when neither is.
QString socketFolder(const QString& program) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && isPrivateFolder(runtime)) return runtime;
  const QString own =
      QDir(QDir::tempPath()).filePath(QStringLiteral("%1-%2").arg(program).arg(::geteuid()));
  ::mkdir(QFile::encodeName(own).constData(), 0700);
  return isPrivateFolder(own) ? own : QString();
}

QString socketPath(const QString& program, const QString& file) {
  const QString folder = socketFolder(program);
  if (folder.isEmpty()) return {};
  const QByteArray digest =
      QCryptographicHash::hash(canonicalPath(file).toUtf8(), QCryptographicHash::Sha256).toHex();
  return QDir(folder).filePath(
      QStringLiteral("%1-%2").arg(program, QString::fromLatin1(digest.left(24))));
}

std::optional<sockaddr_un> addressOf(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  if (name.isEmpty() || std::size_t(name.size()) >= sizeof address.sun_path) return std::nullopt;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
  return address;
}

// Waits for `events` on `fd` until the deadline; false when it passed first.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, int(std::max<qint64>(0, deadline.remainingTime())));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

// Sends the request on a connected socket and reads the answer.
bool exchange(int fd, const QByteArray& request, const QDeadlineTimer& deadline) {
  for (qsizetype sent = 0; sent < request.size();) {
    const ssize_t count =
        ::send(fd, request.constData() + sent, std::size_t(request.size() - sent), MSG_NOSIGNAL);
    if (count > 0) {
      sent += count;
    } else if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!waitFor(fd, POLLOUT, deadline)) return false;
    } else {
      return false;
    }
  }
  QByteArray answer;
  while (!answer.contains('\n') && answer.size() <= kLongestRequest) {
    char bytes[64];
    const ssize_t count = ::recv(fd, bytes, sizeof bytes, 0);
    if (count > 0) {
      answer.append(bytes, count);
    } else if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!waitFor(fd, POLLIN, deadline)) return false;
    } else {
      return false;
    }
  }
  return answer == kShown;
}

// One later start's connection, closed with the object.
class Peer final : public QObject {
 public:
  Peer(int socket, QObject* parent)
      : QObject(parent), fd(socket), notifier(socket, QSocketNotifier::Read) {}
  ~Peer() override {
    notifier.setEnabled(false);
    ::close(fd);
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  void drop() {
    notifier.setEnabled(false);
    deleteLater();
  }

  const int fd;
  QSocketNotifier notifier;
  QByteArray received;
};

}  // namespace

SoleCopy::SoleCopy(const QString& file, const QString& lockFile, const QString& program,
                   QObject* parent)
    : QObject(parent), lockPath_(lockFile) {
  // A new account may have no folder yet; the socket's name follows the
  // folder's real path, which needs it to exist.
  QDir().mkpath(QFileInfo(lockFile).absolutePath());
  socketPath_ = socketPath(program, file);
}

SoleCopy::~SoleCopy() {
  if (listenFd_ >= 0) {
    // Only the socket this copy made: where no lock could be made, a copy
    // started later may have made the name anew.
    struct stat present {};
    const QByteArray path = QFile::encodeName(socketPath_);
    if (::lstat(path.constData(), &present) == 0 && present.st_dev == socketDevice_ &&
        present.st_ino == socketInode_) {
      ::unlink(path.constData());
    }
    delete listening_;
    ::close(listenFd_);
  }
  // Removed while it is still locked: a start that opened it meanwhile sees
  // that it is gone once it has the lock, and opens the new one.
  if (lockFd_ >= 0) {
    ::unlink(QFile::encodeName(lockPath_).constData());
    ::close(lockFd_);
  }
}

SoleCopy::Claim SoleCopy::claim(const ActivationToken& token) {
  switch (lock()) {
    case Lock::Held:
      listen();
      return Claim::Ours;
    case Lock::Busy:
      // A copy that is alive holds the file: this one must not run beside
      // it, whether it answers or not.
      return askToShow(token, true) == Answer::Shown ? Claim::Shown : Claim::NoAnswer;
    case Lock::Impossible:
      break;
  }
  // No lock can be made there. A copy that listens has the file all the
  // same; otherwise this one runs, and answers the starts that follow.
  switch (askToShow(token, false)) {
    case Answer::Shown:
      return Claim::Shown;
    case Answer::Silent:
      return Claim::NoAnswer;
    case Answer::Nobody:
      break;
  }
  listen();
  return Claim::Ours;
}

SoleCopy::Lock SoleCopy::lock() {
  const QByteArray path = QFile::encodeName(lockPath_);
  // A few rounds at most: each one that fails saw a copy end meanwhile.
  for (int round = 0; round < 8; ++round) {
    // Non-blocking, so that a named pipe in the lock's place does not hold
    // the start up; it is no file and takes no lock.
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    // A lock file already there in a folder the game may not write can
    // still be locked.
    if (fd < 0) fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return Lock::Impossible;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      return Lock::Impossible;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      return error == EWOULDBLOCK ? Lock::Busy : Lock::Impossible;
    }
    // A copy that ended removed the file it had locked before this one got
    // the lock: a lock on a file that is gone keeps nobody out.
    struct stat present {};
    if (::stat(path.constData(), &present) == 0 && present.st_dev == opened.st_dev &&
        present.st_ino == opened.st_ino) {
      lockFd_ = fd;
      // Only for the message of a start that gets no answer.
      const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
      if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.constData(), pid.size(), 0);
      }
      return Lock::Held;
    }
    ::close(fd);
  }
  return Lock::Impossible;
}

qint64 SoleCopy::holder() const {
  QFile file(lockPath_);
  if (!QFileInfo(lockPath_).isFile() || !file.open(QIODevice::ReadOnly)) return 0;
  bool ok = false;
  const qint64 pid = file.readLine(32).trimmed().toLongLong(&ok);
  return ok ? pid : 0;
}

SoleCopy::Answer SoleCopy::askToShow(const ActivationToken& token, bool keepTrying) {
  const auto address = socketPath_.isEmpty() ? std::nullopt : addressOf(socketPath_);
  if (!address) return Answer::Nobody;
  const QByteArray request =
      kShow.toByteArray() + ' ' + field(token.startupId) + ' ' + field(token.xdgToken) + '\n';
  const QDeadlineTimer deadline(kAnswerWaitMs);
  bool reached = false;
  for (;;) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return reached ? Answer::Silent : Answer::Nobody;
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    reached = reached || connected;
    const bool answered = connected && exchange(fd, request, deadline);
    ::close(fd);
    if (answered) return Answer::Shown;
    if (!(keepTrying || connected) || deadline.hasExpired()) {
      return reached ? Answer::Silent : Answer::Nobody;
    }
    QThread::msleep(std::min<qint64>(kRetryMs, deadline.remainingTime()));
  }
}

void SoleCopy::listen() {
  const auto address = socketPath_.isEmpty() ? std::nullopt : addressOf(socketPath_);
  if (!address) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  // What is there was left by a copy that is gone: this one holds the lock,
  // or none answered.
  ::unlink(address->sun_path);
  struct stat bound {};
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
      ::listen(fd, 8) != 0 || ::lstat(address->sun_path, &bound) != 0) {
    // Without the socket the game still runs; later starts then find the
    // lock and a copy that does not answer.
    ::close(fd);
    return;
  }
  listenFd_ = fd;
  socketDevice_ = bound.st_dev;
  socketInode_ = bound.st_ino;
  listening_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(listening_, &QSocketNotifier::activated, this, &SoleCopy::hear);
}

void SoleCopy::hear() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    auto* peer = new Peer(fd, this);
    connect(&peer->notifier, &QSocketNotifier::activated, this, [this, peer] { read(*peer); });
  }
}

void SoleCopy::read(QObject& peerObject) {
  auto& peer = static_cast<Peer&>(peerObject);
  char bytes[512];
  const ssize_t count = ::recv(peer.fd, bytes, sizeof bytes, 0);
  if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (count <= 0) {
    peer.drop();
    return;
  }
  peer.received.append(bytes, count);
  const qsizetype end = peer.received.indexOf('\n');
  if (end < 0) {
    if (peer.received.size() > kLongestRequest) peer.drop();
    return;
  }
  peer.notifier.setEnabled(false);
  if (const std::optional<ActivationToken> token = parseRequest(peer.received.left(end))) {
    if (onShowRequest) atTheEdge([this, &token] { onShowRequest(*token); });
    // The start that asked ends once it has the answer.
    [[maybe_unused]] const ssize_t sent =
        ::send(peer.fd, kShown.data(), std::size_t(kShown.size()), MSG_NOSIGNAL);
  }
  peer.drop();
}

}  // namespace platform
