/*
 * Asks which widget lies under a screen point and compares its name with the expected one. The
 * first tests cover the rules one by one: drawing order, widgets that let presses through, masks,
 * canvas order, rotation and scale. The parameterised suite then guards the answers the raycaster
 * keeps: it asks, makes one change, and asks again at the same point. Many checks ask straight
 * after a change with no frame between, so a change has to take effect by itself; where a frame is
 * needed, the test or case runs it.
 */
#include "WidgetFixture.h"

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vec2;

class RaycastTest : public ui_test::WidgetTest {
 protected:
  // Turns a miss into the word "none", so that hits and misses compare as plain names.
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
  // `front` spans 960..1160 x 440..640. Moving the pivot to the middle centres the badge on the
  // corner 1160,640, where it covers 1130..1190 x 610..670.
  panel("badge", {1, 1}, {0, 0}, {60, 60}, &front).getComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
  frames(1);

  struct Case {
    Vec2 point;
    const char* hit;
  };
  // The point 1185,665 is outside `front` but on its badge: without a mask, a child can be hit
  // beyond its parent. At 1300,540 there is no widget.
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
  // Each switch below is turned back before the next one is tried, so `front` is on top again and
  // one cause is tested at a time. No frame runs in between.
  image->setRaycastTarget(false);
  EXPECT_EQ(hitAt(centre), "back");
  image->setRaycastTarget(true);

  image->setEnabled(false);
  EXPECT_EQ(hitAt(centre), "back");
  image->setEnabled(true);

  front.setActive(false);
  EXPECT_EQ(hitAt(centre), "back");
  front.setActive(true);

  // Left in place, since the last step hides the whole canvas and expects no hit whatever the
  // group says.
  front.addComponent<engine::CanvasGroup>().setBlocksRaycasts(false);
  EXPECT_EQ(hitAt(centre), "back");

  canvasObject->setActive(false);
  EXPECT_EQ(hitAt(centre), "none");
}

TEST_F(RaycastTest, TextsAreNotTargetsUnlessAsked) {
  panel("button", {0.5f, 0.5f}, {0, 0}, {300, 100});
  // Same place and size as the panel, and drawn above it as the later sibling. If texts were
  // targets by default, the first check would return "label".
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
  // The row covers y 590..690 and the window 440..640, so they share 590..640. 620 is in both,
  // while 670 is in the row alone and the mask cuts it off.
  panel("row", {0.5f, 0.5f}, {0, 100}, {200, 100}, &window);  // half of it above the window
  frames(1);
  EXPECT_EQ(hitAt({960, 620}), "row");  // inside both
  EXPECT_EQ(hitAt({960, 670}), "none");   // the row's part above the window
}

TEST_F(RaycastTest, HigherCanvasesAreHitFirst) {
  panel("low", {0.5f, 0.5f}, {0, 0}, {200, 200});
  // No parent is given, so this canvas stands beside the fixture's own rather than inside it, and
  // the sort order decides between the two.
  auto& overlayRoot = object("Overlay");
  overlayRoot.addComponent<engine::Canvas>().setSortOrder(5);
  panel("high", {0.5f, 0.5f}, {0, 0}, {100, 100}, &overlayRoot);
  frames(1);
  EXPECT_EQ(hitAt({960, 540}), "high");
  // "high" covers 910..1010, so a point at 1040 misses it and falls through to the panel on the
  // lower canvas, which spans 860..1060.
  EXPECT_EQ(hitAt({1040, 540}), "low");
}

TEST_F(RaycastTest, ScaledAndRotatedWidgetsAreHitWhereTheyAppear) {
  auto& w = panel("w", {0.5f, 0.5f}, {0, 0}, {200, 20});
  // Turned about its centre, the 200 x 20 bar covers 950..970 x 440..640. The unrotated shape
  // would give the opposite answers at both points below.
  w.transform().setLocalRotation(90);  // now a tall thin bar
  frames(1);
  EXPECT_EQ(hitAt({960, 620}), "w");
  EXPECT_EQ(hitAt({1040, 540}), "none");
  // At zero scale the widget covers no area, so even its own centre is not a hit.
  w.transform().setLocalScale({0, 0});
  EXPECT_EQ(hitAt({960, 540}), "none");
}

// The raycaster answers from what it drew up from the widgets; every change that moves what a
// point hits must show in the very next answer. Screen 1920 x 1080: back covers the middle; front
// (300 x 300) sits in holder (200 x 200, a mask, a canvas group), so front shows only inside
// holder. Each case first asks once (so an answer is kept), changes one thing, and asks again.
struct StaleCase {
  // `before` is the answer that gets kept and `after` the one that must replace it. They differ in
  // every case but none may pass by chance, so `before` is checked too.
  const char* name;
  Vec2 point;
  const char* before;
  std::function<void(class StaleAnswerTest&)> change;
  const char* after;
};

void PrintTo(const StaleCase& c, std::ostream* out) { *out << c.name; }

class StaleAnswerTest : public RaycastTest, public testing::WithParamInterface<StaleCase> {
 protected:
  StaleAnswerTest() {
    panel("back", {0.5f, 0.5f}, {0, 0}, {400, 400});
    holder = &widget("holder", {0.5f, 0.5f}, {0, 0}, {200, 200});
    mask = &holder->addComponent<engine::RectMask>();
    group = &holder->addComponent<engine::CanvasGroup>();
    front = &panel("front", {0.5f, 0.5f}, {0, 0}, {300, 300}, holder);
    // Lays the tree out once, so that the first question in a test is answered from settled
    // rectangles.
    frames(1);
  }
  engine::Image& frontImage() { return *front->getComponent<engine::Image>(); }

 public:
  engine::GameObject* holder = nullptr;
  engine::GameObject* front = nullptr;
  engine::RectMask* mask = nullptr;
  engine::CanvasGroup* group = nullptr;
  // The case lambdas are written inside `StaleCases`, and friendship lets them use the fixture's
  // protected helpers such as `frontImage()`, `panel()` and `frames()`.
  friend struct StaleCases;
};

struct StaleCases {
  static std::vector<StaleCase> all() {
    // `front` reaches to x = 1110 but `holder` and its mask end at 1060. So 1085 shows `back`
    // while the mask works and `front` once it is gone.
    const Vec2 centre{960, 540}, edge{1085, 540};  // edge: in front, outside holder
    using T = StaleAnswerTest;
    return {
        {"NotATarget", centre, "front", [](T& t) { t.frontImage().setRaycastTarget(false); }, "back"},
        {"ImageDisabled", centre, "front", [](T& t) { t.frontImage().setEnabled(false); }, "back"},
        {"ObjectHidden", centre, "front", [](T& t) { t.front->setActive(false); }, "back"},
        {"ParentHidden", centre, "front", [](T& t) { t.holder->setActive(false); }, "back"},
        {"GroupStopsBlocking", centre, "front", [](T& t) { t.group->setBlocksRaycasts(false); }, "back"},
        {"GroupDisabled", centre, "front",
         [](T& t) {
           // With blocking off, `back` would be hit. Disabling the group as well makes its setting
           // count for nothing, so `front` is the answer again.
           t.group->setBlocksRaycasts(false);
           t.group->setEnabled(false);
         },
         "front"},
        {"MaskDisabled", edge, "back", [](T& t) { t.mask->setEnabled(false); }, "front"},
        {"MaskRemoved", edge, "back",
         [](T& t) {
           // Destroys the mask component, not the object that carries it. The frame lets the
           // removal happen before the next question.
           t.engine.destroy(*t.mask);
           t.frames(1);
         },
         "front"},
        {"ParentMoved", centre, "front", [](T& t) { t.holder->transform().setLocalPosition({300, 0}); }, "back"},
        {"SiblingMovedOver", centre, "front",
         [](T& t) {
           // Starts at x = 1560, clear of the centre. The question asked in between makes the
           // raycaster keep an answer that already includes the marker, so the move alone must
           // outdate it.
           auto& marker = t.panel("marker", {0.5f, 0.5f}, {600, 0}, {20, 20});
           t.frames(1);
           ASSERT_EQ(t.hitAt({960, 540}), "front");
           marker.transform().setLocalPosition({0, 0});
         },
         "marker"},
        {"BroughtToTheFront", centre, "front",
         [](T& t) {
           // Detaching and attaching again changes the order of siblings but no position. `back`
           // covers the centre before and after, and what changes is that it is now above
           // `holder`.
           engine::GameObject* back = t.canvasObject->findChild("back");
           back->setParent(nullptr, false);
           back->setParent(t.canvasObject, false);  // now the last child: drawn over holder
         },
         "back"},
        {"RectShrunk", {1010, 540}, "front",
         [](T& t) { t.front->getComponent<engine::RectTransform>()->setSizeDelta({20, 20}); }, "back"},
        {"MovedOutOfTheCanvas", centre, "front", [](T& t) { t.front->setParent(nullptr); }, "back"},
        {"MovedIntoTheCanvas", {960 + 250, 540}, "none",
         [](T& t) {
           // Built complete outside the canvas, then moved in. Its centre lands at 960 + 250 =
           // 1210, beyond the right edge of `back` at 1160, so the point was empty before.
           auto& stray = t.object("stray");
           stray.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {250, 0}, {50, 50});
           stray.addComponent<engine::Image>();
           stray.setParent(t.canvasObject, false);
           t.frames(1);
         },
         "stray"},
        {"Destroyed", centre, "front",
         [](T& t) {
           // The frame is needed for the object to be gone by the time of the second question.
           t.engine.destroy(*t.front);
           t.frames(1);
         },
         "back"},
        {"ScreenResized", {1600, 1080}, "none",
         [](T& t) {
           // `back` grows from 760..1160 to 1520..2320 across, which takes in x = 1600. `holder`
           // then starts at 1720, so `front` stays clear of the point.
           engine::Screen::setSize(3840, 2160);  // twice the scale, the centre at (1920, 1080)
           t.frames(1);
         },
         "back"},
        {"CanvasOrderChanged", centre, "front",
         [](T& t) {
           auto& other = t.object("Other");
           auto& otherCanvas = other.addComponent<engine::Canvas>();
           // Starts below the fixture's canvas, and the question asked in between confirms that.
           // Raising the order to 1 then flips the result without moving any widget.
           otherCanvas.setSortOrder(-1);
           t.panel("under", {0.5f, 0.5f}, {0, 0}, {50, 50}, &other);
           t.frames(1);
           ASSERT_EQ(t.hitAt({960, 540}), "front");
           otherCanvas.setSortOrder(1);
         },
         "under"},
    };
  }
};

TEST_P(StaleAnswerTest, TheNextAnswerSeesTheChange) {
  const StaleCase& c = GetParam();
  // This first question is what makes the raycaster keep an answer; without it the second could be
  // right without noticing the change.
  ASSERT_EQ(hitAt(c.point), c.before);
  c.change(*this);
  EXPECT_EQ(hitAt(c.point), c.after);
}

INSTANTIATE_TEST_SUITE_P(Changes, StaleAnswerTest, testing::ValuesIn(StaleCases::all()),
                         [](const testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.name); });

}  // namespace
