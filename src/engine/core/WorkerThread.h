#pragma once
// A thread of its own that runs jobs one after another, off the main thread. A job goes to the
// back of the queue, or to its front when something is waiting for it. Destroying the worker
// drops the jobs not yet begun and waits for the one under way. Jobs must not touch the scene:
// what they make is handed back through state the caller guards.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class WorkerThread {
 public:
  using Job = std::function<void()>;

  WorkerThread();
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  /// Runs `job` after every job queued before it.
  void post(Job job);
  /// Runs `job` before every job not yet begun.
  void postFirst(Job job);
  /// Waits until every job queued so far has run.
  void waitIdle();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace engine
