// Setting a row of objects onto the camera, and the two-variant fan.
#include <gtest/gtest.h>

#include "HazardFixture.h"
#include "game/hazards/FHcontroller.h"
#include "game/hazards/faninit1big.h"

namespace hazards_test {
namespace {

using testing_support::ScopedScriptedRandom;

// A host at x 10 and a camera at x 4, both away from the origin, so that mixing up world and local
// positions would show in the checks.
class FHcontrollerTest : public HazardTest {
 protected:
  FHcontrollerTest() {
    camera = &object("Main Camera");
    camera->transform().setPosition({4.0f, 0.0f});
    host = &object("fh");
    host->transform().setPosition({10.0f, 1.0f});
    controller = &host->addComponent<FHcontroller>();
    controller->inits = namedTemplates("row", 4);
    // One empty slot per template; the controller fills slot i with the copy of template i.
    controller->initobjs.resize(4);
  }

  engine::GameObject* camera = nullptr;
  engine::GameObject* host = nullptr;
  FHcontroller* controller = nullptr;
};

TEST_F(FHcontrollerTest, CopiesStandThreeUnitsApartLeftwardOnTheCamera) {
  frames(1);
  ASSERT_EQ(camera->childCount(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    engine::GameObject* copy = controller->initobjs[i].get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "row" + std::to_string(i) + "(Clone)");
    EXPECT_EQ(copy->parent(), camera);
    // World positions run 10, 7, 4, 1: the row starts at the host and goes left, although the
    // camera is the parent.
    EXPECT_EQ(copy->transform().position(), (engine::Vec2{10.0f - 3.0f * static_cast<float>(i), 1.0f}));
  }
  camera->transform().setPosition({6.0f, 0.0f});
  // Moving the camera by 2 takes the first copy from 10 to 12.
  EXPECT_EQ(controller->initobjs[0]->transform().position(), (engine::Vec2{12.0f, 1.0f}));
}

TEST_F(FHcontrollerTest, FreshSkipsTheFirstEntryButStillRemovesItWhenDestroyed) {
  engine::GameObject& given = object("given");
  controller->initobjs[0] = engine::Ref<engine::GameObject>(given);
  // With fresh set, slot 0 keeps the given object and the row begins one entry later, so slots 1,
  // 2 and 3 stand at 10, 7 and 4.
  controller->fresh = true;
  frames(1);
  EXPECT_EQ(controller->initobjs[0].get(), &given);
  EXPECT_EQ(controller->initobjs[1]->transform().position(), (engine::Vec2{10.0f, 1.0f}));
  EXPECT_EQ(controller->initobjs[3]->transform().position(), (engine::Vec2{4.0f, 1.0f}));

  engine::destroy(*controller->initobjs[2]);  // one already gone: the others still go
  frames(1);
  engine::destroy(*host);
  frames(1);
  // The given object was never a child of the camera, so it is looked up by name, while the child
  // count covers the copies.
  EXPECT_EQ(engine::findObject("given"), nullptr);
  EXPECT_EQ(camera->childCount(), 0u);
}

TEST_F(FHcontrollerTest, ClosingTheSceneWithTheRowOnTheCameraIsSafe) {
  frames(1);
  // Closing the scene removes the host, the camera and the row together, so the host's own
  // clean-up may meet copies that are already gone.
  engine.openScene(2, "next", [](engine::Scene& scene) { scene.createObject("Main Camera"); });
  frames(2);
  EXPECT_EQ(engine::findObject("row1(Clone)"), nullptr);
}

// A plain TEST, because each pass builds its own engine. The random script is declared first and
// so outlives the engine, and the pick is queued before the fan starts in the first frame. Pick 0
// takes the first entry of obj, pick 1 the second.
TEST(FanTest, PicksOneOfTwoVariantsAsItsOwnChild) {
  for (int pick : {0, 1}) {
    testing_support::ScopedScriptedRandom random;
    engine::Engine engine;
    random->pushInts({pick});
    engine::GameObject& host = engine.createObject("fan");
    host.transform().setPosition({3.0f, -2.0f});
    auto& fan = host.addComponent<faninit1big>();
    fan.obj = {namedTemplate("fanSmall"), namedTemplate("fanBig")};
    engine.frame(1.0 / 60.0);
    ASSERT_EQ(host.childCount(), 1u);
    EXPECT_EQ(host.child(0).name(), pick == 0 ? "fanSmall(Clone)" : "fanBig(Clone)");
    EXPECT_EQ(host.child(0).transform().position(), (engine::Vec2{3.0f, -2.0f}));
  }
}

}  // namespace
}  // namespace hazards_test
