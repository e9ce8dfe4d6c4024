#pragma once
// A set of collision layers (0..31) as a bit mask: bit n stands for layer n.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

struct LayerMask {
  std::uint32_t bits = 0;

  constexpr LayerMask() = default;
  /// From raw bits, as the game writes them (1 << layer).
  constexpr LayerMask(std::uint32_t raw) : bits(raw) {}

  /// Every layer.
  static constexpr LayerMask all() { return LayerMask(0xffffffffu); }
  /// The mask of one layer; empty for a number outside 0..31 (such as an unknown name's -1).
  static constexpr LayerMask of(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : LayerMask();
  }
  /// The layers with these names in the layer table; unknown names add nothing.
  static LayerMask named(std::initializer_list<std::string_view> names);

  constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
  constexpr bool empty() const { return bits == 0; }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(bits | o.bits); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(bits & o.bits); }
  constexpr LayerMask operator~() const { return LayerMask(~bits); }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
