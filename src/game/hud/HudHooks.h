#pragma once
// What the run HUD asks of parts of the game that are built on top of it or beside it. Each
// hook is filled by the part that provides it (the pause screen, the store's
// stock panel, the hazards' sounds); while a hook is empty its call does nothing, so a scene
// without that part still runs.
#include <functional>

class GameUIController;

struct HudHooks {
  /// Pauses the run (time stands still, the pause screen shows).
  static inline std::function<void(GameUIController&)> pause;
  /// Resumes a paused run.
  static inline std::function<void(GameUIController&)> pauseBack;
  /// The in-run stock panel shows boost kind `no` (0..6) again after a unit was used.
  static inline std::function<void(int no)> stockPanelCheck;
  /// Silences (true) or frees (false) the sounds of the air hazards and wood cutters.
  static inline std::function<void(bool deactivate)> silenceHazards;
  /// Empties every hook (tests).
  static void clear() {
    pause = nullptr;
    pauseBack = nullptr;
    stockPanelCheck = nullptr;
    silenceHazards = nullptr;
  }
};
