#pragma once
// Runs the game without window or sound at exactly 1/60 s per frame and reports the run as one
// line of JSON.
#include <string>

#include "app/host/Options.h"

namespace engine {
class Engine;
}

namespace app {

struct RunReport {
  long long frames = 0;
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  std::size_t objectsAliveMax = 0;
  std::size_t objectsAliveEnd = 0;
  long peakMemoryKb = 0;
};

class HeadlessHost {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  explicit HeadlessHost(const Options& options) : options_(options) {}
  /// Runs the frames; returns the exit code.
  int run(engine::Engine& engine);
  const RunReport& report() const { return report_; }
  /// The report as one line of JSON, with the game's own figures added.
  std::string reportJson() const;

 private:
  const Options& options_;
  RunReport report_;
};

/// Peak resident memory of this process in KiB.
long peakMemoryKb();

}  // namespace app
