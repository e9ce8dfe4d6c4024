// The real runner runs, without jumping, into every ground obstacle of every family: each one
// costs 21 once, however the two circles and the hurt hop meet its hurting box, and the runner
// gets past it.
#include <gtest/gtest.h>

#include "HazardFixture.h"
#include "content/Character.h"
#include "content/hazards/ObstacleTemplates.h"
#include "content/world/WorldGeometry.h"
#include "game/hazards/obsfallscript.h"
#include "game/run/charscript.h"

namespace hazards_test {
namespace {

using content::hazards::Family;
namespace g = content::world::geometry;

class ObstacleHitTest : public HazardTest {};

TEST_F(ObstacleHitTest, EveryGroundObstacleCostsTwentyOneOnceAndIsPassed) {
  content::applyLayerTable();
  box("ground", content::layer::kGround, {500.0f, g::kSurfaceY - 0.8f}, {1200.0f, 1.6f});
  constexpr float kSpacing = 10.0f;
  std::vector<std::pair<Family, int>> order;
  float x = 4.0f;
  for (Family family : content::hazards::kFamilies) {
    const auto& obstacles = content::hazards::groundObstacles(family);
    for (int i = 0; i < static_cast<int>(obstacles.size()); ++i) {
      engine::GameObject& copy = engine.instantiate(obstacles[static_cast<std::size_t>(i)], {x, 0.0f});
      // A falling obstacle hurts where it lands, once it has been seen: there is no view here.
      if (copy.getComponent<obsfallscript>()) {
        engine.destroy(copy);
        continue;
      }
      order.emplace_back(family, i);
      x += kSpacing;
    }
  }
  charscript& runner = *content::placeCharacter(engine.scene(), {0.0f, g::kSurfaceY}, nullptr).getComponent<charscript>();
  charscript::runFriction = 0.0f;
  frames(1);
  float passed = 4.0f - kSpacing * 0.5f;
  for (const auto& [family, index] : order) {
    runner.health = 100.0f;
    passed += kSpacing;
    for (int f = 0; f < 600 && runner.transform().position().x < passed; ++f) frames(1);
    ASSERT_GE(runner.transform().position().x, passed) << content::hazards::familyName(family) << " " << index << ": stuck";
    EXPECT_FLOAT_EQ(runner.health, 79.0f) << content::hazards::familyName(family) << " obstacle " << index;
  }
}

}  // namespace
}  // namespace hazards_test
