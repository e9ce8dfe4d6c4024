#pragma once
// How the simulated advertising network behaves: how many requests it fills, how long it takes
// to answer, and whether it counts that time in frames (headless runs, so they replay) or on a
// clock of its own thread (the desktop, like a real network).
#include <cstdint>
#include <optional>
#include <string>

namespace ads {

struct SimulatedAdSettings {
  enum class Mode {
    On,    ///< fills most requests after a short delay
    Off,   ///< fills nothing ("No fill")
    Fail,  ///< every request fails with a network error
    Slow,  ///< fills most requests, after a long delay
  };

  Mode mode = Mode::On;
  /// Share of requests filled in the modes that fill (0..1).
  double fillRate = 0.85;
  /// Seconds from a request to its answer.
  double latencySeconds = 0.8;
  /// Seconds from a request to its answer in the slow mode.
  double slowLatencySeconds = 6.0;
  /// Headless: answers come after latency x 60 frames, with no thread of its own.
  bool frameCounted = false;
  /// Seed of the network's own draws (fill or not), kept apart from the game's random source.
  std::uint64_t seed = 1;

  /// "on", "off", "fail" or "slow"; nothing for any other word.
  static std::optional<Mode> parseMode(const std::string& word);
  static const char* modeName(Mode mode);
  /// The answer delay of the chosen mode, seconds.
  double latency() const { return mode == Mode::Slow ? slowLatencySeconds : latencySeconds; }
};

}  // namespace ads
