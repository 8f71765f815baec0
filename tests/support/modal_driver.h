#pragma once

#include <QApplication>
#include <QDialog>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <functional>

// Answers modal windows from inside their event loop, without waiting on the
// clock: while it lives, every pass of the event loop offers the active modal
// window to the next scripted step. A step returns true once it has dealt
// with the window (usually by closing it); false leaves it for a later pass.
// A modal window that opens when no step is left is recorded in `unexpected`
// and closed (done(), past any override of reject()), so a test never hangs.
//
//   ModalDriver modal;
//   modal.then([](QWidget* w) { ...; return true; });
//   window.dooops();
//   QCOMPARE(modal.pending(), 0);
namespace pelloria::test {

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

  // Class names of the modal windows that opened with no step left.
  QStringList unexpected;

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || busy_) return;
    busy_ = true;
    if (steps_.isEmpty()) {
      unexpected.append(QString::fromLatin1(modal->metaObject()->className()));
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
    } else if (steps_.head()(modal)) {
      steps_.dequeue();
    }
    busy_ = false;
  }

  QTimer timer_;
  QQueue<Step> steps_;
  bool busy_ = false;
};

}  // namespace pelloria::test
