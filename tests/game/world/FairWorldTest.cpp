// The world's rule holds: the runner's jumps are what the rule's figures say, and every
// obstacle and raised slab the content lays keeps within the rule's limits.
#include "content/world/FairWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/Character.h"
#include "content/Layers.h"
#include "content/hazards/ObstacleTemplates.h"
#include "content/world/BaseSets.h"
#include "content/world/WorldGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/obsfallscript.h"
#include "game/run/charscript.h"
#include "game/world/WorldFixture.h"

namespace {

namespace fair = content::world::fair;
namespace g = content::world::geometry;

class FairWorldTest : public world_test::WorldTest {
 protected:
  /// The real runner on flat ground jumps (and jumps again at the top when `twice`); the highest
  /// its feet rise above the ground and the time until they are down again.
  std::pair<float, float> jump(bool twice) {
    content::applyLayerTable();
    box("ground", content::layer::kGround, {100.0f, g::kSurfaceY - 0.8f}, {400.0f, 1.6f});
    charscript& runner = *content::placeCharacter(engine.scene(), {0.0f, g::kSurfaceY}, nullptr).getComponent<charscript>();
    charscript::runFriction = 0.0f;
    frames(10);
    const float rest = runner.transform().position().y;
    runner.charJump();
    float peak = rest;
    int airborne = 0;
    bool second = !twice;
    for (int f = 0; f < 200; ++f) {
      frames(1);
      const float y = runner.transform().position().y;
      peak = std::max(peak, y);
      if (!second && charscript::Body()->velocity().y <= 0.0f) {
        runner.charJump();
        second = true;
      }
      if (y > rest + 0.01f) ++airborne;
      else if (airborne > 0) break;
    }
    return {peak - rest, static_cast<float>(airborne) / 60.0f};
  }
};

TEST_F(FairWorldTest, TheRunnersJumpsAreTheFiguresTheRuleIsBuiltOn) {
  const auto [height, time] = jump(false);
  EXPECT_NEAR(height, fair::kJumpHeight, 0.05f);
  EXPECT_NEAR(time, fair::kJumpTime, 0.03f);
}

TEST_F(FairWorldTest, TheDoubleJumpIsTheFigureTheRuleIsBuiltOn) {
  const auto [height, time] = jump(true);
  EXPECT_NEAR(height, fair::kDoubleJumpHeight, 0.06f);
  EXPECT_NEAR(time, fair::kDoubleJumpTime, 0.03f);
}

TEST_F(FairWorldTest, EveryObstacleAndSlabKeepsWithinTheRulesLimits) {
  content::applyLayerTable();
  // The ground sets, and what a ground obstacle builds once placed (the fan carrier's two fans).
  std::vector<engine::TemplatePtr> obstacles(content::hazards::fanVariants().begin(), content::hazards::fanVariants().end());
  for (auto family : content::hazards::kFamilies)
    for (const auto& tmpl : content::hazards::groundObstacles(family)) obstacles.push_back(tmpl);
  for (const auto& tmpl : obstacles) {
    engine::GameObject& o = engine.instantiate(tmpl, {0.0f, 0.0f});
    // A falling obstacle hangs until it drops; WorldLifeContentTest measures it where it lands.
    if (o.getComponent<obsfallscript>()) {
      engine::destroy(o);
      continue;
    }
    for (auto* b : o.getComponentsInChildren<engine::BoxCollider>()) {
      EXPECT_LE(b->offset().y + b->size().y * 0.5f - g::kSurfaceY, fair::kTallestObstacle + 0.01f) << tmpl->name();
      EXPECT_LE(b->size().x, fair::kWidestObstacle + 0.01f) << tmpl->name();
    }
    engine::destroy(o);
  }
  // Each builder's pieces at the heights it lays them.
  using content::world::Family;
  struct Laid {
    engine::TemplatePtr piece;
    float height;
  };
  const auto& fog = content::world::fogWalkways();
  const auto& pipes = content::world::pipelines();
  const auto& mountain = content::world::mountainBases(Family::Mountain);
  for (Laid laid : {Laid{fog.begobj[0], 0.0f}, Laid{pipes.contobj[0], 0.0f}, Laid{content::world::swampBases()[0], 0.3f},
                    Laid{content::world::woodBases()[0], 0.6f}, Laid{mountain.obj[0], 0.5f}, Laid{mountain.obj[1], 0.51f}}) {
    engine::GameObject& o = engine.instantiate(laid.piece, {0.0f, laid.height});
    auto* slab = o.getComponent<engine::BoxCollider>();
    ASSERT_NE(slab, nullptr);
    const float top = laid.height + slab->offset().y + slab->size().y * 0.5f;
    const float underside = top - slab->size().y;
    EXPECT_GE(underside - g::kSurfaceY, fair::kLeastRoomUnderSlab - 0.01f) << laid.piece->name();
    EXPECT_LE(top - g::kSurfaceY, fair::kHighestSlabTop + 0.01f) << laid.piece->name();
    engine::destroy(o);
  }
}

}  // namespace
