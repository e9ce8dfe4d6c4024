#pragma once
// What the main menu asks of parts of the game built beside it. Each hook is filled by the part
// that provides it (the device services); while a hook is empty its call does nothing,
// so the menu runs without them. The brightness sliders use BrightnessControl::create, the
// same seam the run HUD uses.
#include <functional>

struct MenuHooks {
  /// A share or link button: 0 and 1 the maker's pages, 2 share the game, 3 the game's store
  /// page; any other value does nothing.
  static inline std::function<void(int p)> socialButton;
  /// Empties every hook (tests).
  static void clear() { socialButton = nullptr; }
};
