/*
 * Hands file writes from callers to one background thread: write() queues a job and wakes run(),
 * which takes jobs from the front and stores outcomes for takeOutcomes(). One mutex guards the
 * queue, the running target, the outcomes and the stop flag; run() releases it for the disk write,
 * so callers can queue more meanwhile.
 */
#include "platform/AtomicFileWriter.h"

#include <unistd.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"

namespace platform {

AtomicFileWriter& AtomicFileWriter::shared() {
  // The log is made first, so that it outlives the writer's last writes at exit.
  engine::Log::stderrLevel();
  static std::unique_ptr<AtomicFileWriter> writer;
  static pid_t owner = 0;
  // Uses release() instead of reset(), because the destructor would try to join a thread this
  // process does not have.
  if (writer && owner != ::getpid()) {
    // In a forked child the parent's writer thread does not exist; its state is left alone.
    (void)writer.release();
  }
  if (!writer) {
    writer = std::make_unique<AtomicFileWriter>();
    owner = ::getpid();
  }
  return *writer;
}

// thread_ is declared last, so the members run() uses exist before the thread starts.
AtomicFileWriter::AtomicFileWriter() : thread_([this] { run(); }) {}

AtomicFileWriter::~AtomicFileWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

std::uint64_t AtomicFileWriter::write(std::filesystem::path target, std::vector<std::uint8_t> bytes) {
  std::uint64_t ticket = 0;
  {
    std::lock_guard lock(mutex_);
    ticket = nextTicket_++;
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.target == target; });
    // The replaced job keeps its place but takes the new ticket: after A (1), B (2), A (3), the
    // queue holds A (3), then B (2).
    if (queued != queue_.end()) {
      // Newest wins: the earlier contents would be overwritten at once anyway.
      queued->ticket = ticket;
      queued->bytes = std::move(bytes);
    } else {
      queue_.push_back({ticket, std::move(target), std::move(bytes)});
    }
  }
  wake_.notify_one();
  return ticket;
}

void AtomicFileWriter::flush() {
  std::unique_lock lock(mutex_);
  // A job being written has already left queue_, so running_ must be checked as well.
  idle_.wait(lock, [&] { return queue_.empty() && running_.empty(); });
}

std::vector<AtomicFileWriter::Outcome> AtomicFileWriter::takeOutcomes(const std::filesystem::path& target) {
  std::lock_guard lock(mutex_);
  std::vector<Outcome> taken;
  auto ours = [&](const Outcome& o) { return o.target == target; };
  std::copy_if(outcomes_.begin(), outcomes_.end(), std::back_inserter(taken), ours);
  std::erase_if(outcomes_, ours);
  return taken;
}

bool AtomicFileWriter::busyWith(const std::filesystem::path& target) const {
  std::lock_guard lock(mutex_);
  return running_ == target ||
         std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.target == target; });
}

void AtomicFileWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and every write is done
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Set under the same lock as the pop, so busyWith() and flush() see no gap between queued and
    // running.
    running_ = job.target;
    lock.unlock();
    AtomicFile::Result result = AtomicFile::write(job.target, job.bytes);
    lock.lock();
    outcomes_.push_back({job.ticket, std::move(job.target), std::move(result)});
    running_.clear();
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace platform
