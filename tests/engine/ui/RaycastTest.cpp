#include "WidgetFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vec2;

class RaycastTest : public ui_test::WidgetTest {
 protected:
  std::string hitAt(Vec2 p) {
    engine::Graphic* g = ui().raycast(p);
    return g ? g->gameObject().name() : "none";
  }
};

// Screen 1920 x 1080 (scale 1): back covers the middle, front (a later sibling) overlaps its
// right half, and front's child sits on front's top-right corner, half outside it.
TEST_F(RaycastTest, TheTopmostTargetWins) {
  panel("back", {0.5f, 0.5f}, {0, 0}, {400, 400});
  auto& front = panel("front", {0.5f, 0.5f}, {100, 0}, {200, 200});
  panel("badge", {1, 1}, {0, 0}, {60, 60}, &front).getComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
  frames(1);

  struct Case {
    Vec2 point;
    const char* hit;
  };
  for (const Case& c : {Case{{800, 540}, "back"}, Case{{1060, 540}, "front"}, Case{{1160, 640}, "badge"},
                        Case{{1185, 665}, "badge"}, Case{{1300, 540}, "none"}}) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(hitAt(c.point), c.hit);
  }
}

TEST_F(RaycastTest, HiddenDisabledAndNonTargetWidgetsLetPressesThrough) {
  panel("back", {0.5f, 0.5f}, {0, 0}, {400, 400});
  auto& front = panel("front", {0.5f, 0.5f}, {0, 0}, {200, 200});
  frames(1);
  const Vec2 centre{960, 540};
  ASSERT_EQ(hitAt(centre), "front");

  auto* image = front.getComponent<engine::Image>();
  image->setRaycastTarget(false);
  EXPECT_EQ(hitAt(centre), "back");
  image->setRaycastTarget(true);

  image->setEnabled(false);
  EXPECT_EQ(hitAt(centre), "back");
  image->setEnabled(true);

  front.setActive(false);
  EXPECT_EQ(hitAt(centre), "back");
  front.setActive(true);

  front.addComponent<engine::CanvasGroup>().setBlocksRaycasts(false);
  EXPECT_EQ(hitAt(centre), "back");

  canvasObject->setActive(false);
  EXPECT_EQ(hitAt(centre), "none");
}

TEST_F(RaycastTest, TextsAreNotTargetsUnlessAsked) {
  panel("button", {0.5f, 0.5f}, {0, 0}, {300, 100});
  auto& label = widget("label", {0.5f, 0.5f}, {0, 0}, {300, 100});
  auto& text = label.addComponent<engine::Text>("PLAY");
  frames(1);
  EXPECT_EQ(hitAt({960, 540}), "button");
  text.setRaycastTarget(true);
  EXPECT_EQ(hitAt({960, 540}), "label");
}

TEST_F(RaycastTest, AMaskHidesItsChildrenOutsideItsRect) {
  auto& window = panel("window", {0.5f, 0.5f}, {0, 0}, {200, 200});
  window.addComponent<engine::RectMask>();
  panel("row", {0.5f, 0.5f}, {0, 100}, {200, 100}, &window);  // half of it above the window
  frames(1);
  EXPECT_EQ(hitAt({960, 620}), "row");  // inside both
  EXPECT_EQ(hitAt({960, 670}), "none");   // the row's part above the window
}

TEST_F(RaycastTest, HigherCanvasesAreHitFirst) {
  panel("low", {0.5f, 0.5f}, {0, 0}, {200, 200});
  auto& overlayRoot = object("Overlay");
  overlayRoot.addComponent<engine::Canvas>().setSortOrder(5);
  panel("high", {0.5f, 0.5f}, {0, 0}, {100, 100}, &overlayRoot);
  frames(1);
  EXPECT_EQ(hitAt({960, 540}), "high");
  EXPECT_EQ(hitAt({1040, 540}), "low");
}

TEST_F(RaycastTest, ScaledAndRotatedWidgetsAreHitWhereTheyAppear) {
  auto& w = panel("w", {0.5f, 0.5f}, {0, 0}, {200, 20});
  w.transform().setLocalRotation(90);  // now a tall thin bar
  frames(1);
  EXPECT_EQ(hitAt({960, 620}), "w");
  EXPECT_EQ(hitAt({1040, 540}), "none");
  w.transform().setLocalScale({0, 0});
  EXPECT_EQ(hitAt({960, 540}), "none");
}

}  // namespace
