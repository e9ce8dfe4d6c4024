/*
 * Sends each line to stderr and to the installed sinks, depending on its level. One mutex guards
 * the shared state, while a single atomic threshold lets wants() turn a line away without locking.
 * Every change to the stderr level or the sinks must therefore recompute that threshold.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel stderrLevel = LogLevel::Warning;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  // The lowest level anyone reads: the stderr level, or every level while a sink is installed.
  // Kept beside the rest (under the mutex) so that wants() needs no lock.
  std::atomic<int> lowestRead{static_cast<int>(LogLevel::Warning)};

  // Call with the mutex held. With the stderr level at Error, adding a sink lowers the threshold
  // to Debug, and removing the last one restores Error.
  void refreshLowestRead() {
    lowestRead.store(sinks.empty() ? static_cast<int>(stderrLevel) : static_cast<int>(LogLevel::Debug),
                     std::memory_order_relaxed);
  }
};

LogState& state() {
  // Built on first use, so logging also works from static constructors in other files.
  static LogState s;
  return s;
}

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Silent: break;
  }
  return "";
}

}  // namespace

bool Log::wants(LogLevel level) {
  return level != LogLevel::Silent && static_cast<int>(level) >= state().lowestRead.load(std::memory_order_relaxed);
}

void Log::write(LogLevel level, std::string_view line) {
  if (!wants(level)) return;
  LogState& s = state();
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    // Checked again because wants() also lets through lines that only sinks read, such as Info
    // while stderr stays at Warning.
    if (level >= s.stderrLevel && level != LogLevel::Silent) {
      std::fprintf(stderr, "[%s] %.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
    }
    sinks = s.sinks;
  }
  // Sinks run from a copy with the lock released, so a sink may log or remove itself without
  // deadlock. One removed meanwhile can still receive this line.
  for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::setStderrLevel(LogLevel level) {
  std::lock_guard lock(state().mutex);
  state().stderrLevel = level;
  state().refreshLowestRead();
}

LogLevel Log::stderrLevel() {
  std::lock_guard lock(state().mutex);
  return state().stderrLevel;
}

int Log::addSink(Sink sink) {
  std::lock_guard lock(state().mutex);
  // Ids count upwards and are not reused, so a stale id cannot remove a newer sink.
  int id = state().nextId++;
  state().sinks.emplace(id, std::move(sink));
  state().refreshLowestRead();
  return id;
}

void Log::removeSink(int id) {
  std::lock_guard lock(state().mutex);
  state().sinks.erase(id);
  state().refreshLowestRead();
}

}  // namespace engine
