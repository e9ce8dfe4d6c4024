#pragma once
// What the run HUD asks of parts of the game that are built on top of it or beside it. Each
// hook is filled by the part that provides it (the store's stock panel, the hazards' sounds,
// the device services); while a hook is empty its call does nothing, so a scene without that
// part still runs.
#include <functional>

class GameUIController;

struct HudHooks {
  /// The in-run stock panel shows boost kind `no` (0..6) again after a unit was used.
  static inline std::function<void(int no)> stockPanelCheck;
  /// Silences (true) or frees (false) the sounds of the air hazards and wood cutters.
  static inline std::function<void(bool deactivate)> silenceHazards;
  /// The share and link buttons of the HUD (0 and 1 the maker's pages, 2 share, 3 the store
  /// page), filled by the device services.
  static inline std::function<void(int p)> socialButton;
  /// Empties every hook (tests).
  static void clear() {
    stockPanelCheck = nullptr;
    silenceHazards = nullptr;
    socialButton = nullptr;
  }
};
