/*
 * Chains nested routines and records what the running one waits for. Awaiting a child hands it the
 * parent's state and jumps into it; the child's final suspend jumps back to the parent. Both steps
 * keep leaf on the innermost frame.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    if (p.state) p.state->leaf = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing gives access to the exception's type. Once it is logged, the routine reaches its
    // final suspend, so an awaiting parent resumes as after a normal end.
    throw;
  } catch (const std::exception& e) {
    Log::error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::error("routine ended by an unknown exception");
  }
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  promise_type& child = handle_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  if (child.state) child.state->leaf = handle_;
  return handle_;
}

namespace detail {

void setWait(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double seconds,
             std::function<bool()> condition) {
  RoutineState* state = h.promise().state;
  if (!state) return;
  const TimeState& t = Engine::current().time();
  state->wait = kind;
  state->leaf = h;
  state->waitFrame = t.frameCount;
  // Real waits need the real clock, since game time stands still at scale 0.
  state->resumeAt = kind == WaitKind::RealTime ? t.realtimeSinceStartup + seconds : t.time + seconds;
  state->condition = std::move(condition);
}

}  // namespace detail
}  // namespace engine
