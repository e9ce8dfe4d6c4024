#pragma once
// The keys the game reads. Escape doubles as the phone's back key. A game controller's buttons
// are keys too (Pad...): its D-pad, its left stick pushed up or down, and its A, B and Start.
#include <cstddef>
#include <string_view>

namespace engine {

enum class Key {
  Escape,  ///< also the Android back key
  Space,
  Return,
  Backspace,
  Tab,
  Up,
  Down,
  Left,
  Right,
  A,
  D,
  M,
  P,
  R,
  S,
  W,
  F1,
  F11,
  PadUp,     ///< D-pad up, or the left stick pushed up
  PadDown,   ///< D-pad down, or the left stick pushed down
  PadLeft,
  PadRight,
  PadA,      ///< the bottom face button
  PadB,      ///< the right face button
  PadStart,
  Count  ///< number of keys, not a key
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

std::string_view keyName(Key key);

}  // namespace engine
