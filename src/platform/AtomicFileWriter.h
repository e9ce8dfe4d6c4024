#pragma once
// Writes files the safe way (AtomicFile) on a thread of its own, so that the frame which asks
// for a save does not wait for the disk. Writes keep the order they were asked in; a write that
// has not started yet is replaced by a newer one to the same file, since only the newest
// contents matter. The caller learns how each write went from takeOutcomes.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/AtomicFile.h"

namespace platform {

class AtomicFileWriter {
 public:
  struct Outcome {
    std::uint64_t ticket = 0;
    std::filesystem::path target;
    AtomicFile::Result result;
  };

  /// The process's writer. (A forked child gets a writer of its own: the parent's thread is not
  /// there.)
  static AtomicFileWriter& shared();

  AtomicFileWriter();
  /// Finishes the queued writes, then stops the thread.
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  /// Queues `bytes` as the next contents of `target` and returns this write's ticket (tickets
  /// grow). A queued write of the same target that has not started is dropped: it gives no
  /// outcome.
  std::uint64_t write(std::filesystem::path target, std::vector<std::uint8_t> bytes);
  /// Blocks until every write queued so far is done.
  void flush();
  /// The outcomes of the finished writes to `target` since the last call, in order.
  std::vector<Outcome> takeOutcomes(const std::filesystem::path& target);
  /// True while a write to `target` is queued or running.
  bool busyWith(const std::filesystem::path& target) const;

 private:
  struct Job {
    std::uint64_t ticket;
    std::filesystem::path target;
    std::vector<std::uint8_t> bytes;
  };
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  std::vector<Outcome> outcomes_;
  std::filesystem::path running_;  ///< the target being written, empty when idle
  std::uint64_t nextTicket_ = 1;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
