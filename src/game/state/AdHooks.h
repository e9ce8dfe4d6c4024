#pragma once
// What the game asks of its advertising placements. The placements fill these hooks; while a
// hook is empty its call does nothing, so a scene (or a build) without ads still runs.
#include <functional>

struct AdHooks {
  /// Requests an interstitial; it shows once loaded, if a panel still wants one (playerinfo::showad).
  static inline std::function<void()> intestrialAdShow;
  /// Empties every hook (tests).
  static void clear() { intestrialAdShow = nullptr; }
};
