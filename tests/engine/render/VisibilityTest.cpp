/*
 * Checks when drawables become visible or invisible and which callbacks their objects' behaviours
 * receive. Once a frame the renderer walks its drawables, compares their world bounds with the
 * camera's view and reports changes. The fixture's sprites carry a VisibilityLog that writes to
 * one shared list, so the tests see both what was told and in which order. A test changes
 * something, runs a frame for the next pass and compares the list, often clearing it in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Shape;
using engine::SpriteRenderer;

/// Writes down every visibility callback its object receives.
class VisibilityLog final : public engine::Behaviour {
 public:
  explicit VisibilityLog(std::vector<std::string>& log) : log_(log) {}

 protected:
  void onBecameVisible() override { log_.push_back(gameObject().name() + " visible"); }
  void onBecameInvisible() override { log_.push_back(gameObject().name() + " invisible"); }

 private:
  // A reference, so that all objects write into the test's one list; it has to outlive the
  // behaviour.
  std::vector<std::string>& log_;
};

/// Runs a reaction when its object becomes visible or invisible.
class OnVisibility final : public engine::Behaviour {
 public:
  explicit OnVisibility(std::function<void(bool)> react) : react_(std::move(react)) {}

 protected:
  void onBecameVisible() override { react_(true); }
  void onBecameInvisible() override { react_(false); }

 private:
  std::function<void(bool)> react_;
};

class VisibilityTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // Half the width is 8.9 units, the limit that the positions in the tests are chosen around.
    camera = &object("Main Camera").addComponent<Camera>();  // 17.8 x 10 units around 0,0
  }
  GameObject& sprite(const std::string& name, engine::Vec2 at, float size = 1.0f) {
    GameObject& o = object(name);
    o.transform().setPosition(at);
    o.addComponent<SpriteRenderer>(Shape::rect(size, size));
    // Without a behaviour on the object there would be nobody to receive the callbacks.
    o.addComponent<VisibilityLog>(log);
    return o;
  }
  void moveCamera(engine::Vec2 to) { camera->transform().setPosition(to); }

  Camera* camera = nullptr;
  std::vector<std::string> log;
};

TEST_F(VisibilityTest, StartsInvisibleAndBecomesVisibleOnTheFirstPassInView) {
  GameObject& inView = sprite("near", {2, 0});
  sprite("far", {40, 0});
  EXPECT_FALSE(inView.getComponent<SpriteRenderer>()->isVisible());
  frames(1);
  // The far sprite is not reported: being out of view on its first pass is no change from the
  // invisible start.
  EXPECT_EQ(log, (std::vector<std::string>{"near visible"}));
  frames(3);
  EXPECT_EQ(log.size(), 1u) << "no repeats while nothing changes";
}

TEST_F(VisibilityTest, CameraMovingAlongRaisesEnterAndLeave) {
  sprite("a", {0, 0});
  sprite("b", {18, 0});
  frames(1);
  log.clear();

  // The view now spans 10.1 .. 27.9, which takes in b at 17.5 .. 18.5.
  moveCamera({19, 0});  // a is 19 units behind: well outside the 8.9-unit half width
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a invisible", "b visible"}));

  log.clear();
  // The view's right edge at 18.39 still cuts through b, so b is not reported either.
  moveCamera({9.5f, 0});  // the view's left edge at 0.61 is just past a's right edge at 0.5
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{}));
  moveCamera({9.3f, 0});  // left edge at 0.41: a's edge is back in view
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a visible"}));
}

TEST_F(VisibilityTest, DisablingTheRendererOrDestroyingItsObjectEndsVisibility) {
  GameObject& a = sprite("a", {0, 0});
  sprite("b", {1, 0});
  frames(1);
  log.clear();
  a.getComponent<SpriteRenderer>()->setEnabled(false);
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a invisible"}));
  a.getComponent<SpriteRenderer>()->setEnabled(true);
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a invisible", "a visible"}));
  engine.destroy(a);
  frames(2);  // a removed object says nothing more, and the others go on
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(VisibilityTest, BoundsFollowRotationScaleAndParents) {
  GameObject& holder = object("holder");
  holder.transform().setPosition({9.6f, 0});
  GameObject& plank = object("plank", &holder);
  plank.addComponent<SpriteRenderer>(Shape::rect(2.0f, 0.1f));  // spans 8.6 .. 10.6: in view
  plank.addComponent<VisibilityLog>(log);
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"plank visible"}));
  plank.transform().setLocalRotation(90.0f);  // now 0.1 wide at x 9.6: out of the view
  frames(1);
  EXPECT_EQ(log.back(), "plank invisible");
  // The plank is turned, so its thin side lies along x: 0.1 * 20 = 2 units wide, which is 8.6 ..
  // 10.6 again.
  holder.transform().setLocalScale({20.0f, 1.0f});  // widens with the parent's scale
  frames(1);
  EXPECT_EQ(log.back(), "plank visible");
}

TEST_F(VisibilityTest, AFlipANewShapeOrANewParentMovesTheBoundsOfAStillSprite) {
  GameObject& holder = object("holder");
  holder.transform().setPosition({-4, 0});
  GameObject& s = object("s");
  s.transform().setPosition({8, 0});
  auto& sprite = s.addComponent<SpriteRenderer>(Shape::rect(1, 1).translate({1.5f, 0}));  // 9 .. 10: out
  s.addComponent<VisibilityLog>(log);
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{}));

  // The flip mirrors the shape about the object's own x, so the offset of 1.5 becomes -1.5.
  sprite.setFlipX(true);  // 6 .. 7
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"s visible"}));
  // The flip stays on for the new shape: its offset of -2 acts as +2.
  sprite.setShape(Shape::rect(1, 1).translate({-2, 0}));  // mirrored: 9.5 .. 10.5
  frames(1);
  EXPECT_EQ(log.back(), "s invisible");
  // With false the local position of 8 is kept, so the object lands at -4 + 8 = 4 in the world,
  // and the mirrored shape lies 2 further right.
  s.setParent(&holder, false);  // 5.5 .. 6.5
  frames(1);
  EXPECT_EQ(log.back(), "s visible");
}

TEST_F(VisibilityTest, DrawablesGoneBeforeATidyLeaveTheOthersReporting) {
  GameObject& a = sprite("a", {0, 0});
  sprite("b", {1, 0});
  GameObject& c = sprite("c", {2, 0});
  GameObject& d = sprite("d", {3, 0});
  frames(1);
  engine.destroy(a);
  // 130 frames are about 2.2 s, enough for a tidy to happen after a is gone. c is then destroyed
  // without time for another one.
  frames(130);  // the renderer tidies its list of drawables every two seconds or so
  engine.destroy(c);
  frames(1);
  log.clear();
  // d comes after both removed drawables, so it is the one missed if removals upset the walk.
  d.transform().setPosition({40, 0});
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"d invisible"}));
}

TEST_F(VisibilityTest, WithoutACameraNothingChanges) {
  sprite("a", {0, 0});
  frames(1);
  // The camera pointer is of no use once this frame has run, so moveCamera must not be called
  // afterwards.
  engine.destroy(camera->gameObject());
  frames(1);
  GameObject& later = sprite("later", {0, 0});
  frames(2);
  // Losing the camera does not count as leaving the view: a gets no invisible callback, and the
  // later sprite is never found visible.
  EXPECT_EQ(log, (std::vector<std::string>{"a visible"}));
  EXPECT_FALSE(later.getComponent<SpriteRenderer>()->isVisible());
}

TEST_F(VisibilityTest, ChangesMadeByACallbackReachTheDrawablesLaterInTheSamePass) {
  GameObject& a = sprite("a", {0, 0});
  GameObject& b = sprite("b", {1, 0});
  GameObject& c = sprite("c", {2, 0});
  GameObject& d = sprite("d", {3, 0});
  c.getComponent<SpriteRenderer>()->setEnabled(false);
  a.addComponent<OnVisibility>([&](bool visible) {
    // The first pass reports a as visible; the switches must wait until it leaves.
    if (visible) return;
    b.getComponent<SpriteRenderer>()->setEnabled(false);
    c.getComponent<SpriteRenderer>()->setEnabled(true);
    engine.destroy(d);
  });
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a visible", "b visible", "d visible"}));
  log.clear();

  a.transform().setPosition({40, 0});
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a invisible", "b invisible", "c visible"}))
      << "a drawable switched off, or on, by an earlier callback hears of it in that same pass; a "
         "destroyed one is still there until the frame ends";
  log.clear();
  c.transform().setPosition({40, 0});
  // d is gone by now without ever having been told it became invisible.
  frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"c invisible"}));
}

TEST_F(VisibilityTest, AnObjectSwitchedOffLosesItsVisibilityQuietlyAndRegainsItOnReturn) {
  GameObject& a = sprite("a", {0, 0});
  frames(1);
  a.setActive(false);
  // A pass runs while the object is away and drops its visible state silently, which is why the
  // return is reported as a second visible.
  frames(1);
  EXPECT_FALSE(a.getComponent<SpriteRenderer>()->isVisible());
  a.transform().setPosition({1, 0});  // moved while away: the bounds on return are the new ones
  a.setActive(true);
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a visible", "a visible"}))
      << "an inactive object's behaviours hear nothing while it is away";
  // No pass sees the object inactive this time, so it still counts as visible and the next one
  // reports the loss.
  a.setActive(false);  // away and back between two passes, moved out of view meanwhile
  a.transform().setPosition({40, 0});
  a.setActive(true);
  frames(1);
  EXPECT_EQ(log.back(), "a invisible");
  EXPECT_FALSE(a.getComponent<SpriteRenderer>()->isVisible());
}

TEST_F(VisibilityTest, DrawablesMadeInACallbackWaitForTheNextPassAndTheRestGoOn) {
  std::vector<GameObject*> made;
  GameObject& maker = sprite("maker", {0, 0});
  maker.addComponent<OnVisibility>([&](bool visible) {
    if (!visible) return;
    // All 64 lie in view, at x 0 .. 6.3, so only the moment of their creation can keep them out of
    // the current pass.
    for (int i = 0; i < 64; ++i) made.push_back(&sprite("made" + std::to_string(i), {0.1f * i, 1}));
  });
  sprite("after", {1, 0});
  frames(1);
  // The sprite after the maker is still reported although the callback added drawables in the
  // middle of the walk.
  EXPECT_EQ(log, (std::vector<std::string>{"maker visible", "after visible"}));
  frames(1);
  ASSERT_EQ(made.size(), 64u);
  // The new ones are reported in the order they were made.
  EXPECT_EQ(log.size(), 2u + 64u);
  EXPECT_EQ(log[2], "made0 visible");
  EXPECT_EQ(log.back(), "made63 visible");
}

TEST_F(VisibilityTest, WorldBoundsFollowEveryChangeAtOnceWithoutAPass) {
  GameObject& holder = object("holder");
  GameObject& other = object("other");
  other.transform().setPosition({0, 5});
  GameObject& s = object("s", &holder);
  auto& sprite = s.addComponent<SpriteRenderer>(Shape::rect(2, 1).translate({1, 0}));  // x 0 .. 2, y -0.5 .. 0.5
  frames(1);
  struct Change {
    const char* what;
    std::function<void()> make;
    engine::Rect expected;
  };
  // The changes build on each other, so their order matters. With the parent at 10 the shape spans
  // 10 .. 12, and the flip turns that into 8 .. 10. The centred 4 x 1 shape gives 8 .. 12, and a
  // quarter turn about (10, 0) makes it 1 wide and 4 high. Under the unturned new parent at (0, 5)
  // it lies flat again, and the old parent no longer has any effect.
  const std::vector<Change> changes = {
      {"the parent moves", [&] { holder.transform().setPosition({10, 0}); }, {10, -0.5f, 2, 1}},
      {"a flip", [&] { sprite.setFlipX(true); }, {8, -0.5f, 2, 1}},
      {"a new shape", [&] { sprite.setShape(Shape::rect(4, 1)); }, {8, -0.5f, 4, 1}},
      {"the parent turns", [&] { holder.transform().setLocalRotation(90); }, {9.5f, -2, 1, 4}},
      {"a new parent", [&] { s.setParent(&other, false); }, {-2, 4.5f, 4, 1}},
      {"the old parent moves", [&] { holder.transform().setPosition({50, 0}); }, {-2, 4.5f, 4, 1}},
  };
  for (const Change& change : changes) {
    // No frame runs inside this loop, so worldBounds itself has to notice the change.
    change.make();
    const engine::Rect b = sprite.worldBounds();
    EXPECT_NEAR(b.x, change.expected.x, 1e-4f) << change.what;
    EXPECT_NEAR(b.y, change.expected.y, 1e-4f) << change.what;
    EXPECT_NEAR(b.width, change.expected.width, 1e-4f) << change.what;
    EXPECT_NEAR(b.height, change.expected.height, 1e-4f) << change.what;
  }
}

}  // namespace

// A drawable on an object without behaviours is passed over by the walk (nothing there can hear
// of it) and answers isVisible() as the last walk would have; once its object gains a behaviour,
// the walk takes it up from that state and tells only the changes that follow.
TEST_F(VisibilityTest, ADrawableNobodyHearsAnswersAsTheLastPassAndIsTakenUpWhenItGainsAListener) {
  GameObject& quiet = object("quiet");
  quiet.addComponent<SpriteRenderer>(Shape::rect(1, 1));
  const SpriteRenderer& renderer = *quiet.getComponent<SpriteRenderer>();
  EXPECT_FALSE(renderer.isVisible()) << "no pass has seen it yet";
  frames(1);
  EXPECT_TRUE(renderer.isVisible());
  moveCamera({40, 0});
  // The camera's move alone does not alter the answer; it takes a pass.
  EXPECT_TRUE(renderer.isVisible()) << "as the last pass found it";
  frames(1);
  EXPECT_FALSE(renderer.isVisible());
  moveCamera({0, 0});
  // This pass finds the object in view again before anybody listens, so visible is the state the
  // walk starts from.
  frames(1);
  quiet.addComponent<VisibilityLog>(log);  // in view already: nothing to tell
  frames(2);
  EXPECT_TRUE(log.empty());
  moveCamera({40, 0});
  frames(1);
  // Only the change after the listener was added is told; the earlier coming and going leaves no
  // trace.
  EXPECT_EQ(log, (std::vector<std::string>{"quiet invisible"}));
  EXPECT_FALSE(renderer.isVisible());
}
