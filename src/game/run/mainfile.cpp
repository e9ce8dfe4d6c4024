#include "game/run/mainfile.h"

#include "engine/core/Engine.h"
#include "game/run/charscript.h"
#include "game/state/playerinfo.h"

std::optional<float> mainfile::runFrictionFor(int level) {
  if (level <= 0) return 0.029f;
  if (level == 1) return 0.032f;
  if (level <= 3) return 0.036f;
  if (level <= 5) return 0.040f;
  if (level <= 7) return 0.045f;
  return std::nullopt;
}

int mainfile::levelAt(float distance) { return static_cast<int>(distance / milesPerLevel); }

void mainfile::start() {
  levelpassed = false;
  distanceAdder = 0.0f;
  MainFile.reset(this);
  // Restart and the menu's play button reload the level written here.
  playerinfo::data.level = level;
  engine().setKeepScreenAwake(true);
  upgradelevel = true;
  // The drain is fixed for the whole scene: the level is not looked at again.
  if (auto friction = runFrictionFor(level)) charscript::runFriction = *friction;
}

void mainfile::fixedUpdate() {
  if (!levelfailed) distance += distanceAdder + baseMilesPerStep;
}

void mainfile::update() {
  level = levelAt(distance);
  if (templevel < level && upgradelevel) passLevel();
}

void mainfile::passLevel() {
  // A boundary crossed while held back fires once, straight at the current level.
  levelpassed = true;
  templevel = level;
  if (level == 8) beginClimax();
}

void mainfile::beginClimax() {
  if (engine::GameObject* doomed = sdf.get()) engine::destroy(*doomed);
  if (breakProgram) breakProgram();
  if (engine::GameObject* climax = climaxControl.get()) climax->setActive(true);
}
