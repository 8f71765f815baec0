// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <functional>

// Modal windows in tests. Every modal window a test opens must be answered
// by a script: a ModalDriver, or the test's own code inside a ScriptedModals
// stretch. A modal window that opens with no script to answer it fails the
// running test at once and is closed, so that no test waits for a player who
// never comes.
namespace pelloria::test {

// How many scripts that answer modal windows are alive now.
inline int& modalScriptsAlive() {
  static int alive = 0;
  return alive;
}

// Marks a stretch of a test whose own code answers the modal windows that
// open in it (a timer of its own, say).
class ScriptedModals {
 public:
  ScriptedModals() { ++modalScriptsAlive(); }
  ~ScriptedModals() { --modalScriptsAlive(); }
  ScriptedModals(const ScriptedModals&) = delete;
  ScriptedModals& operator=(const ScriptedModals&) = delete;
};

// Class, title and, for a message box, text of a modal window.
inline QString describeModal(const QWidget* modal) {
  QString text =
      QStringLiteral("%1 \"%2\"")
          .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle());
  if (auto* box = qobject_cast<const QMessageBox*>(modal))
    text += QStringLiteral(": ") + box->text();
  return text;
}

// Closes a modal window whatever it is, past any override of reject().
inline void closeModal(QWidget* modal) {
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->done(QDialog::Rejected);
  } else {
    modal->close();
  }
}

// Fails the running test with the reason and the window's description.
inline void failOnModal(const QWidget* modal, const char* reason) {
  const QByteArray message =
      (QString::fromLatin1(reason) + QStringLiteral(": ") + describeModal(modal)).toUtf8();
  QTest::qFail(message.constData(), __FILE__, __LINE__);
}

// Watches every window shown in the application; installed by the tests'
// main() for the whole run.
class UnscriptedModalGuard final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !window->isModal() || modalScriptsAlive() > 0) return false;
    failOnModal(window, "a modal window opened that the test did not script");
    // Closed from its own event loop: a dialog closed while it is being
    // shown would leave that loop running.
    QPointer<QWidget> modal(window);
    QTimer::singleShot(0, window, [modal] {
      if (modal && modal->isVisible()) closeModal(modal);
    });
    return false;
  }
};

// Answers modal windows from inside their event loop, without waiting on the
// clock: while it lives, every pass of the event loop offers the active modal
// window to the next scripted step. A step returns true once it has dealt
// with the window (usually by closing it), false when the window is not the
// one it expects. A window that no step takes (none is left, or the next one
// refuses it) fails the test at once, is recorded in `unexpected` and is
// closed.
//
//   ModalDriver modal;
//   modal.then([](QWidget* w) { ...; return true; });
//   window.dooops();
//   QCOMPARE(modal.pending(), 0);
class ModalDriver {
 public:
  using Step = std::function<bool(QWidget*)>;

  ModalDriver() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
  }

  void then(Step step) { steps_.enqueue(std::move(step)); }
  int pending() const { return static_cast<int>(steps_.size()); }

  // Class names of the modal windows that no step took.
  QStringList unexpected;

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || busy_) return;
    busy_ = true;
    if (steps_.isEmpty()) {
      reject(modal, "a modal window opened after the scripted steps");
    } else if (steps_.head()(modal)) {
      steps_.dequeue();
    } else {
      reject(modal, "a modal window opened that the next scripted step does not expect");
    }
    busy_ = false;
  }

  void reject(QWidget* modal, const char* reason) {
    unexpected.append(QString::fromLatin1(modal->metaObject()->className()));
    failOnModal(modal, reason);
    closeModal(modal);
  }

  ScriptedModals scripted_;
  QTimer timer_;
  QQueue<Step> steps_;
  bool busy_ = false;
};

}  // namespace pelloria::test
