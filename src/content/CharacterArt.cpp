/*
 * Builds the runner's and the aura's parts as flat shapes, stacking pieces so that later ones
 * cover earlier ones, as the pupil does the eye white. All but the legs are built on the first
 * call and then shared, so every caller holds the same immutable shape.
 */
#include "content/CharacterArt.h"

#include <cmath>

#include "content/CharacterPalette.h"

namespace content::character_art {

namespace colours = palette::character;
using engine::ShapeBuilder;

std::shared_ptr<const engine::Shape> body() {
  static const auto shape = ShapeBuilder()
                                .polygon({{-0.03f, 0.67f}, {0.05f, 0.81f}, {0.12f, 0.68f}}, colours::tuft)
                                .ellipse(0.29f, 0.29f, {0.0f, 0.43f}, colours::body)
                                .gradient(colours::bodyShade, colours::body)
                                .ellipse(0.15f, 0.13f, {0.08f, 0.33f}, colours::belly)
                                .roundedRect(0.56f, 0.09f, 0.045f, {-0.01f, 0.52f}, colours::scarf)
                                .gradient(colours::scarfShade, colours::scarf)
                                .ellipse(0.085f, 0.1f, {0.15f, 0.625f}, colours::eyeWhite)
                                .circle(0.046f, {0.183f, 0.62f}, colours::pupil)
                                .circle(0.015f, {0.198f, 0.64f}, colours::eyeWhite)
                                .circle(0.042f, {0.232f, 0.555f}, colours::cheek)
                                .share();
  return shape;
}

// The root is 0.09 high, the same as the scarf band on the body, so the two join evenly; the point
// at x -0.29 between the tips at -0.34 and -0.38 cuts the notch.
std::shared_ptr<const engine::Shape> scarfTail() {
  static const auto shape =
      ShapeBuilder()
          .polygon({{0.02f, 0.045f}, {-0.18f, 0.06f}, {-0.34f, 0.1f}, {-0.29f, 0.02f}, {-0.38f, -0.05f}, {-0.16f, -0.03f},
                    {0.02f, -0.045f}},
                   colours::scarf)
          .gradient(colours::scarfShade, colours::scarf)
          .share();
  return shape;
}

// Built anew on each call, since the colour depends on the argument. The foot's lowest point is
// -0.16 - 0.058 = -0.218, so a hip at height 0.215 puts the sole at about the pose's origin.
std::shared_ptr<const engine::Shape> leg(bool back) {
  const engine::Color colour = back ? colours::footShade : colours::foot;
  return ShapeBuilder()
      .roundedRect(0.06f, 0.19f, 0.03f, {0.0f, -0.08f}, colour)
      .ellipse(0.1f, 0.058f, {0.035f, -0.16f}, colour)
      .share();
}

// The translucent fill lies over the wider rim disc, so only the outer 0.06 shows the rim colour
// alone.
std::shared_ptr<const engine::Shape> shieldBubble() {
  static const auto shape = ShapeBuilder()
                                .circle(0.6f, {0.0f, 0.0f}, colours::shieldRim)
                                .circle(0.54f, {0.0f, 0.0f}, colours::shieldFill)
                                .ellipse(0.13f, 0.07f, {-0.25f, 0.33f}, colours::shieldGlint)
                                .circle(0.035f, {-0.08f, 0.44f}, colours::shieldGlint)
                                .share();
  return shape;
}

std::shared_ptr<const engine::Shape> magnetSparks() {
  static const auto shape = [] {
    ShapeBuilder b;
    constexpr int kSparks = 6;
    for (int i = 0; i < kSparks; ++i) {
      // Six sparks sit 60 degrees apart: i = 1 gives a point near (0.29, 0.50).
      const float a = engine::kPi * 2.0f * static_cast<float>(i) / kSparks;
      const engine::Vec2 at{0.58f * std::cos(a), 0.58f * std::sin(a)};
      b.circle(0.06f, at, colours::magnetSpark);
      b.circle(0.025f, at + engine::Vec2{-0.015f, 0.015f}, colours::magnetSparkLight);
    }
    return b.share();
  }();
  return shape;
}

}  // namespace content::character_art
