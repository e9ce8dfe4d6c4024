/*
 * Runs the spacing loop: fixedUpdate() grows the counter, update() asks isDue() and hands over to
 * whenDue(), and placeGround() or restartWait() begins the next wait. A derived start() has to
 * call beginSpacing(), which sets the travel origin and the template counts that the draws rely
 * on. A whenDue() that neither places nor restarts leaves the spawner due, so it is called again
 * next frame.
 */
#include "game/hazards/ObstacleSpawner.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/hazards/FhObsinit.h"
#include "game/run/mainfile.h"

namespace {

bool levelPassedPending() {
  const mainfile* controller = mainfile::MainFile.get();
  return controller && controller->levelpassed;
}

}  // namespace

// Travel to the right lowers the bar: with a wait of 0.5 and 9 units travelled, the counter only
// has to pass 0.5 - 0.3 = 0.2.
bool ObstacleSpawner::isDue() { return counter() > tempdistance + (distance2 - distance1) / -30.0f; }

void ObstacleSpawner::fixedUpdate() {
  counter() += step();
  if (!readsTravelEachFrame()) distance2 = currentX();
}

void ObstacleSpawner::update() {
  if (readsTravelEachFrame()) distance2 = currentX();
  // The counter keeps growing meanwhile, so a spawner held back by a level-passed event places
  // at once when it clears.
  if (levelPassedPending() || !isDue()) return;
  whenDue();
}

void ObstacleSpawner::beginSpacing() {
  distance1 = currentX();
  distance2 = distance1;
  tempdistance = 1.0f;
  arlength = static_cast<int>(obj.size());
  arlength2 = static_cast<int>(obj2.size());
  footing.reset();
  for (std::size_t i = 0; i < gameObject().childCount(); ++i)
    if (engine::GameObject& child = gameObject().child(i); child.name() == "footing") footing.reset(child.getComponent<cliffcheck>());
}

bool ObstacleSpawner::footingClear() const {
  const cliffcheck* probe = footing.get();
  return !probe || probe->check();
}

void ObstacleSpawner::placeGround(int index) {
  distance1 = currentX();
  const auto slot = static_cast<std::size_t>(index);
  // An empty slot places nothing but still starts the next wait.
  if (slot < obj.size() && obj[slot])
    x.reset(&engine::instantiate(obj[slot], {distance1, 0.0f}, transform().rotation()));
  counter() = 0.0f;
  tempdistance = FhObsinit::getNextObjInitTime();
}

void ObstacleSpawner::placeChosen() {
  if (arlength <= 0) {
    restartWait();
    return;
  }
  placeGround(chooseIndex());
}

int ObstacleSpawner::chooseIndex() {
  // A length that does not divide 32 favours the low indices: with 5 templates, 0 and 1 each own 7
  // of the 32 values and the others 6.
  return drawUnlikeLast(arlength, [this] { return engine::Random::range(0, 32) % arlength; });
}

int ObstacleSpawner::chooseIndexBelow(int bound) {
  const int choices = std::min(bound, static_cast<int>(obj.size()));
  return drawUnlikeLast(choices, [choices] { return engine::Random::range(0, choices); });
}

int ObstacleSpawner::drawUnlikeLast(int choices, const std::function<int()>& draw) {
  // With a single template there is no second choice to move to: repeating it beats hanging.
  if (choices < 2) {
    last = lastemp = 0;
    return last;
  }
  // `last` begins at 0, so the first draw of a new spawner passes over template 0 whenever there
  // is a choice.
  do {
    lastemp = draw();
  } while (lastemp == last);
  last = lastemp;
  return last;
}

// Leaves distance1 at the last placement, so the travel made so far still counts towards the new
// wait.
void ObstacleSpawner::restartWait() {
  counter() = 0.0f;
  tempdistance = FhObsinit::getNextObjInitTime();
}

float ObstacleSpawner::currentX() const { return transform().position().x; }
