/*
 * Draws the still obstacles as vector shapes and pairs each drawing with two sizes, the second
 * being its solid core. obstacleLook picks one drawing function by kind and hands it the material,
 * width and height; that function fills its own ShapeBuilder and returns the finished look, so no
 * state passes from one call to the next. The drawings share one frame: x = 0 is the middle, y = 0
 * the ground line, and most lengths are fractions of the width or height. Shapes are painted in
 * the order they are added, so feet and outlines go in before the parts that must cover them.
 */
#include "content/hazards/ObstacleArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/hazards/ArtKit.h"

namespace content::hazards {
namespace {

using engine::Color;
using engine::ShapeBuilder;
using engine::Vec2;
using palette::hazards::Material;
namespace colours = content::palette::hazards;

Color mix(Color a, Color b, float t) { return Color::lerp(a, b, t); }

/// The solid core is the low middle of the obstacle: the runner bumps into it, and the hurt hop
/// (about a unit) carries it over.
Vec2 lowCore(float width, float height) { return {width * 0.6f, std::min(0.4f, height * 0.55f)}; }

// For the looks whose solid part is just a low middle. At 1 by 1 the first size is 0.86 by 0.9 and
// the core 0.6 by 0.4, since 0.55 of the height is over lowCore's cap. Looks with a real base or
// body, such as the saw or the crate, skip this and size the core from that part.
ObstacleLook finish(ShapeBuilder& b, float width, float height) {
  return {b.build(), {width * 0.86f, height * 0.9f}, lowCore(width, height)};
}

ObstacleLook spikes(const Material& m, float w, float h) {
  ShapeBuilder b;
  // About one spike per 0.32 units, but at least two: a width of 1.0 gives 3 spikes 0.33 apart,
  // and a width of 0.3 would round to 1 and is raised to 2. Dividing the width by the rounded
  // count then makes the row fill it exactly.
  const int count = std::max(2, static_cast<int>(std::round(w / 0.32f)));
  const float each = w / static_cast<float>(count);
  const float plate = std::min(0.16f, h * 0.22f);
  for (int i = 0; i < count; ++i) {
    const float x = -w * 0.5f + each * (static_cast<float>(i) + 0.5f);
    // Every other spike is shorter, for a ragged row. The spikes stand at 0.6 of the plate's
    // height, so even the full ones end slightly under h.
    const float tall = (h - plate) * (i % 2 == 0 ? 1.0f : 0.82f);
    art::spike(b, {x, plate * 0.6f}, each * 0.92f, tall, m.bladeEdge, mix(m.blade, m.shade, 0.45f));
    // The red tip ends at the spike's own height, plate * 0.6 + tall; change the spike's foot or
    // height and this must follow.
    b.polygon({{x - 0.02f, plate + tall * 0.72f}, {x + 0.02f, plate + tall * 0.72f}, {x, plate * 0.6f + tall}},
              colours::danger);
  }
  // Added after the spikes so that the plate hides their feet, which start inside it.
  b.roundedRect(w + 0.08f, plate + 0.04f, 0.03f, {0.0f, plate * 0.5f}, colours::outline);
  art::warningBand(b, {0.0f, plate * 0.5f}, w + 0.04f, plate);
  return finish(b, w, h);
}

ObstacleLook saw(const Material& m, float w, float h) {
  ShapeBuilder b;
  const float housing = std::min(0.32f, h * 0.35f);
  // The radius is bounded by half the width and by the height, and stays below h, so the hub is
  // above the ground and the two struts, which run from the ground to the hub, have a positive
  // length. At 1 by 1 the housing is 0.32, the radius 0.475 and the hub at 0.525, which puts the
  // blade's top exactly at h.
  const float radius = std::min(w * 0.5f, h - housing * 0.4f) * 0.95f;
  const Vec2 hub{0.0f, h - radius};
  b.rect(0.08f, hub.y, {-radius * 0.55f, hub.y * 0.5f}, m.shade);
  b.rect(0.08f, hub.y, {radius * 0.55f, hub.y * 0.5f}, m.shade);
  art::sawDisc(b, hub, radius, m.blade, m.bladeEdge, mix(m.blade, m.light, 0.4f));
  b.roundedRect(w + 0.06f, housing + 0.05f, 0.06f, {0.0f, housing * 0.5f}, colours::outline);
  b.roundedRect(w, housing, 0.05f, {0.0f, housing * 0.5f}, m.body).gradient(m.shade, m.light);
  art::warningBand(b, {0.0f, housing * 0.55f}, w * 0.7f, housing * 0.38f);
  // The core is only as tall as the housing, at most 0.32, so the blade above it is not solid.
  return {b.build(), {w * 0.82f, h * 0.92f}, {w * 0.7f, housing}};
}

ObstacleLook spikyRock(const Material& m, float w, float h) {
  ShapeBuilder b;
  const float rock = h * 0.62f;
  // Spikes first, so the rock covers their feet.
  const float tips[][3] = {{-0.3f, 0.95f, -0.12f}, {0.02f, 1.0f, 0.0f}, {0.3f, 0.92f, 0.14f}, {-0.05f, 0.8f, -0.25f}};
  // Each row holds the foot's x as a share of w, the tip's height as a share of h, and the tip's
  // sideways shift as a share of w. The first spike runs from (-0.3w, 0.434h) to (-0.42w, 0.95h).
  // The feet sit at 0.7 of the rock's height, inside the body drawn later.
  for (auto& t : tips) {
    const Vec2 foot{t[0] * w, rock * 0.7f};
    const Vec2 tip{t[0] * w + t[2] * w, h * t[1]};
    const Vec2 dir = (tip - foot).normalized();
    art::spikeToward(b, foot, dir, w * 0.16f, (tip - foot).length(), m.bladeEdge, mix(m.blade, m.shade, 0.4f));
  }
  const float hw = w * 0.5f;
  b.polygon({{-hw - 0.04f, -0.01f}, {hw + 0.04f, -0.01f}, {hw * 0.86f, rock * 0.62f}, {hw * 0.4f, rock + 0.04f},
             {-hw * 0.3f, rock * 1.02f}, {-hw * 0.9f, rock * 0.7f}},
            colours::outline);
  b.polygon({{-hw, 0.0f}, {hw, 0.0f}, {hw * 0.82f, rock * 0.6f}, {hw * 0.38f, rock}, {-hw * 0.28f, rock * 0.98f},
             {-hw * 0.86f, rock * 0.68f}},
            m.body);
  // This shaded face and the lit one after it reuse the body's corner factors so their edges meet.
  // Move a corner in the body and it must move here and in the outline too.
  b.polygon({{hw * 0.1f, 0.0f}, {hw, 0.0f}, {hw * 0.82f, rock * 0.6f}, {hw * 0.38f, rock}, {hw * 0.2f, rock * 0.5f}},
            m.shade);
  b.polygon({{-hw * 0.86f, rock * 0.68f}, {-hw * 0.28f, rock * 0.98f}, {hw * 0.1f, rock * 0.9f}, {-hw * 0.5f, rock * 0.5f}},
            m.light);
  b.polygon({{-hw * 0.35f, rock * 0.25f}, {-hw * 0.1f, rock * 0.42f}, {hw * 0.05f, rock * 0.2f}},
            mix(m.shade, colours::outline, 0.4f));
  return finish(b, w, h);
}

ObstacleLook thorns(const Material& m, float w, float h) {
  ShapeBuilder b;
  const Color bush = m.foliage;
  const Color bushDark = m.foliageShade;
  const Color thorn = Color::hex(0xf1ead0);
  const Color thornShade = Color::hex(0xb9ae88);
  const float r = h * 0.4f;
  const Vec2 lobes[] = {{-w * 0.25f, r * 0.95f}, {w * 0.25f, r * 0.9f}, {0.0f, h - r * 1.1f}};
  // Long pale thorns radiate from every lobe, over the whole upper half.
  for (std::size_t i = 0; i < 3; ++i) {
    const int count = 6;
    for (int k = 0; k < count; ++k) {
      // Six thorns fan over 160 degrees in steps of 32. Each lobe turns its fan 9 degrees further,
      // so the first spans 10 to 170 degrees and the third 28 to 188, and the three do not look
      // copied.
      const float a = (10.0f + 160.0f * static_cast<float>(k) / (count - 1) + 9.0f * static_cast<float>(i)) *
                      engine::kDegToRad;
      const Vec2 dir{std::cos(a), std::sin(a)};
      // A thorn starts 0.7r from the lobe's centre and ends at 1.32r, so the lobe painted over it
      // leaves about 0.32r showing.
      art::spikeToward(b, lobes[i] + dir * (r * 0.7f), dir, r * 0.3f, r * 0.62f, thorn, thornShade);
    }
  }
  // Three separate passes, not one: with all outlines under all fills, the lobes merge into a
  // single bush instead of showing dark rings where they overlap.
  for (const Vec2& c : lobes) b.circle(r + 0.04f, c, colours::outline);
  for (const Vec2& c : lobes) b.circle(r, c, bushDark);
  // The offset is about 0.17r, and with the radius of 0.76r that reaches 0.93r, so the lighter
  // patch stays inside its dark lobe and leaves the shade at the lower right.
  for (const Vec2& c : lobes) b.circle(r * 0.76f, c + Vec2{-r * 0.12f, r * 0.12f}, bush);
  // Thorns on the face too, and red berries that warn from inside the bramble.
  const Vec2 faces[] = {{-w * 0.3f, r * 1.2f}, {w * 0.2f, r * 1.15f}, {0.0f, h - r}, {w * 0.05f, r * 0.55f}};
  for (const Vec2& c : faces) art::spike(b, c, r * 0.28f, r * 0.38f, thorn, thornShade, -r * 0.08f);
  const Vec2 berries[] = {{-w * 0.12f, r * 0.8f}, {w * 0.33f, r * 0.7f}, {-w * 0.15f, h - r * 0.7f}};
  for (const Vec2& c : berries) {
    b.circle(r * 0.14f, c, colours::danger);
    b.circle(r * 0.05f, c + Vec2{-r * 0.04f, r * 0.04f}, colours::glyphLight);
  }
  return finish(b, w, h);
}

ObstacleLook stakes(const Material& m, float w, float h) {
  ShapeBuilder b;
  const int count = 3;
  const float each = w / count;
  const float thick = each * 0.55f;
  for (int i = 0; i < count; ++i) {
    const float x = -w * 0.5f + each * (static_cast<float>(i) + 0.5f);
    // Only the middle of the three stakes has full height; the test on 1 is tied to count being 3.
    const float tall = h * (i == 1 ? 1.0f : 0.84f);
    const float lean = -0.18f * tall;  // toward the runner, who comes from the left
    const float shaft = tall * 0.72f;
    const Vec2 foot{x, 0.0f};
    // The shaft ends at 0.72 of the height and so takes 0.72 of the lean, which keeps shaft and
    // point on one straight line. With tall = 1 the axis goes from x through (x - 0.13, 0.72) to
    // (x - 0.18, 1).
    const Vec2 top{x + lean * 0.72f, shaft};
    b.polygon({{foot.x - thick * 0.5f - 0.03f, 0.0f}, {foot.x + thick * 0.5f + 0.03f, 0.0f},
               {top.x + thick * 0.5f + 0.03f, top.y}, {top.x - thick * 0.5f - 0.03f, top.y}},
              colours::outline);
    b.polygon({{foot.x - thick * 0.5f, 0.0f}, {foot.x + thick * 0.5f, 0.0f}, {top.x + thick * 0.5f, top.y},
               {top.x - thick * 0.5f, top.y}},
              m.timber);
    b.polygon({{foot.x + thick * 0.1f, 0.0f}, {foot.x + thick * 0.5f, 0.0f}, {top.x + thick * 0.5f, top.y},
               {top.x + thick * 0.1f, top.y}},
              m.timberShade);
    // The sharpened end: pale wood, its point stained red.
    const Vec2 tip{x + lean, tall};
    b.polygon({{top.x - thick * 0.5f, top.y}, {top.x + thick * 0.5f, top.y}, tip}, m.bladeEdge);
    b.polygon({{top.x, top.y}, {top.x + thick * 0.5f, top.y}, tip}, mix(m.bladeEdge, m.timberShade, 0.35f));
    // At 60 percent of the way to the tip the point has narrowed to 0.4 of its width, a half width
    // of 0.2 * thick, which is what the stain uses; the two numbers must change together.
    const Vec2 stain = Vec2::lerp(Vec2{top.x, top.y}, tip, 0.6f);
    b.polygon({{stain.x - thick * 0.2f, stain.y}, {stain.x + thick * 0.2f, stain.y}, tip}, colours::danger);
  }
  // A lashing of rope across the stakes.
  b.roundedRect(w * 0.95f, 0.08f, 0.04f, {-0.05f * h, h * 0.3f}, mix(m.light, colours::warning, 0.35f));
  return finish(b, w, h);
}

ObstacleLook spikedCrate(const Material& m, float w, float h) {
  ShapeBuilder b;
  const float box = h * 0.6f;
  const int count = std::max(2, static_cast<int>(std::round(w / 0.3f)));
  const float each = w / static_cast<float>(count);
  // The spikes start 0.02 below the lid, and the crate painted afterwards covers their feet. Their
  // height is what the box leaves of h.
  for (int i = 0; i < count; ++i)
    art::spike(b, {-w * 0.5f + each * (static_cast<float>(i) + 0.5f), box - 0.02f}, each * 0.85f, h - box,
               m.bladeEdge, mix(m.blade, m.shade, 0.45f));
  b.roundedRect(w + 0.08f, box + 0.08f, 0.06f, {0.0f, box * 0.5f}, colours::outline);
  b.roundedRect(w, box, 0.05f, {0.0f, box * 0.5f}, m.timber).gradient(m.timberShade, m.timber);
  b.rect(w * 0.9f, 0.06f, {0.0f, box * 0.86f}, m.timberShade);
  b.rect(w * 0.9f, 0.06f, {0.0f, box * 0.14f}, m.timberShade);
  art::warningBand(b, {0.0f, box * 0.5f}, w * 0.9f, box * 0.42f);
  // A red diamond on the band: the mark of something that bites.
  b.polygon({{0.0f, box * 0.34f}, {box * 0.14f, box * 0.5f}, {0.0f, box * 0.66f}, {-box * 0.14f, box * 0.5f}},
            colours::danger);
  // The core follows the box, not the spikes, and stops growing at 0.45, which a height of 0.75
  // reaches.
  return {b.build(), {w * 0.9f, h * 0.9f}, {w * 0.8f, std::min(box, 0.45f)}};
}

ObstacleLook shards(const Material& m, float w, float h) {
  ShapeBuilder b;
  // Position and width are shares of w and height is a share of h, but lean is a share of the
  // crystal's own height. At 1 by 1 the first crystal stands at x = -0.3 with its tip at (-0.426,
  // 0.7).
  struct Crystal {
    float x, lean, height, width;
  };
  // The order is the depth: two side crystals at the back, the tallest over them, and two small
  // ones in front.
  const Crystal crystals[] = {{-0.3f, -0.18f, 0.7f, 0.26f}, {0.28f, 0.2f, 0.62f, 0.24f}, {0.0f, -0.04f, 1.0f, 0.32f},
                              {-0.12f, -0.3f, 0.45f, 0.18f}, {0.14f, 0.26f, 0.4f, 0.18f}};
  const Color glow = m.blade.withAlpha(0.22f);
  b.ellipse(w * 0.6f, h * 0.35f, {0.0f, h * 0.3f}, glow);
  for (const Crystal& c : crystals) {
    const float cw = c.width * w;
    const float ch = c.height * h;
    const Vec2 foot{c.x * w, 0.0f};
    const Vec2 tip{foot.x + c.lean * ch, ch};
    const Vec2 shoulderL{foot.x - cw * 0.5f + c.lean * ch * 0.7f, ch * 0.72f};
    const Vec2 shoulderR{foot.x + cw * 0.5f + c.lean * ch * 0.7f, ch * 0.72f};
    b.polygon({{foot.x - cw * 0.5f - 0.03f, 0.0f}, {foot.x + cw * 0.5f + 0.03f, 0.0f}, shoulderR + Vec2{0.03f, 0.0f},
               tip + Vec2{0.0f, 0.04f}, shoulderL - Vec2{0.03f, 0.0f}},
              colours::outline);
    // The line from foot to tip splits the crystal into a left and a right facet in different
    // tones, which makes it look solid.
    b.polygon({{foot.x - cw * 0.5f, 0.0f}, {foot.x, 0.0f}, tip, shoulderL}, m.bladeEdge);
    b.polygon({{foot.x, 0.0f}, {foot.x + cw * 0.5f, 0.0f}, shoulderR, tip}, m.blade);
    b.polygon({foot + Vec2{-cw * 0.18f, ch * 0.1f}, foot + Vec2{-cw * 0.05f, ch * 0.1f}, Vec2::lerp(foot, tip, 0.75f)},
              colours::glyphLight.withAlpha(0.6f));
  }
  // Drawn last, to cover the flat feet where the crystals meet the ground.
  b.ellipse(w * 0.55f, 0.07f, {0.0f, 0.02f}, m.shade);
  return finish(b, w, h);
}

ObstacleLook jaws(const Material& m, float w, float h) {
  ShapeBuilder b;
  const float plate = 0.12f;
  // The second bound keeps the open jaws under h. At 2 by 1 it gives r = 0.924; the highest point,
  // 30 degrees from the upright, is then at 0.92, and its enlarged outline at 0.96.
  const float r = std::min(w * 0.5f, (h - plate) * 1.05f);
  const Vec2 hinge{0.0f, plate};
  const Color steel = mix(colours::steel, m.shade, 0.25f);
  // Turns degrees from the upright into a point around the hinge; side mirrors it. 30 degrees is
  // an angle of 60 for side 1, on the right, and 120 for side -1, on the left.
  auto at = [&](float side, float degrees, float radius) {
    const float a = (90.0f - side * degrees) * engine::kDegToRad;
    return hinge + Vec2{std::cos(a), std::sin(a)} * radius;
  };
  // Two sprung jaws splayed open (30..96 degrees from the upright on either side), big teeth
  // along their inner rims biting toward the middle.
  for (float side : {-1.0f, 1.0f}) {
    std::vector<Vec2> arc;
    for (int k = 0; k <= 12; ++k) arc.push_back(at(side, 30.0f + 66.0f * static_cast<float>(k) / 12.0f, r));
    // Walks back along the inner rim, so the 26 points form one closed band; in the same direction
    // as the outer rim the polygon would cross itself.
    for (int k = 12; k >= 0; --k) arc.push_back(at(side, 30.0f + 66.0f * static_cast<float>(k) / 12.0f, r * 0.76f));
    auto rim = arc;
    // Scaling from the hinge moves both rims outward, to 0.798r and 1.05r, so the dark edge shows
    // only along the outside of the jaw.
    for (Vec2& p : rim) p = hinge + (p - hinge) * 1.05f;
    b.polygon(std::span<const Vec2>(rim), colours::outline);
    b.polygon(std::span<const Vec2>(arc), steel);
  }
  for (float side : {-1.0f, 1.0f}) {
    const int teeth = 4;
    for (int k = 0; k < teeth; ++k) {
      // Teeth stand at 36, 52, 68 and 84 degrees, inside the jaw's 30 to 96.
      const float d = 36.0f + 48.0f * static_cast<float>(k) / (teeth - 1);
      const Vec2 foot = at(side, d, r * 0.78f);
      // All teeth aim at one point 0.75r above the hinge. Their feet at 0.78r lie just within the
      // band, so no gap shows at the rim.
      const Vec2 inward = (hinge + Vec2{0.0f, r * 0.75f} - foot).normalized();
      art::spikeToward(b, foot, inward, r * 0.24f, r * 0.32f, colours::steelEdge, colours::steelLight);
    }
  }
  // The spring and the pan that springs it.
  b.roundedRect(w * 0.95f + 0.06f, plate + 0.06f, 0.04f, {0.0f, plate * 0.5f}, colours::outline);
  b.roundedRect(w * 0.95f, plate, 0.04f, {0.0f, plate * 0.5f}, colours::steel);
  b.ellipse(r * 0.34f, r * 0.12f, {0.0f, plate + r * 0.05f}, colours::dangerDark);
  b.ellipse(r * 0.26f, r * 0.08f, {0.0f, plate + r * 0.06f}, colours::danger);
  return {b.build(), {w * 0.8f, h * 0.85f}, {w * 0.7f, std::min(0.3f, h * 0.4f)}};
}

ObstacleLook needle(const Material& m, float w, float h) {
  ShapeBuilder b;
  const float foot = std::min(0.3f, h * 0.2f);
  art::spike(b, {0.0f, foot - 0.02f}, w * 0.55f, h - foot, m.bladeEdge, mix(m.blade, m.shade, 0.5f));
  b.polygon({{-0.03f, foot + (h - foot) * 0.7f}, {0.03f, foot + (h - foot) * 0.7f}, {0.0f, h}}, colours::danger);
  b.polygon({{-w * 0.5f - 0.04f, 0.0f}, {w * 0.5f + 0.04f, 0.0f}, {w * 0.34f + 0.04f, foot + 0.04f},
             {-w * 0.34f - 0.04f, foot + 0.04f}},
            colours::outline);
  b.polygon({{-w * 0.5f, 0.0f}, {w * 0.5f, 0.0f}, {w * 0.34f, foot}, {-w * 0.34f, foot}}, m.body);
  art::warningBand(b, {0.0f, foot * 0.5f}, w * 0.62f, foot * 0.5f);
  // The first size follows the thin needle, not its wide base; the core is as low as the base, at
  // most 0.3.
  return {b.build(), {w * 0.45f, h * 0.92f}, {w * 0.6f, foot}};
}

ObstacleLook spikedLog(const Material& m, float w, float h) {
  ShapeBuilder b;
  const float log = h * 0.5f;
  const int count = std::max(3, static_cast<int>(std::round(w / 0.3f)));
  // Spikes are spread over the straight part only, leaving half the log's thickness free at each
  // rounded end. This needs w greater than h / 2, or the spacing is no longer positive. At 1.5 by
  // 0.8 the log is 0.4 thick and five spikes stand 0.22 apart, from -0.44 to 0.44.
  const float each = (w - log) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float x = -w * 0.5f + log * 0.5f + each * (static_cast<float>(i) + 0.5f);
    // Even spikes rise to 0.95h and odd ones to 0.825h, counted from a foot at 0.8 of the log,
    // which the log then covers.
    art::spike(b, {x, log * 0.8f}, each * 0.7f, (h - log) * (i % 2 == 0 ? 1.1f : 0.85f), m.bladeEdge,
               mix(m.blade, m.shade, 0.45f), (i % 2 == 0 ? -0.04f : 0.04f));
  }
  b.roundedRect(w + 0.06f, log + 0.06f, log * 0.5f, {0.0f, log * 0.5f}, colours::outline);
  b.roundedRect(w, log, log * 0.5f, {0.0f, log * 0.5f}, m.timber).gradient(m.timberShade, m.timber);
  for (int i = 0; i < 3; ++i)
    b.rect(w * (0.5f - 0.12f * static_cast<float>(i)), 0.03f, {0.05f * static_cast<float>(i), log * (0.3f + 0.2f * static_cast<float>(i))},
           m.timberShade);
  // The cut end faces the runner: rings of lighter wood.
  const Vec2 end{-w * 0.5f + log * 0.5f, log * 0.5f};
  const Color heartwood = mix(m.timber, colours::glyphLight, 0.45f);
  b.ellipse(log * 0.42f, log * 0.48f, end, mix(heartwood, colours::glyphLight, 0.3f));
  b.ellipse(log * 0.28f, log * 0.32f, end, heartwood);
  b.ellipse(log * 0.1f, log * 0.12f, end, m.timberShade);
  return {b.build(), {w * 0.9f, h * 0.85f}, {w * 0.85f, std::min(log, 0.4f)}};
}

}  // namespace

// A new kind needs its drawing function and a case here. The switch has no default, so compilers
// that check enum switches can point out a kind left without one.
ObstacleLook obstacleLook(ObstacleKind kind, const Material& material, float width, float height) {
  switch (kind) {
    case ObstacleKind::Spikes: return spikes(material, width, height);
    case ObstacleKind::Saw: return saw(material, width, height);
    case ObstacleKind::SpikyRock: return spikyRock(material, width, height);
    case ObstacleKind::Thorns: return thorns(material, width, height);
    case ObstacleKind::Stakes: return stakes(material, width, height);
    case ObstacleKind::SpikedCrate: return spikedCrate(material, width, height);
    case ObstacleKind::Shards: return shards(material, width, height);
    case ObstacleKind::Jaws: return jaws(material, width, height);
    case ObstacleKind::Needle: return needle(material, width, height);
    case ObstacleKind::SpikedLog: return spikedLog(material, width, height);
  }
  // Reached only by a value that matches no case; it is drawn as spikes, so the caller still gets
  // a usable look.
  return spikes(material, width, height);
}

}  // namespace content::hazards
