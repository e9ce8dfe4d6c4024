#pragma once
// A press steps the running level up by one (never above 8).
#include "game/menus/LevelStep.h"

class levelmore final : public LevelStep {
 public:
  levelmore() : LevelStep(+1) {}
};
