#pragma once
// Work posted from other threads (ad SDK events, platform UI-thread work), run on the main
// thread at the start of the next frame, in arrival order.
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainThreadQueue {
 public:
  /// Safe from any thread.
  void post(std::function<void()> work);
  /// Runs everything posted so far, in order; work posted meanwhile waits for the next drain.
  void drain();
  std::size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
  // Set with each post, under the lock: a frame with nothing posted passes without taking it.
  std::atomic<bool> posted_{false};
};

}  // namespace engine
