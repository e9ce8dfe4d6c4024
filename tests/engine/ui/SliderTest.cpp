/*
 * Drives sliders and scroll bars by code and by pointer, and checks their value, the rectangles
 * that show it, and the notifications sent. Both fixtures build a track 1000 pixels wide from x =
 * 460, so on the slider one pixel is worth 0.001. A listener collects notified values in `heard`,
 * which makes missing or repeated notifications visible. The constructors run a frame at the end
 * so that the rectangles are laid out before a test presses on them.
 */
#include <cmath>

#include "WidgetFixture.h"

#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

namespace {

using engine::RectTransform;
using engine::Vec2;

/// A slider the way scenes build one: a track, a fill area with its fill, a handle area with
/// its handle. The track spans 460..1460 x 520..560 on the screen.
class SliderTest : public ui_test::WidgetTest {
 protected:
  SliderTest() {
    auto& track = panel("slider", {0.5f, 0.5f}, {0, 0}, {1000, 40});
    auto& fillArea = object("fillArea", &track);
    // Stretched with no insets, so the area matches the track and the fill inside it can be
    // measured in track pixels.
    fillArea.addComponent<RectTransform>().stretch(0, 0, 0, 0);
    auto& fill = object("fill", &fillArea);
    fillRect = &fill.addComponent<RectTransform>();
    fillRect->stretch(0, 0, 0, 0);
    fill.addComponent<engine::Image>();
    auto& handleArea = object("handleArea", &track);
    handleArea.addComponent<RectTransform>().stretch(0, 0, 0, 0);
    auto& handle = panel("handle", {0, 0.5f}, {0, 0}, {40, 60}, &handleArea);
    // With its pivot in the middle, the handle's centre marks the value, from the left end of the
    // track to the right.
    handle.getComponent<RectTransform>()->setPivot({0.5f, 0.5f});

    slider = &track.addComponent<engine::Slider>();
    slider->setFillRect(fillRect);
    slider->setHandleRect(handle.getComponent<RectTransform>());
    slider->onValueChanged.addListener([this](float v) { heard.push_back(v); });
    frames(1);
  }

  engine::Slider* slider = nullptr;
  RectTransform* fillRect = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, SetValueNotifiesAndSetWithoutNotifyDoesNot) {
  slider->setValue(0.3f);
  slider->setValue(0.3f);  // unchanged: nothing to tell
  // Takes effect without a call to the listener: the fill becomes 0.7 of 1000 wide, yet 0.7 is
  // missing from `heard` below.
  slider->setValueWithoutNotify(0.7f);
  EXPECT_FLOAT_EQ(slider->value(), 0.7f);
  EXPECT_NEAR(fillRect->screenRect().width, 700, 0.01f);  // shown all the same
  slider->setValue(2.0f);
  // 2.0 is cut to the top of the range and heard as 1. NaN is not heard at all; a NaN in the list
  // would also fail the comparison, since it equals nothing.
  slider->setValue(NAN);
  EXPECT_EQ(heard, (std::vector<float>{0.3f, 1.0f}));

  slider->setRange(0, 100);
  slider->setWholeNumbers(true);
  // Rounded to the nearest whole number, 43, and the normalized value follows the rounded one: 43
  // of 100 is 0.43.
  slider->setValue(42.6f);
  EXPECT_FLOAT_EQ(slider->value(), 43);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.43f);
}

TEST_F(SliderTest, PressingTheTrackJumpsAndDraggingFollows) {
  // (710 - 460) / 1000 = 0.25. The value jumps on the press itself, before any move or release.
  press({710, 540});
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  EXPECT_NEAR(fillRect->screenRect().width, 250, 0.01f);
  EXPECT_NEAR(slider->handleRect()->screenRect().center().x, 710, 0.01f);
  moveTo({1210, 540});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  // The value stops at 1 however far the pointer goes. Releasing at the same point adds no second
  // notification, so `heard` ends with a single 1.
  moveTo({1900, 700});  // beyond the end, and off the track
  release({1900, 700});
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST_F(SliderTest, AGrabbedHandleKeepsItsGrabPoint) {
  slider->setValueWithoutNotify(0.5f);  // handle centred at 960
  // 15 pixels right of the handle's centre but still on the handle. Treated as a press on the
  // track, this would give 0.515 instead of 0.5.
  press({975, 560});
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  // The pointer moves 100 pixels and so the value grows by 0.1; the 15 pixel offset from the grab
  // is kept.
  moveTo({1075, 560});
  EXPECT_NEAR(slider->value(), 0.6f, 1e-5f);
}

TEST_F(SliderTest, ReversedAndNotInteractable) {
  slider->setDirection(engine::SlideDirection::RightToLeft);
  press({710, 540});
  release({710, 540});
  // Measured from the right end: (1460 - 710) / 1000 = 0.75.
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_NEAR(fillRect->screenRect().x, 710, 0.01f);  // the fill grows from the right

  slider->setInteractable(false);
  // Would set 0.25 if it were heard, so the value left at 0.75 shows that the press was ignored.
  press({1210, 540});
  release({1210, 540});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

/// A scroll bar over 460..1460 x 520..560 whose handle is a fifth of the track.
class ScrollbarTest : public ui_test::WidgetTest {
 protected:
  ScrollbarTest() {
    auto& track = panel("scroll", {0.5f, 0.5f}, {0, 0}, {1000, 40});
    auto& area = object("area", &track);
    area.addComponent<RectTransform>().stretch(0, 0, 0, 0);
    auto& handle = object("handle", &area);
    handle.addComponent<RectTransform>().stretch(0, 0, 0, 0);
    handle.addComponent<engine::Image>();
    bar = &track.addComponent<engine::Scrollbar>();
    bar->setHandleRect(handle.getComponent<RectTransform>());
    // A fifth of the track is 200 pixels, which leaves 800 for the handle to travel. Values map
    // onto that travel, not onto the full 1000.
    bar->setSize(0.2f);
    bar->onValueChanged.addListener([this](float v) { heard.push_back(v); });
    frames(1);
  }
  engine::Rect handleOnScreen() const { return bar->handleRect()->screenRect(); }

  engine::Scrollbar* bar = nullptr;
  std::vector<float> heard;
};

TEST_F(ScrollbarTest, TheHandleShowsValueAndSize) {
  bar->setValueWithoutNotify(0.5f);
  // Half of the 800 pixel travel past the left end: 460 + 400 = 860.
  EXPECT_NEAR(handleOnScreen().x, 860, 0.01f);
  EXPECT_NEAR(handleOnScreen().width, 200, 0.01f);
  // Cut to 1, which puts the handle's right edge exactly at the end of the track rather than
  // beyond it.
  bar->setValueWithoutNotify(7);
  EXPECT_NEAR(handleOnScreen().xMax(), 1460, 0.01f);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ScrollbarTest, DraggingTheHandleAndPressingTheTrack) {
  press({560, 540});  // the handle's centre at value 0
  // 400 pixels of the 800 pixel travel give 0.5. Divided by the whole track it would be 0.4.
  moveTo({960, 540});
  release({960, 540});
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  // Centred on 1360 the handle starts at 1260, which is 800 past the left end and so the full
  // value of 1.
  press({1360, 540});  // on the track: the handle's centre jumps there
  release({1360, 540});
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f}));
}

}  // namespace
