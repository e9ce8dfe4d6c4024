/*
 * Keeps one process-wide generator, built on first use with seed 0, and implements the default
 * one. Both range draws advance the same state through next(), so an integer draw also shifts the
 * float draws after it.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
std::unique_ptr<RandomSource>& current() {
  static std::unique_ptr<RandomSource> s = std::make_unique<PcgRandomSource>(0);
  return s;
}
}  // namespace

void Random::setSource(std::unique_ptr<RandomSource> source) {
  current() = source ? std::move(source) : std::make_unique<PcgRandomSource>(0);
}

RandomSource& Random::source() { return *current(); }

void PcgRandomSource::seed(std::uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the state to run through its full period.
  inc_ = (seed << 1u) | 1u;
  next();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  next();
}

std::uint32_t PcgRandomSource::next() {
  std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask keeps the left shift at 0 when rot is 0; shifting by 32 would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int PcgRandomSource::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, as the distance between two ints can overflow an int. For 0 to 6, a draw of
  // 0x80000000 picks 3.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift keeps the draw free of modulo bias for the small spans the game uses.
  std::uint64_t pick = (static_cast<std::uint64_t>(next()) * span) >> 32u;
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(pick));
}

float PcgRandomSource::range(float minInclusive, float maxInclusive) {
  // 24 random bits over [0, 2^24 - 1] give both ends exactly.
  float t = static_cast<float>(next() >> 8u) / static_cast<float>((1u << 24u) - 1u);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace engine
