// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <utility>

// A game's steps that wait (a serve's flashing, a new field's animation, the
// pause at game over) as coroutines: the code that waits is written in the
// order of its steps, with a co_await where it waits, and gives control back
// to the event loop there. Nothing runs the event loop to wait, so no event is
// ever handled inside a wait.
//
//   game::Steps serve() {        // steps that may wait
//     flash();
//     co_await pause(20);       // other steps, or a wait of the caller's
//     say("Go!");
//   }
//   game::Sequence steps;        // owns the outermost steps while they wait
//   steps.start(serve());        // runs them up to their first wait
//   ... later, when the wait is over:
//   steps.resumeIfReady(now, running);
//
// Steps are started only by a Sequence or by being awaited, and each frame is
// owned by the Steps object that made it: a Steps awaited by another lives in
// the awaiting frame. Ending a Sequence destroys its outermost frame, and with
// it every frame it awaits, whatever they wait for: what they held is
// released, and nothing after their wait runs.
namespace game {

// What waiting steps wait for before they can go on.
struct StepWait {
  enum class For {
    Nothing,  // not waiting (or ended: waiting for nothing that will come)
    Tick,     // the tick count to reach `tick`
    Play,     // the game to run (a pause during a wait holds what follows)
    Signal,   // something outside the game, which calls Sequence::signal()
  };
  For what = For::Nothing;
  std::int64_t tick = 0;
  bool signalled = false;
};

class Sequence;

class [[nodiscard]] Steps {
 public:
  struct promise_type {
    promise_type() { ++framesAlive_; }
    ~promise_type() { --framesAlive_; }
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;

    Steps get_return_object() {
      return Steps(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    // Nothing runs until a Sequence starts the steps or another frame awaits
    // them.
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Finished {
      bool await_ready() noexcept { return false; }
      // Goes on with the frame that awaited these steps, if any.
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
        const std::coroutine_handle<> next = done.promise().awaiter;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    Finished final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Kept for the awaiting frame, or the Sequence, to rethrow.
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Sequence* sequence = nullptr;     // whose steps these are
    std::coroutine_handle<> awaiter;  // the frame that awaits them, if any
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Steps(Steps&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Steps& operator=(Steps&& other) noexcept {
    if (this != &other) {
      destroy();
      frame_ = std::exchange(other.frame_, {});
    }
    return *this;
  }
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;
  ~Steps() { destroy(); }

  // Awaiting steps runs them at once, in the awaiting frame's sequence, up to
  // their first wait or their end; the awaiting frame goes on when they end,
  // and an error that ended them is thrown there.
  bool await_ready() const noexcept { return false; }
  template <typename Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) noexcept {
    frame_.promise().awaiter = awaiting;
    frame_.promise().sequence = awaiting.promise().sequence;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

  // How many frames of steps exist now, in the whole program: each waiting
  // sequence holds one per level of steps it is in.
  static int framesAlive() { return framesAlive_; }

 private:
  friend class Sequence;
  explicit Steps(Handle frame) : frame_(frame) {}
  void destroy() {
    if (frame_) std::exchange(frame_, {}).destroy();
  }

  Handle frame_;
  static inline int framesAlive_ = 0;
};

// One line of waiting steps: their outermost frame, the innermost one that
// waits, and what it waits for. At most one line at a time.
class Sequence {
 public:
  Sequence() = default;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() = default;

  // Whether steps have been started and have not ended.
  bool waiting() const { return bool(root_.frame_); }
  const StepWait& wait() const { return wait_; }

  // Starts `steps` and runs them up to their first wait or their end. Steps
  // still waiting are ended first. Throws what ended them with an error.
  void start(Steps steps) {
    if (running_) throw std::logic_error("new steps started while a sequence runs");
    end();
    root_ = std::move(steps);
    root_.frame_.promise().sequence = this;
    run(root_.frame_);
  }

  // Goes on with the waiting steps when what they wait for has come: the
  // tick count `now` reached, the game running (`playing`), or the signal
  // given. Returns whether they went on. Throws what ended them with an
  // error.
  bool resumeIfReady(std::int64_t now, bool playing) {
    if (!waiting() || running_ || !ready(now, playing)) return false;
    run(std::exchange(innermost_, {}));
    return true;
  }

  bool ready(std::int64_t now, bool playing) const {
    switch (wait_.what) {
      case StepWait::For::Tick:
        return now >= wait_.tick;
      case StepWait::For::Play:
        return playing;
      case StepWait::For::Signal:
        return wait_.signalled;
      case StepWait::For::Nothing:
        return false;
    }
    return false;
  }

  // Ends the steps where they wait: every frame is destroyed and nothing
  // after the wait runs. Steps that run now (a modal window's own loop
  // inside them handled the event that ends them) end at their next wait.
  void end() {
    if (running_) {
      ending_ = true;
      return;
    }
    clear();
  }
  // Whether the steps have been ended while they ran: their next wait is
  // their last.
  bool ending() const { return ending_; }

  // Called by what the steps wait for, when it has happened.
  void signal() {
    if (wait_.what == StepWait::For::Signal) wait_.signalled = true;
  }

  // Called by the awaitables of a wait: the steps of frame `frame` stop
  // here until `wait` is over. Steps being ended wait for nothing.
  void suspend(std::coroutine_handle<> frame, StepWait wait) {
    innermost_ = frame;
    wait_ = ending_ ? StepWait{} : wait;
  }

 private:
  void run(std::coroutine_handle<> frame) {
    wait_ = {};
    running_ = true;
    frame.resume();
    running_ = false;
    const Steps::promise_type& outermost = root_.frame_.promise();
    if (ending_ || root_.frame_.done()) {
      const std::exception_ptr error = root_.frame_.done() ? outermost.error : nullptr;
      clear();
      if (error) std::rethrow_exception(error);
    }
  }

  void clear() {
    root_ = Steps(Steps::Handle());
    innermost_ = {};
    wait_ = {};
    ending_ = false;
  }

  Steps root_{Steps::Handle()};
  std::coroutine_handle<> innermost_;
  StepWait wait_;
  bool running_ = false;
  bool ending_ = false;
};

// The wait itself, awaited by steps: they stop here until `wait` is over,
// unless it is over already (`over`), and their sequence goes on with them
// then.
struct Until {
  StepWait wait;
  bool over = false;
  bool await_ready() const noexcept { return over; }
  void await_suspend(std::coroutine_handle<Steps::promise_type> frame) const {
    frame.promise().sequence->suspend(frame, wait);
  }
  void await_resume() const noexcept {}
};

}  // namespace game
