#include "engine/core/Log.h"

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
};

LogState& state() {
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

void Log::write(LogLevel level, std::string_view line) {
  LogState& s = state();
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (level >= s.stderrLevel && level != LogLevel::Silent) {
      std::fprintf(stderr, "[%s] %.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
    }
    sinks = s.sinks;
  }
  for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::setStderrLevel(LogLevel level) {
  std::lock_guard lock(state().mutex);
  state().stderrLevel = level;
}

LogLevel Log::stderrLevel() {
  std::lock_guard lock(state().mutex);
  return state().stderrLevel;
}

int Log::addSink(Sink sink) {
  std::lock_guard lock(state().mutex);
  int id = state().nextId++;
  state().sinks.emplace(id, std::move(sink));
  return id;
}

void Log::removeSink(int id) {
  std::lock_guard lock(state().mutex);
  state().sinks.erase(id);
}

}  // namespace engine
