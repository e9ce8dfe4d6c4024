#pragma once
// The game's log: debug, info, warning and error lines. Lines at or above the stderr level go to
// stderr; every line also reaches the installed sinks, which is how tests assert on them.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Silent = 4 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void debug(std::string_view line) { write(LogLevel::Debug, line); }
  static void info(std::string_view line) { write(LogLevel::Info, line); }
  static void warning(std::string_view line) { write(LogLevel::Warning, line); }
  static void error(std::string_view line) { write(LogLevel::Error, line); }
  static void write(LogLevel level, std::string_view line);
  /// Whether a line at this level would be printed or reach a sink: a caller may skip putting
  /// together a line nobody reads.
  static bool wants(LogLevel level);

  /// Lines below this level are not printed to stderr (sinks still see them). Default: Warning.
  static void setStderrLevel(LogLevel level);
  static LogLevel stderrLevel();

  /// Adds a sink; returns an id for removeSink.
  static int addSink(Sink sink);
  static void removeSink(int id);
};

}  // namespace engine
