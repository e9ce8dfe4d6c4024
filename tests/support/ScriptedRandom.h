#pragma once
// A random source that hands out scripted values, so a test can drive every draw of the code
// under test instead of searching for seeds. Unscripted draws fall back to a seeded generator.
#include <deque>
#include <memory>
#include <stdexcept>

#include "engine/core/Random.h"

namespace testing_support {

class ScriptedRandom final : public engine::RandomSource {
 public:
  /// Queues integer draws, returned in order (each must lie in the range asked for).
  void pushInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
  void pushFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }
  std::size_t intsLeft() const { return ints_.size(); }
  std::size_t floatsLeft() const { return floats_.size(); }
  /// When strict, an unscripted draw throws instead of falling back.
  void setStrict(bool strict) { strict_ = strict; }

  int range(int minInclusive, int maxExclusive) override {
    if (ints_.empty()) {
      if (strict_) throw std::logic_error("unscripted integer draw");
      return fallback_.range(minInclusive, maxExclusive);
    }
    int v = ints_.front();
    ints_.pop_front();
    if (maxExclusive > minInclusive && (v < minInclusive || v >= maxExclusive))
      throw std::logic_error("scripted integer outside the range drawn from");
    return v;
  }
  float range(float minInclusive, float maxInclusive) override {
    if (floats_.empty()) {
      if (strict_) throw std::logic_error("unscripted float draw");
      return fallback_.range(minInclusive, maxInclusive);
    }
    float v = floats_.front();
    floats_.pop_front();
    return v;
  }
  void seed(std::uint64_t seed) override { fallback_.seed(seed); }

 private:
  std::deque<int> ints_;
  std::deque<float> floats_;
  engine::PcgRandomSource fallback_{0};
  bool strict_ = false;
};

/// Installs a scripted source for the life of the object.
class ScopedScriptedRandom {
 public:
  ScopedScriptedRandom() {
    auto source = std::make_unique<ScriptedRandom>();
    script_ = source.get();
    engine::Random::setSource(std::move(source));
  }
  ~ScopedScriptedRandom() { engine::Random::setSource(nullptr); }
  ScriptedRandom& operator*() { return *script_; }
  ScriptedRandom* operator->() { return script_; }

 private:
  ScriptedRandom* script_;
};

}  // namespace testing_support
