#pragma once
// The process-wide layer names and the layer collision matrix behind Physics' layer calls.
// Like a project setting of the game, it outlives engines and scenes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class LayerTable {
 public:
  static constexpr int kLayers = 32;

  static LayerTable& instance();

  void setName(int layer, std::string name);
  /// -1 for an unknown name (and for the empty name).
  int layerNamed(std::string_view name) const;
  const std::string& name(int layer) const;

  /// Returns whether the entry changed.
  bool setIgnore(int a, int b, bool ignore);
  bool ignores(int a, int b) const {
    return valid(a) && valid(b) && ((ignored_[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
  }

  /// Whether the layer collides with no layer at all (itself included).
  bool meetsNone(int a) const { return !valid(a) || ignored_[static_cast<std::size_t>(a)] == ~std::uint32_t{0}; }

  /// The layers this one collides with, one bit each.
  std::uint32_t metBy(int a) const { return valid(a) ? ~ignored_[static_cast<std::size_t>(a)] : 0u; }

  static bool valid(int layer) { return layer >= 0 && layer < kLayers; }

 private:
  std::array<std::string, kLayers> names_{};
  std::array<std::uint32_t, kLayers> ignored_{};  // row a, bit b: a and b do not collide
};

}  // namespace engine
