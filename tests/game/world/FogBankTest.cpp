// Fog banks leapfrog with a random mirror: mirrored top to bottom they stay where they were,
// since each bank is drawn about its tile's pivot.
#include <gtest/gtest.h>

#include "content/world/Backdrops.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/optimizeInitforFog.h"
#include "game/world/WorldFixture.h"

namespace {

class FogBankTest : public world_test::WorldTest {};

TEST_F(FogBankTest, AFogBankMirroredTopToBottomStaysAtItsHeight) {
  engine::GameObject& camera = object("Main Camera");
  camera.addComponent<engine::Camera>().setOrthographicSize(5.0f);
  content::world::buildBackdrop(engine.scene(), camera, content::world::Family::Fog);
  int banks = 0;
  for (engine::GameObject* tile : engine.scene().rootObjects()) {
    auto* fog = tile->getComponent<optimizeInitforFog>();
    auto* sprite = tile->getComponent<engine::SpriteRenderer>();
    if (!fog || !sprite || fog->val > 1) continue;
    ++banks;
    const engine::Rect before = sprite->worldBounds();
    for (bool flipX : {false, true}) {
      tile->transform().setFlip(flipX, true);
      const engine::Rect after = sprite->worldBounds();
      EXPECT_NEAR(after.y, before.y, 0.05f) << tile->name();
      EXPECT_NEAR(after.yMax(), before.yMax(), 0.05f) << tile->name();
    }
  }
  EXPECT_GE(banks, 4);
}

}  // namespace
