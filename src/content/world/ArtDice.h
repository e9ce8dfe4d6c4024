#pragma once
// A small deterministic generator for artwork variation. Art is built once, when the templates
// are made, and must never draw from the game's random source: that would change the run.
#include <cstdint>

namespace content::world::art {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) { next(); }

  /// A float in [0, 1).
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }
  float range(float low, float high) { return low + (high - low) * next(); }
  /// An integer in [0, n).
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() * static_cast<float>(n)) % n; }
  bool chance(float p) { return next() < p; }

 private:
  std::uint32_t state_;
};

}  // namespace content::world::art
