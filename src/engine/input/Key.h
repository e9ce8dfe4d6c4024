#pragma once
// The keys the game reads. Escape doubles as the phone's back key.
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
  Count  ///< number of keys, not a key
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

std::string_view keyName(Key key);

}  // namespace engine
