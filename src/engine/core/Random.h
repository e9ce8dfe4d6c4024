#pragma once
// The process-wide random source. An integer draw from a to b excludes b (a draw from 0 to 6
// yields 0..5); a float draw from a to b includes both ends. Tests may install a scripted source.
#include <cstdint>
#include <memory>

namespace engine {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  virtual int range(int minInclusive, int maxExclusive) = 0;
  /// A float in [minInclusive, maxInclusive].
  virtual float range(float minInclusive, float maxInclusive) = 0;
  virtual void seed(std::uint64_t seed) = 0;
};

class Random {
 public:
  static int range(int minInclusive, int maxExclusive) { return source().range(minInclusive, maxExclusive); }
  static float range(float minInclusive, float maxInclusive) {
    return source().range(minInclusive, maxInclusive);
  }
  /// A float in [0, 1].
  static float value() { return range(0.0f, 1.0f); }
  static void seed(std::uint64_t seed) { source().seed(seed); }

  /// Replaces the process-wide source (tests script their draws this way); null restores the
  /// default generator, seeded with 0.
  static void setSource(std::unique_ptr<RandomSource> source);
  static RandomSource& source();
};

/// The default source: a 64-bit permuted congruential generator, the same sequence for the same
/// seed on every machine.
class PcgRandomSource final : public RandomSource {
 public:
  explicit PcgRandomSource(std::uint64_t seed = 0) { this->seed(seed); }
  int range(int minInclusive, int maxExclusive) override;
  float range(float minInclusive, float maxInclusive) override;
  void seed(std::uint64_t seed) override;
  std::uint32_t next();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
};

}  // namespace engine
