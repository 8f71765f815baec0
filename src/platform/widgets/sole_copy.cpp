// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "platform/sole_copy.h"

#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>
#include <cstdio>

#include "platform/application.h"

namespace platform {

namespace {

constexpr QByteArrayView kShowRequest = "show\n";
// A request is one short line; a peer that sends more is cut off.
constexpr qint64 kLongestRequest = 64;

// The same file reached by another path (a link to the folder) gives the
// same name.
QString canonicalPath(const QString& file) {
  const QFileInfo info(file);
  const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
  return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

// In the user's own runtime folder when there is one, else in the temporary
// folder, which all users share: the name carries the user's id.
QString socketPath(const QString& program, const QString& file) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QString folder =
      !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
  const QByteArray digest =
      QCryptographicHash::hash(canonicalPath(file).toUtf8(), QCryptographicHash::Sha256).toHex();
  return QDir(folder).filePath(QStringLiteral("%1-%2-%3")
                                   .arg(program)
                                   .arg(::getuid())
                                   .arg(QString::fromLatin1(digest.left(24))));
}

}  // namespace

SoleCopy::SoleCopy(const QString& file, const QString& lockFile, const QString& program,
                   QObject* parent)
    : QObject(parent), lock_(lockFile) {
  // The lock lasts as long as this copy runs: it goes stale only when its
  // process is gone, never by age.
  lock_.setStaleLockTime(0);
  // A new account may have no folder yet; the socket's name follows the
  // folder's real path, which needs it to exist.
  QDir().mkpath(QFileInfo(lockFile).absolutePath());
  serverName_ = socketPath(program, file);
}

SoleCopy::~SoleCopy() = default;

bool SoleCopy::claim() {
  if (lock_.tryLock(0)) {
    listen();
    return true;
  }
  qint64 pid = 0;
  QString host;
  QString app;
  if (lock_.error() == QLockFile::LockFailedError && lock_.getLockInfo(&pid, &host, &app)) {
    // A copy that is alive holds the file: this one must not run beside it,
    // whether it answers or not.
    if (!askToShow(kAnswerWaitMs)) {
      std::fprintf(stderr, "Another copy (process %lld on %s) keeps the preferences in use: %s\n",
                   static_cast<long long>(pid), qPrintable(host), qPrintable(lock_.fileName()));
    }
    return false;
  }
  // No lock can be made there. A copy that answers has the file all the
  // same; otherwise this one runs, and answers the starts that follow.
  if (askToShow(0)) return false;
  listen();
  return true;
}

bool SoleCopy::askToShow(int waitMs) {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (socket.waitForConnected(250)) {
      socket.write(kShowRequest.data(), kShowRequest.size());
      socket.flush();
      socket.disconnectFromServer();
      if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
      return true;
    }
    if (waited.elapsed() >= waitMs) return false;
    QThread::msleep(50);
  }
}

void SoleCopy::listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &SoleCopy::hear);
  // What is there was left by a copy that is gone: this one holds the lock,
  // or none answered.
  QLocalServer::removeServer(serverName_);
  // Without the socket the game still runs; later starts then find the lock
  // and end without bringing this copy up.
  server_->listen(serverName_);
}

void SoleCopy::hear() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      while (socket->canReadLine()) {
        if (socket->readLine() == kShowRequest.toByteArray() && onShowRequest) {
          atTheEdge(onShowRequest);
        }
      }
      if (socket->bytesAvailable() > kLongestRequest) socket->abort();
    });
  }
}

void bringToFront(QWidget& window) {
  // A maximised window stays maximised.
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != &window) {
    modal->raise();
    modal->activateWindow();
  }
}

}  // namespace platform
