/*
 * Checks where rectangles land on the screen, from anchors, pivots, offsets and sizes given in
 * canvas reference units. The parameterised suite puts one widget straight under the canvas and
 * compares its screen rectangle at several screen sizes. The other tests change a laid-out tree
 * (parent size, parent, group position, reference resolution) and check that the widgets below
 * follow. Apart from one check that reads a rectangle right after its parent grows, a frame runs
 * between a change and the check, so that the layout can take it in.
 */
#include <functional>

#include "WidgetFixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// One widget on one screen. `setup` works in reference units, while `expected` is in pixels after
// scaling, so the same setup can serve several screens.
struct LayoutCase {
  const char* name;
  int screenW, screenH;
  std::function<void(RectTransform&)> setup;
  Rect expected;  ///< screen pixels
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `LayoutCase`. Failures then show the case name instead of raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// The arguments of `place` are anchor, pivot, position and size. With both points in the middle,
// the 200 x 100 rectangle straddles the screen centre: 960 - 100 = 860 and 540 - 50 = 490.
void centred(RectTransform& r) { r.place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}); }
// Offsets from the top-right corner are negative to go inwards: 1920 - 40 - 120 = 1760 and 1080 -
// 40 - 120 = 920.
void topRight(RectTransform& r) { r.place({1, 1}, {1, 1}, {-40, -40}, {120, 120}); }
// A pivot that differs from the anchor: the rectangle's bottom-left corner, not its centre, goes
// to the middle of the screen, at 960,540.
void pivotApart(RectTransform& r) { r.place({0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}); }
// The insets run left, bottom, right, top. On 1920 x 1080 that leaves 1920 - 10 - 30 = 1880 by
// 1080 - 20 - 40 = 1020.
void stretched(RectTransform& r) { r.stretch(10, 20, 30, 40); }
void bottomBar(RectTransform& r) {
  // The anchors span the bottom edge, so the size delta is added to the parent's width: 1920 - 100
  // = 1820, centred by the pivot to start at 50. Vertically they coincide, so 80 is the plain
  // height.
  r.setAnchors({0, 0}, {1, 0});
  r.setPivot({0.5f, 0});
  r.setSizeDelta({-100, 80});
  r.setAnchoredPosition({0, 16});
}

// The plain tests need a suite without a parameter, so the alias below gives them a name of their
// own on the same fixture.
class LayoutTest : public ui_test::WidgetTest, public testing::WithParamInterface<LayoutCase> {};
using RectLayoutTest = ui_test::WidgetTest;

TEST_P(LayoutTest, PlacesTheRectOnTheScreen) {
  const LayoutCase& c = GetParam();
  // Set before the widget exists and before the frame that lays it out, so the rectangle is worked
  // out for this screen.
  engine::Screen::setSize(c.screenW, c.screenH);
  auto& rt = object("w", canvasObject).addComponent<RectTransform>();
  c.setup(rt);
  frames(1);
  expectRect(rt.screenRect(), c.expected);
}

// 1280 x 720 is the same 16:9 canvas at 2/3 scale; 1440 x 1080 is a narrower canvas (1440
// reference pixels wide) at scale 1, so edge-anchored widgets follow the edges.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutTest,
    testing::Values(
        LayoutCase{"centred", 1920, 1080, centred, {860, 490, 200, 100}},
        LayoutCase{"topRight", 1920, 1080, topRight, {1760, 920, 120, 120}},
        LayoutCase{"pivotApart", 1920, 1080, pivotApart, {960, 540, 100, 100}},
        LayoutCase{"stretched", 1920, 1080, stretched, {10, 20, 1880, 1020}},
        LayoutCase{"bottomBar", 1920, 1080, bottomBar, {50, 16, 1820, 80}},
        LayoutCase{"centredSmall", 1280, 720, centred, {573.33f, 326.67f, 133.33f, 66.67f}},
        LayoutCase{"topRightSmall", 1280, 720, topRight, {1173.33f, 613.33f, 80, 80}},
        LayoutCase{"stretchedSmall", 1280, 720, stretched, {6.67f, 13.33f, 1253.33f, 680}},
        LayoutCase{"centredNarrow", 1440, 1080, centred, {620, 490, 200, 100}},
        LayoutCase{"topRightNarrow", 1440, 1080, topRight, {1280, 920, 120, 120}},
        LayoutCase{"bottomBarNarrow", 1440, 1080, bottomBar, {50, 16, 1340, 80}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectLayoutTest, ChildrenFollowTheirParentsRectAndPivot) {
  auto& parent = widget("parent", {0, 0}, {100, 100}, {400, 200});
  auto& child = widget("child", {1, 1}, {-10, -10}, {50, 50}, &parent);
  auto& childRect = *child.getComponent<RectTransform>();
  frames(1);
  // The parent spans 100..500 x 100..300. The child's top-right corner is 10 inside the parent's,
  // at 490,290, and its size of 50 puts the origin at 440,240.
  expectRect(childRect.screenRect(), {440, 240, 50, 50});

  // A parent that grows carries its top-right child along at once, without waiting a frame.
  parent.getComponent<RectTransform>()->setSizeDelta({600, 300});
  // The parent's corner is now at 700,400, so the child moves by 200,100. No frame runs in
  // between: reading the rectangle must itself take in the parent's new size.
  expectRect(childRect.screenRect(), {640, 340, 50, 50});

  engine::Screen::setSize(1280, 720);
  frames(1);
  expectRect(childRect.screenRect(), {426.67f, 226.67f, 33.33f, 33.33f});
}

TEST_F(RectLayoutTest, ATransformMovedByHandStaysMoved) {
  // Icons are closed up by moving them in world (screen) units; the next layout keeps that.
  engine::Screen::setSize(1280, 720);
  auto& icon = widget("icon", {0, 1}, {200, -100}, {90, 90});
  auto& rt = *icon.getComponent<RectTransform>();
  frames(1);
  float before = icon.transform().position().x;
  icon.transform().translate({-100, 0});
  // Two frames, so that the layout has its chance to put the icon back at the old anchored
  // position.
  frames(2);
  EXPECT_NEAR(icon.transform().position().x, before - 100, 0.01f);
  // The move has to be carried into the anchored position, or a later layout would undo it. At a
  // scale of 2/3, 100 pixels divide out to 150 units, so 200 becomes 50.
  EXPECT_NEAR(rt.anchoredPosition().x, 200 - 150, 0.01f);  // 100 screen px = 150 reference px
}

// The canvas lays out again only what changed; each of these changes must still reach the
// widgets below it by the next frame.
TEST_F(RectLayoutTest, ALaidOutCanvasFollowsMovedGroupsNewParentsAndItsReferenceSize) {
  auto& left = widget("left", {0, 0}, {100, 100}, {400, 200});
  auto& right = widget("right", {0, 0}, {600, 100}, {200, 200});
  engine::GameObject& group = object("group", &left);  // no rect of its own
  auto& child = widget("child", {1, 1}, {-10, -10}, {50, 50}, &group);
  auto& childRect = *child.getComponent<RectTransform>();
  frames(2);
  expectRect(childRect.screenRect(), {440, 240, 50, 50});

  group.transform().setLocalPosition({30, 0});
  frames(1);
  // A group without a rect is passed over: the child is still anchored to `left`, and moving the
  // group by 30 does not shift it.
  expectRect(childRect.screenRect(), {440, 240, 50, 50});  // placed in the group's parent rect

  // Now anchored to `right`, which spans 600..800 x 100..300: 800 - 10 - 50 = 740 and 300 - 10 -
  // 50 = 240.
  child.setParent(&right, false);
  frames(1);
  expectRect(childRect.screenRect(), {740, 240, 50, 50});

  // Doubling the reference size halves the scale to 0.5, so positions and sizes on the screen all
  // halve: 740 becomes 370 and 50 becomes 25.
  canvas->setReferenceResolution({3840, 2160});
  frames(1);
  expectRect(right.getComponent<RectTransform>()->screenRect(), {300, 50, 100, 100});
  expectRect(childRect.screenRect(), {370, 120, 25, 25});
}

TEST_F(RectLayoutTest, TheCanvasCoversTheScreenWithTheReferenceHeight) {
  engine::Screen::setSize(1280, 720);
  frames(1);
  EXPECT_FLOAT_EQ(canvas->scale(), 720.0f / 1080.0f);
  // The canvas rectangle is in reference units around its own centre, while its transform sits at
  // the screen centre in pixels. Hence -960,-540 here and 640,360 below.
  expectRect(canvas->rect(), {-960, -540, 1920, 1080});
  EXPECT_EQ(canvasObject->transform().position(), (Vec2{640, 360}));
}

}  // namespace
