#pragma once
// Routines: work that spans frames, written as C++20 coroutines.
//
//   Routine blink(Image& img) {
//     for (;;) { img.setVisible(!img.visible()); co_await WaitSeconds{0.5f}; }
//   }
//   startRoutine(blink(img));
//
// A Routine is a move-only owning handle. Awaitables: NextFrame, WaitSeconds (game time, stands
// still at time scale 0), WaitRealSeconds (real time), WaitUntil (a condition tested each frame),
// and another Routine (runs it to its end before going on). A wait never ends in the frame it
// began.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;
struct RoutineState;
using RoutineId = std::uint64_t;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return bool(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine from a routine runs it as a nested step of the same routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

enum class WaitKind { None, NextFrame, GameTime, RealTime, Condition };

/// The scheduler's record of one running routine (owned by the engine).
struct RoutineState {
  RoutineId id = 0;
  Behaviour* owner = nullptr;
  Routine::Handle top;
  std::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  std::int64_t waitFrame = 0;
  double resumeAt = 0.0;
  std::function<bool()> condition;
  bool done = false;
  bool stopRequested = false;
  int running = 0;
};

namespace detail {
/// Records the wait on the routine that is suspending.
void setWait(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double seconds,
             std::function<bool()> condition = {});
}  // namespace detail

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) { detail::setWait(h, WaitKind::NextFrame, 0); }
  void await_resume() const noexcept {}
};

/// Waits this many seconds of game time.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) { detail::setWait(h, WaitKind::GameTime, seconds); }
  void await_resume() const noexcept {}
};

/// Waits this many seconds of real time; runs on while the time scale is 0.
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) { detail::setWait(h, WaitKind::RealTime, seconds); }
  void await_resume() const noexcept {}
};

/// Waits until the condition holds, tested once per frame from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::setWait(h, WaitKind::Condition, 0, condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
