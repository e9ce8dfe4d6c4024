#pragma once
// A press steps the running level down by one (never below 0).
#include "game/menus/LevelStep.h"

class levelless final : public LevelStep {
 public:
  levelless() : LevelStep(-1) {}
};
