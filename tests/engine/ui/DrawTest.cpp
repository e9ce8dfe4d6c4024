/*
 * Builds small widget trees on a canvas and checks the list of paint calls they turn into: which
 * shapes, in what order, with what rectangles, colours and clips. A test sets up its widgets, then
 * `drawn()` runs a frame, empties the recorder and draws the whole UI into it, so a list holds one
 * drawing pass. Expected values are screen pixels with y growing upwards. The painter is shared by
 * the whole fixture, so what it holds is the result of the latest `drawn()`.
 */
#include "WidgetFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace {

using engine::FillMethod;
using engine::Image;
using engine::ImageShape;
using engine::Rect;
using engine::Vec2;

// Compares within a hundredth of a pixel, because anchors and canvas scale leave small rounding
// errors in the floats.
void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

class DrawTest : public ui_test::WidgetTest {
 protected:
  /// An image of `size` centred on the screen.
  Image& image(Vec2 size, const std::string& name = "image", engine::GameObject* parent = nullptr) {
    return *panel(name, {0.5f, 0.5f}, {0, 0}, size, parent).getComponent<Image>();
  }
  // Returns the painter's own list, which the next call clears and refills. A test that stores it
  // with `auto` gets a copy and has to draw again to see a change.
  const std::vector<ui_test::RecordingPainter::Call>& drawn() {
    frames(1);
    painter.calls.clear();
    ui().draw(painter);
    return painter.calls;
  }
  ui_test::RecordingPainter painter;
};

TEST_F(DrawTest, AHorizontalFillIsClampedAndDrawnFromTheLeft) {
  Image& bar = image({200, 100});  // 860..1060 x 490..590
  bar.setFillMethod(FillMethod::Horizontal);
  struct Case {
    float set, kept;
    float drawnWidth;  ///< 0: nothing drawn
  };
  // Covers below range, empty, partial and above range. 0.25 of the 200 pixel width is 50; 1.7 is
  // kept as 1 and draws all 200. The left edge stays at 860 throughout.
  for (const Case& c : {Case{-0.5f, 0, 0}, Case{0, 0, 0}, Case{0.25f, 0.25f, 50}, Case{1.7f, 1, 200}}) {
    SCOPED_TRACE(c.set);
    bar.setFillAmount(c.set);
    EXPECT_FLOAT_EQ(bar.fillAmount(), c.kept);
    auto& calls = drawn();
    if (c.drawnWidth == 0) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, "rect");
    expectRect(calls[0].rect, {860, 490, c.drawnWidth, 100});
  }
}

TEST_F(DrawTest, ARadialFillIsAPieFromTheTopClockwise) {
  Image& dial = image({200, 200});  // centred on 960,540
  dial.setShape(ImageShape::Circle);
  dial.setFillMethod(FillMethod::Radial360);
  dial.setFillAmount(0.25f);  // the top-right quarter: from 0 degrees counter-clockwise to 90
  auto calls = drawn();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, "sector");
  EXPECT_EQ(calls[0].centre, (Vec2{960, 540}));
  EXPECT_FLOAT_EQ(calls[0].radius, 100);
  EXPECT_NEAR(calls[0].start, 0, 1e-4f);
  EXPECT_FLOAT_EQ(calls[0].sweep, 90);

  // The flip mirrors the pie about the vertical axis: the quarter from 0 to 90 degrees becomes the
  // one from 90 to 180, so the start moves while the sweep stays 90.
  dial.transform().setFlip(true, false);  // mirrored: the top-left quarter
  calls = drawn();
  EXPECT_NEAR(calls[0].start, 90, 1e-4f);
  EXPECT_FLOAT_EQ(calls[0].sweep, 90);

  // A square fills as a pie clipped to the square.
  dial.transform().setFlip(false, false);
  dial.setShape(ImageShape::Rectangle);
  dial.setFillAmount(0.5f);
  calls = drawn();
  // The sector is larger than the square, so it has to sit between the clip and its matching
  // unclip. The kinds are read from the painter, which still holds this same pass.
  ASSERT_EQ(painter.kinds(), (std::vector<std::string>{"clip", "sector", "unclip"}));
  expectRect(calls[0].rect, {860, 440, 200, 200});
  // Half the diagonal of the square, sqrt(100² + 100²), so that the pie reaches into the corners.
  // Half filled clockwise from the top is the right half: from -90 degrees counter-clockwise
  // through 180.
  EXPECT_NEAR(calls[1].radius, 141.42f, 0.01f);
  EXPECT_NEAR(calls[1].start, -90, 1e-4f);
  EXPECT_FLOAT_EQ(calls[1].sweep, 180);
}

TEST_F(DrawTest, OtherShapesFillInsideAClip) {
  Image& pill = image({200, 100});
  pill.setRounded(30);
  pill.setFillMethod(FillMethod::Vertical);
  pill.setFillAmount(0.4f);
  auto calls = drawn();
  ASSERT_EQ(painter.kinds(), (std::vector<std::string>{"clip", "rounded", "unclip"}));
  // The fill rises from the bottom: 0.4 of 100 is a clip 40 high at the same y. The pill itself is
  // drawn at full size, so its corners keep their radius of 30 whatever the fill.
  expectRect(calls[0].rect, {860, 490, 200, 40});
  expectRect(calls[1].rect, {860, 490, 200, 100});
  EXPECT_FLOAT_EQ(calls[1].radius, 30);
}

TEST_F(DrawTest, ParentsDrawBeforeChildrenAndHiddenOnesNotAtAll) {
  Image& back = image({400, 400}, "back");
  back.setColor({1, 0, 0, 1});
  image({100, 100}, "child", &back.gameObject()).setColor({0, 1, 0, 1});
  // Still active in the first pass, so it takes index 2 there and `front` comes at 3. After it is
  // switched off, `front` moves up to 2.
  Image& hidden = image({100, 100}, "hidden", &back.gameObject());
  Image& front = image({50, 50}, "front");
  front.setColor({0, 0, 1, 0.5f});
  auto calls = drawn();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(calls[1].color, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(calls[3].color, (engine::Color{0, 0, 1, 0.5f}));

  hidden.gameObject().setActive(false);
  // Alpha set on the group reaches `back` itself as well as `child`. Both had alpha 1, so they
  // come out at 0.5, while `front` has 0.5 from its own colour.
  back.gameObject().addComponent<engine::CanvasGroup>().setAlpha(0.5f);
  calls = drawn();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_FLOAT_EQ(calls[0].color.a, 0.5f);  // the group fades its subtree
  EXPECT_FLOAT_EQ(calls[1].color.a, 0.5f);
  EXPECT_FLOAT_EQ(calls[2].color.a, 0.5f);  // front is outside the group

  // The mask clips what lies below `back` but not `back` itself: its rect comes before the clip,
  // the child's sits inside, and `front` follows the unclip.
  back.gameObject().addComponent<engine::RectMask>();
  drawn();
  EXPECT_EQ(painter.kinds(), (std::vector<std::string>{"rect", "clip", "rect", "unclip", "rect"}));
}

TEST_F(DrawTest, SizesScaleWithTheScreen) {
  // 720 / 1080 gives a scale of 2/3, so 300 x 150 becomes 200 x 100 and the corner radius 30
  // becomes 20.
  engine::Screen::setSize(1280, 720);
  image({300, 150}).setRounded(30);
  auto& label = widget("label", {0, 1}, {30, -30}, {600, 90});
  auto& text = label.addComponent<engine::Text>("DISTANCE 12.50 m", 36.0f);
  text.setAlignment(engine::TextAlign::Left);
  auto calls = drawn();
  ASSERT_EQ(calls.size(), 2u);
  expectRect(calls[0].rect, {540, 310, 200, 100});
  EXPECT_FLOAT_EQ(calls[0].radius, 20);
  EXPECT_EQ(calls[1].text, "DISTANCE 12.50 m");
  // The label hangs from the top-left corner: 30 units in is 20 pixels, its top is at 720 - 20 =
  // 700, and a height of 60 puts its bottom at 640. The font size scales too, from 36 to 24.
  expectRect(calls[1].rect, {20, 640, 400, 60});
  EXPECT_FLOAT_EQ(calls[1].style.size, 24);
  EXPECT_EQ(calls[1].style.align, engine::TextAlign::Left);
}

}  // namespace
