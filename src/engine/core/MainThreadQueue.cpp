/*
 * Hands closures from posting threads to the draining thread, with a mutex around the queue and an
 * atomic flag for the quick empty check.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
  posted_.store(true, std::memory_order_release);
}

void MainThreadQueue::drain() {
  if (!posted_.load(std::memory_order_acquire)) return;
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so the work runs unlocked and may itself call post.
    batch.swap(queue_);
    posted_.store(false, std::memory_order_relaxed);
  }
  for (auto& work : batch) work();
}

std::size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
