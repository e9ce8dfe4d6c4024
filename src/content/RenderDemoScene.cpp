/*
 * Composes a landscape from shapes built in code, in which the clouds and the fountain's particles
 * are what moves. buildRenderDemo makes the camera, then runs one builder per part; the builders
 * create their objects through place, or directly where a shape is shared or text is needed. Depth
 * comes from the DemoLayer numbers plus an order within a layer. The parts fit together by
 * matching coordinates, not by parenting: ground, large tree, fountain and runner all meet near y
 * = -2.3, and the pines ask their ridge for its height.
 */
#include "content/RenderDemoScene.h"

#include <cmath>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Shape;
using engine::ShapeBuilder;
using engine::Vec2;

// Back to front. Plain numbers: the demo keeps clear of the game's named layer table.
enum DemoLayer { kSky = -100, kFar = -60, kHills = -30, kGround = 0, kProps = 10, kFx = 20, kText = 30 };

namespace palette {
constexpr Color skyTop = Color::hex(0x2f6fc4);
// Also the camera's background colour, so it fills whatever the sky bands leave uncovered.
constexpr Color skyMiddle = Color::hex(0x78aee6);
constexpr Color skyHorizon = Color::hex(0xf6dcb4);
constexpr Color sun = Color::hex(0xffe29a);
constexpr Color sunGlow = Color::hex(0xffffff);
constexpr Color mountain = Color::hex(0x8ea3c8);
constexpr Color mountainShade = Color::hex(0x7a8fb6);
constexpr Color snow = Color::hex(0xeef2f8);
constexpr Color hillFar = Color::hex(0x8cc083);
constexpr Color hillMid = Color::hex(0x66a55f);
constexpr Color hillNear = Color::hex(0x4c8f47);
constexpr Color grassLip = Color::hex(0x6cb55a);
constexpr Color grass = Color::hex(0x3f7f3a);
constexpr Color soil = Color::hex(0x7b5637);
constexpr Color soilDeep = Color::hex(0x5b3d27);
constexpr Color bark = Color::hex(0x6b4a2f);
constexpr Color leaves = Color::hex(0x2f7a3b);
constexpr Color leavesLight = Color::hex(0x43984c);
constexpr Color pine = Color::hex(0x2e6b50);
// Shared beyond the clouds: the title, the runner's eye and the fading end of the water use it
// too, so a change here shows in all of them.
constexpr Color cloud = Color::hex(0xffffff);
constexpr Color cloudShade = Color::hex(0xe2ecf7);
constexpr Color stone = Color::hex(0x9aa4ae);
constexpr Color stoneDark = Color::hex(0x7b8590);
constexpr Color water = Color::hex(0x9fdcff);
// Used at several strengths: solid for the runner's pupil, and translucent for its shadow, the
// title's shadow and the subtitle.
constexpr Color ink = Color::hex(0x1d3557);
}  // namespace palette

/// Moves its object sideways and wraps it around the view: clouds.
class Drift final : public engine::Behaviour {
 public:
  explicit Drift(float unitsPerSecond) : speed_(unitsPerSecond) {}

 protected:
  void update() override {
    Vec2 p = transform().position();
    p.x += speed_ * engine::Time::deltaTime();
    // Wraps on the right side only, so the speed has to be positive. A cloud at 0.25 units per
    // second needs 26 / 0.25 = 104 seconds from one end to the other.
    if (p.x > 13.0f) p.x = -13.0f;
    transform().setPosition(p);
  }

 private:
  float speed_;
};

// Creates one sprite object in scene coordinates. The shape is taken by value, so a caller can
// pass the same one again, as the tree and the pebbles do; order settles ties between sprites on
// the same layer.
GameObject& place(Scene& scene, const char* name, Vec2 at, Shape shape, int layer, int order = 0) {
  GameObject& o = scene.createObject(name);
  o.transform().setPosition(at);
  auto& sprite = o.addComponent<engine::SpriteRenderer>(std::move(shape));
  sprite.setSortingLayer(layer);
  sprite.setOrderInLayer(order);
  return o;
}

/// The line of a rolling ridge: a sum of waves (frequency, height) on a base height.
struct Ridge {
  float base;
  std::vector<Vec2> waves;
  float phase;

  // Each wave adds at most its own height, so the ridge stays within base plus or minus their sum:
  // the far hills lie between -1.73 and -0.27. At x = -phase every sine is zero and the result is
  // exactly base.
  float heightAt(float x) const {
    float y = base;
    for (Vec2 w : waves) y += w.y * std::sin((x + phase) * w.x);
    return y;
  }
  /// The ridge from x0 to x1, closed down to `bottom`: a concave outline.
  Shape shape(float x0, float x1, float bottom, Color color) const {
    // Takes 65 points along the ridge, 0.375 apart for a span of 24, then the two lower corners
    // from right to left. The bottom must lie below the lowest trough, or the outline would cross
    // itself.
    std::vector<Vec2> outline;
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) {
      float x = x0 + (x1 - x0) * static_cast<float>(i) / steps;
      outline.push_back({x, heightAt(x)});
    }
    outline.push_back({x1, bottom});
    outline.push_back({x0, bottom});
    return Shape::polygon(outline, color);
  }
};

const Ridge kFarHills{-1.0f, {{0.45f, 0.55f}, {1.1f, 0.18f}}, 1.3f};
const Ridge kMidHills{-1.7f, {{0.6f, 0.45f}, {1.7f, 0.12f}}, 4.0f};
const Ridge kNearHills{-2.15f, {{0.32f, 0.3f}, {1.3f, 0.08f}}, 0.3f};

void buildSky(Scene& scene) {
  // Three bands, each shading into the next, from the horizon up.
  auto sky = ShapeBuilder()
                 .rect(26, 3.2f, {0, -2.4f}, palette::skyHorizon)
                 .gradient(palette::skyHorizon, Color::lerp(palette::skyHorizon, palette::skyMiddle, 0.35f))
                 .rect(26, 3.6f, {0, 0.99f}, palette::skyMiddle)
                 .gradient(Color::lerp(palette::skyHorizon, palette::skyMiddle, 0.35f), palette::skyMiddle)
                 .rect(26, 2.4f, {0, 3.98f}, palette::skyTop)
                 .gradient(palette::skyMiddle, palette::skyTop)
                 .build()
                 .feathered(false);
  place(scene, "sky", {0, 0}, sky, kSky);

  // The glow is two translucent discs under the solid one. They overlap between radius 0.78 and
  // 1.1, so the light there is stronger than in the outer ring.
  auto sun = ShapeBuilder()
                 .circle(1.5f, {}, palette::sunGlow.withAlpha(0.12f))
                 .circle(1.1f, {}, palette::sunGlow.withAlpha(0.2f))
                 .circle(0.78f, {}, palette::sun)
                 .build();
  place(scene, "sun", {5.0f, 2.75f}, sun, kSky, 1);
}

/// One peak: a hazy body, its shaded right flank and a snow cap over the top fifth.
void addPeak(ShapeBuilder& b, Vec2 left, Vec2 peak, Vec2 right) {
  b.polygon({left, right, peak}, palette::mountain);
  // The shaded flank runs from the summit to a point 62% along the base. For the peak from x =
  // -5.0 to 3.6 that is -5.0 + 8.6 * 0.62 = 0.33.
  b.polygon({peak, right, Vec2::lerp(left, right, 0.62f)}, palette::mountainShade);
  auto onLeft = [&](float t) { return Vec2::lerp(peak, left, t); };
  auto onRight = [&](float t) { return Vec2::lerp(peak, right, t); };
  // Middle of the line joining the points a fifth of the way down both edges; the snow's ragged
  // hem is laid out around it.
  Vec2 mid = Vec2::lerp(onLeft(0.2f), onRight(0.2f), 0.5f);
  // The hem zigzags by small offsets from that line. With the summit at 2.3 and the feet at -1.2
  // the line is at 1.6, and the hem goes 1.46, 1.66, 1.5, 1.68, 1.53 from left to right.
  b.polygon({peak, onLeft(0.24f), Vec2::lerp(onLeft(0.2f), mid, 0.5f) + Vec2{0, 0.06f}, mid + Vec2{0, -0.1f},
             Vec2::lerp(mid, onRight(0.2f), 0.5f) + Vec2{0, 0.08f}, onRight(0.22f)},
            palette::snow);
}

void buildMountains(Scene& scene) {
  // All four peaks go into one shape, and their order matters where they overlap: the tall middle
  // peak is added after the left one it covers in part, and the small one last.
  ShapeBuilder range;
  addPeak(range, {-12, -1.2f}, {-6.8f, 1.7f}, {-2.8f, -1.2f});
  addPeak(range, {4.5f, -1.2f}, {8.4f, 1.3f}, {12, -1.2f});
  addPeak(range, {-5.0f, -1.2f}, {-0.8f, 2.3f}, {3.6f, -1.2f});
  addPeak(range, {1.2f, -1.2f}, {3.9f, 0.9f}, {6.8f, -1.2f});
  place(scene, "mountains", {0, -0.4f}, range.build(), kFar);
}

void buildHills(Scene& scene) {
  // The three ridges share a layer, so the orders 0, 1 and 2 are what put the nearer hills in
  // front.
  place(scene, "hills far", {0, 0}, kFarHills.shape(-12, 12, -6, palette::hillFar), kHills, 0);
  place(scene, "hills mid", {0, 0}, kMidHills.shape(-12, 12, -6, palette::hillMid), kHills, 1);
  place(scene, "hills near", {0, 0}, kNearHills.shape(-12, 12, -6, palette::hillNear), kHills, 2);

  // Pines on the far hills, small with distance.
  auto pineTree = ShapeBuilder()
                      .rect(0.08f, 0.25f, {0, 0.1f}, palette::bark)
                      .polygon({{-0.32f, 0.18f}, {0.32f, 0.18f}, {0, 0.7f}}, palette::pine)
                      .polygon({{-0.25f, 0.45f}, {0.25f, 0.45f}, {0, 0.9f}}, palette::pine)
                      .share();
  const float pines[] = {-7.6f, -7.1f, -3.0f, 2.6f, 3.05f, 7.4f, 7.8f};
  for (float x : pines) {
    auto& o = scene.createObject("pine");
    // This height is right only while the far hills' object sits at the origin, because x is used
    // both as a scene position and as a ridge position. Sinking the tree by 0.08 keeps the trunk's
    // flat foot from showing a gap on a slope.
    o.transform().setPosition({x, kFarHills.heightAt(x) - 0.08f});
    o.addComponent<engine::SpriteRenderer>(pineTree).setSortingLayer(kHills);
  }
}

void buildGround(Scene& scene) {
  std::vector<Vec2> lip;
  for (int i = 0; i <= 48; ++i) {
    float x = -12.0f + 24.0f * static_cast<float>(i) / 48.0f;
    // The tufts further down repeat this wave to find the edge, so change both together.
    lip.push_back({x, -2.3f + 0.05f * std::sin(x * 2.3f)});
  }
  lip.push_back({12, -2.6f});
  lip.push_back({-12, -2.6f});
  ShapeBuilder ground;
  ground.rect(24, 2.8f, {0, -3.95f}, palette::soil).gradient(palette::soilDeep, palette::soil);
  // Two wavy strata in the soil.
  for (float depth : {-3.35f, -4.35f}) {
    // The outline goes along the top from left to right and back along the underside. Depth also
    // shifts the waves, so the two strata differ in form.
    std::vector<Vec2> band;
    for (int i = 0; i <= 48; ++i) {
      float x = -12.0f + 24.0f * static_cast<float>(i) / 48.0f;
      band.push_back({x, depth + 0.12f * std::sin(x * 0.7f + depth * 3.0f)});
    }
    for (int i = 48; i >= 0; --i) {
      float x = -12.0f + 24.0f * static_cast<float>(i) / 48.0f;
      // The thickness is 0.2 plus or minus 0.08, so it stays between 0.12 and 0.28 and the two
      // edges can't cross.
      band.push_back({x, depth + 0.12f * std::sin(x * 0.7f + depth * 3.0f) - 0.2f - 0.08f * std::sin(x * 1.3f + depth)});
    }
    ground.polygon(band, palette::soilDeep.withAlpha(0.45f));
  }
  // The strip of grass at -2.6 covers the line where the lip's flat underside meets the soil,
  // whose top is at -2.55.
  ground.add(Shape::polygon(lip, palette::grass)).rect(24, 0.1f, {0, -2.6f}, palette::grass);
  // Tufts of grass along the edge.
  for (int i = 0; i < 40; ++i) {
    // Sines of the index stand in for random numbers, so the meadow looks the same on each run.
    // The last tuft stays below x = 11.7, inside the ground's edge at 12.
    float x = -11.5f + 0.59f * static_cast<float>(i) + 0.17f * std::sin(static_cast<float>(i) * 2.1f);
    // The same curve as the lip, lowered by 0.02 so that the blades root in the grass.
    float y = -2.3f + 0.05f * std::sin(x * 2.3f) - 0.02f;
    float h = 0.12f + 0.05f * std::fabs(std::sin(static_cast<float>(i) * 1.7f));
    ground.polygon({{x - 0.09f, y}, {x - 0.02f, y}, {x - 0.07f, y + h * 0.8f}}, palette::grassLip);
    ground.polygon({{x - 0.03f, y}, {x + 0.04f, y}, {x + 0.01f, y + h}}, palette::grassLip);
    ground.polygon({{x + 0.02f, y}, {x + 0.09f, y}, {x + 0.1f, y + h * 0.7f}}, palette::grassLip);
  }
  place(scene, "ground", {0, 0}, ground.build(), kGround);

  // Pebbles in the soil.
  auto pebble = Shape::ellipse(0.16f, 0.08f, palette::soilDeep);
  const Vec2 pebbles[] = {{-6.2f, -3.3f}, {-3.1f, -4.1f}, {0.8f, -3.5f}, {3.9f, -4.3f}, {6.6f, -3.2f}, {-8.0f, -4.5f}};
  for (Vec2 at : pebbles) place(scene, "pebble", at, pebble, kGround, 1);
}

void buildTree(Scene& scene) {
  // Drawn with the foot of the trunk at the origin, so the object's position is where the tree
  // stands and scaling leaves the foot in place.
  auto tree = ShapeBuilder()
                  .polygon({{-0.2f, 0}, {0.2f, 0}, {0.14f, 1.5f}, {-0.14f, 1.5f}}, palette::bark)
                  .polygon({{0.05f, 1.0f}, {0.55f, 1.55f}, {0.5f, 1.62f}, {0.0f, 1.2f}}, palette::bark)
                  .circle(0.75f, {-0.45f, 1.75f}, palette::leaves)
                  .circle(0.7f, {0.5f, 1.85f}, palette::leaves)
                  .circle(0.85f, {0.0f, 2.35f}, palette::leaves)
                  .circle(0.45f, {-0.25f, 2.6f}, palette::leavesLight)
                  .circle(0.35f, {0.45f, 2.1f}, palette::leavesLight)
                  .ellipse(0.9f, 0.12f, {0, 0.02f}, palette::grass.withAlpha(0.6f))
                  .build();
  place(scene, "tree", {-6.4f, -2.32f}, tree, kProps);
  // The same tree further back, mirrored and smaller: one shape, many looks.
  auto& small = place(scene, "tree small", {5.6f, -1.95f}, tree, kHills, 3);
  small.transform().setLocalScale({0.6f, 0.6f});
  // place has just added the renderer, so the lookup finds one.
  small.getComponent<engine::SpriteRenderer>()->setFlipX(true);
}

void buildClouds(Scene& scene) {
  auto cloud = ShapeBuilder()
                   .roundedRect(2.6f, 0.6f, 0.3f, {0, 0.05f}, palette::cloudShade)
                   .circle(0.55f, {-0.5f, 0.35f}, palette::cloud)
                   .circle(0.75f, {0.25f, 0.55f}, palette::cloud)
                   .circle(0.45f, {0.95f, 0.3f}, palette::cloud)
                   .roundedRect(2.5f, 0.5f, 0.25f, {0.05f, 0.15f}, palette::cloud)
                   .share();
  struct Spot {
    Vec2 at;
    float scale, speed;
  } spots[] = {{{-6.0f, 3.2f}, 1.0f, 0.25f}, {{0.8f, 3.9f}, 0.7f, 0.18f}, {{7.5f, 2.6f}, 0.85f, 0.22f}};
  // Order 2 puts the clouds over the sky and the sun, while their layer keeps them behind the
  // mountains. Larger clouds are given higher speeds, which makes them seem nearer.
  for (const Spot& s : spots) {
    auto& o = scene.createObject("cloud");
    o.transform().setPosition(s.at);
    o.transform().setLocalScale({s.scale, s.scale});
    auto& sprite = o.addComponent<engine::SpriteRenderer>(cloud);
    sprite.setSortingLayer(kSky);
    sprite.setOrderInLayer(2);
    o.addComponent<Drift>(s.speed);
  }
}

void buildFountain(Scene& scene) {
  auto basin = ShapeBuilder()
                   .roundedRect(2.0f, 0.5f, 0.12f, {0, 0.25f}, palette::stone)
                   .rect(1.8f, 0.08f, {0, 0.46f}, palette::water)
                   .rect(2.0f, 0.08f, {0, 0.04f}, palette::stoneDark)
                   .roundedRect(0.3f, 0.9f, 0.08f, {0, 0.7f}, palette::stoneDark)
                   .ellipse(0.35f, 0.1f, {0, 1.15f}, palette::stone)
                   .build();
  place(scene, "fountain", {1.8f, -2.32f}, basin, kProps);

  auto& jet = scene.createObject("fountain jet");
  // The nozzle's centre is at -2.32 + 1.15 = -1.17 and its rim reaches -1.07, so the water starts
  // within it.
  jet.transform().setPosition({1.8f, -1.1f});
  engine::ParticleSettings water;
  water.rateOverTime = 220.0f;
  water.startSpeed = {4.2f, 5.0f};
  water.startLifetime = {1.0f, 1.15f};
  water.startSize = {0.06f, 0.1f};
  water.endSizeScale = 0.6f;
  water.startColor = palette::water;
  water.endColor = palette::cloud.withAlpha(0.15f);
  water.gravityModifier = 1.0f;
  water.shape = engine::EmitterShape::Cone;
  water.coneAngle = 12.0f;
  // Leaves headroom: 220 particles a second living at most 1.15 seconds make about 253 at once.
  water.maxParticles = 600;
  auto& fx = jet.addComponent<engine::ParticleSystem>(water);
  fx.setSortingLayer(kFx);
}

void buildRunner(Scene& scene) {
  auto runner = ShapeBuilder()
                    .ellipse(0.3f, 0.07f, {0, -0.32f}, palette::ink.withAlpha(0.25f))
                    .circle(0.32f, {}, Color::hex(0xf08a24))
                    .circle(0.22f, {-0.06f, -0.06f}, Color::hex(0xf6a44c))
                    .circle(0.1f, {0.12f, 0.08f}, palette::cloud)
                    .circle(0.05f, {0.15f, 0.08f}, palette::ink)
                    .polygon({{-0.3f, 0.1f}, {-0.62f, 0.22f}, {-0.55f, 0.02f}}, Color::hex(0xd9731a))
                    .build();
  // The body's radius is 0.32, so a centre at -1.98 puts its underside at -2.3, the mean height of
  // the grass edge.
  place(scene, "runner", {-1.8f, -1.98f}, runner, kProps, 5);
}

void buildTitle(Scene& scene) {
  // The string is fixed in here, so the title and its shadow can't drift apart in wording; the
  // calls differ in place, colour and order.
  auto text = [&](const char* name, Vec2 at, float size, Color color, int order, bool bold) {
    auto& o = scene.createObject(name);
    o.transform().setPosition(at);
    auto& t = o.addComponent<engine::TextMesh>("Farwend", size);
    t.setColor(color);
    t.setBold(bold);
    t.setSortingLayer(kText);
    t.setOrderInLayer(order);
    return &t;
  };
  text("title shadow", {-2.45f, 1.92f}, 1.1f, palette::ink.withAlpha(0.3f), 0, true);
  text("title", {-2.5f, 2.0f}, 1.1f, palette::cloud, 1, true);
  auto& sub = scene.createObject("subtitle");
  sub.transform().setPosition({-2.5f, 1.15f});
  auto& t = sub.addComponent<engine::TextMesh>("vector shapes · particles · world text", 0.28f);
  t.setColor(palette::ink.withAlpha(0.8f));
  t.setSortingLayer(kText);
}

void buildRenderDemo(Scene& scene) {
  auto& camera = scene.createObject("Main Camera").addComponent<engine::Camera>();
  camera.setBackgroundColor(palette::skyMiddle);
  buildSky(scene);
  buildMountains(scene);
  buildHills(scene);
  buildGround(scene);
  buildTree(scene);
  buildClouds(scene);
  buildFountain(scene);
  buildRunner(scene);
  buildTitle(scene);
}

}  // namespace

void registerRenderDemoScene(engine::SceneRegistry& registry) {
  // Hands over the builder function itself; nothing is created at this point.
  registry.add(kRenderDemoScene, "render-demo", buildRenderDemo);
}

}  // namespace content
