/*
 * Applies animation tracks to live widgets by hand and checks that each binding changes the
 * property it drives and leaves the others alone. The track looks up its component on the object
 * passed to apply(), so a graphic binding works on an Image here and on a Text there. The second
 * test measures text directly, before and after wrapping. No test runs a frame, so every value
 * read is the immediate result of the call before it.
 */
#include "WidgetFixture.h"

#include "engine/animation/AnimationTrack.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBindings.h"

namespace {

namespace bindings = engine::bindings;
using engine::KeyframeTrack;
using engine::Interpolation;

using WidgetBindingsTest = ui_test::WidgetTest;

TEST_F(WidgetBindingsTest, TracksDriveFillColourAlphaAndFontSize) {
  auto& bar = panel("bar", {0.5f, 0.5f}, {0, 0}, {100, 10});
  auto& image = *bar.getComponent<engine::Image>();
  image.setColor({0.2f, 0.4f, 0.6f, 1});
  auto& label = widget("label", {0.5f, 0.5f}, {0, 0}, {100, 10});
  auto& text = label.addComponent<engine::Text>("123", 40.0f);

  KeyframeTrack<float> fill("", bindings::imageFillAmount(), {{0, 1}, {1, 0}}, Interpolation::Linear);
  fill.apply(bar, 0.25f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.75f);

  KeyframeTrack<float> alpha("", bindings::graphicAlpha(), {{0, 1}, {1, 0}}, Interpolation::Linear);
  // Halfway from 1 to 0 gives alpha 0.5, and red, green and blue must keep what setColor gave
  // them.
  alpha.apply(bar, 0.5f);
  EXPECT_EQ(image.color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));

  KeyframeTrack<engine::Color> colour("", bindings::graphicColor(), {{0, {1, 0, 0, 1}}}, Interpolation::Step);
  colour.apply(label, 0);
  EXPECT_EQ(text.color(), (engine::Color{1, 0, 0, 1}));

  KeyframeTrack<float> size("", bindings::textFontSize(), {{0, 40}, {1, 60}}, Interpolation::Linear);
  size.apply(label, 0.5f);
  EXPECT_FLOAT_EQ(text.fontSize(), 50);
  size.apply(bar, 1);  // no text there: nothing happens
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.75f);
}

TEST_F(WidgetBindingsTest, TextIsMeasuredWithoutAWindow) {
  auto& label = widget("label", {0.5f, 0.5f}, {0, 0}, {300, 100});
  auto& text = label.addComponent<engine::Text>("SHIELD", 40.0f);
  engine::Vec2 one = text.preferredSize();
  text.setText("SHIELD SHIELD SHIELD");
  engine::Vec2 three = text.preferredSize();
  EXPECT_GT(one.x, 0);
  // Twenty characters against six is over three times the length; 2.5 leaves room for narrow
  // spaces.
  EXPECT_GT(three.x, 2.5f * one.x);
  text.setWrap(true);  // wrapped at the 300 px rect: taller, no wider
  engine::Vec2 wrapped = text.preferredSize();
  EXPECT_LE(wrapped.x, 300);
  EXPECT_GT(wrapped.y, 1.5f * three.y);
}

}  // namespace
