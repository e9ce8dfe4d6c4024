#include "content/RunTestScene.h"

#include <cmath>
#include <vector>

#include "content/Character.h"
#include "content/Layers.h"
#include "content/RunCamera.h"
#include "content/RunDemoPilot.h"
#include "content/RunTestPalette.h"
#include "content/ScrollingStrip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/animationscript.h"
#include "game/run/CamScript.h"
#include "game/run/touchInputScript.h"
#include "game/state/playerinfo.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::ShapeBuilder;
using engine::Vec2;
namespace colours = palette::run_test;

constexpr float kGroundTop = -2.3f;
constexpr float kTileWidth = 8.0f;
// Tiles overlap a little, so neither the runner nor the eye meets a seam between them.
constexpr float kOverlap = 0.1f;
constexpr int kGroundTiles = 4;  // 32 units: the 17.8-unit view and a tile to spare each side
constexpr float kHillWidth = 24.0f;
enum Sorting { kSky = -100, kHills = -50, kGround = 0 };

void sprite(GameObject& o, std::shared_ptr<const engine::Shape> shape, int sorting) {
  o.addComponent<engine::SpriteRenderer>(std::move(shape)).setSortingLayer(sorting);
}

// One ground tile, its top at 0: grass over soil, with tufts and pebbles to show the speed.
std::shared_ptr<const engine::Shape> groundTile() {
  // The long bands are left unfeathered: feathered edges would draw a faint seam where tiles meet.
  auto band = [](float height, float centre, engine::Color colour) {
    return engine::Shape::rect(kTileWidth + kOverlap, height, colour).translate({0.0f, centre}).feathered(false);
  };
  ShapeBuilder b;
  b.add(band(3.0f, -1.5f, colours::soil).gradient(colours::soilDeep, colours::soil));
  b.add(band(0.3f, -0.15f, colours::grass));
  b.add(band(0.1f, -0.03f, colours::grassLip));
  for (int i = 0; i < 4; ++i) {
    const float x = -kTileWidth * 0.5f + 1.0f + 2.0f * static_cast<float>(i);
    b.polygon({{-0.12f, 0.0f}, {-0.06f, 0.2f}, {0.0f, 0.04f}, {0.05f, 0.26f}, {0.1f, 0.03f}, {0.15f, 0.16f}, {0.2f, 0.0f}},
              colours::tuft, {x, 0.05f});
    b.ellipse(0.09f, 0.05f, {x + 0.5f, -0.6f - 0.3f * static_cast<float>(i % 2)}, colours::pebble);
  }
  return b.share();
}

/// The right half (x from 0 to rx) or the left half of an ellipse split down its middle.
engine::Shape halfHill(float rx, float ry, bool right, engine::Color colour) {
  std::vector<Vec2> outline;
  constexpr int kSteps = 48;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = engine::kPi * static_cast<float>(i) / kSteps;  // from the top round to the bottom
    outline.push_back({(right ? 1.0f : -1.0f) * rx * std::sin(a), ry * std::cos(a)});
  }
  return engine::Shape::polygon(outline, colour);
}

std::shared_ptr<const engine::Shape> hills() {
  // A hill standing on each tile edge is split between the two tiles that meet there, so the
  // row is seamless; everything else stays inside the tile's 24 units.
  const float edge = kHillWidth * 0.5f;
  ShapeBuilder b;
  b.add(halfHill(6.0f, 2.8f, true, colours::hillFar), {-edge, 0.0f});
  b.add(halfHill(6.0f, 2.8f, false, colours::hillFar), {edge, 0.0f});
  b.ellipse(7.0f, 3.2f, {0.0f, 0.0f}, colours::hillFar);
  b.ellipse(5.0f, 1.8f, {-5.0f, -0.6f}, colours::hillNear);
  b.ellipse(4.0f, 1.5f, {6.5f, -0.8f}, colours::hillNear);
  return b.share();
}

void addSky(GameObject& camera) {
  GameObject& sky = camera.scene().createObject("sky", &camera);
  sprite(sky, ShapeBuilder().rect(60.0f, 12.0f, {0.0f, 0.0f}, colours::skyTop).gradient(colours::skyHorizon, colours::skyTop).share(),
         kSky);
  camera.getComponent<engine::Camera>()->setBackgroundColor(colours::skyTop);
}

void addGround(Scene& scene) {
  GameObject& strip = scene.createObject("ground strip");
  strip.addComponent<ScrollingStrip>(kTileWidth, 0.0f);
  const auto art = groundTile();
  for (int i = 0; i < kGroundTiles; ++i) {
    GameObject& tile = scene.createObject("ground", &strip);
    tile.setLayer(layer::kGround);
    tile.transform().setLocalPosition({-12.0f + kTileWidth * static_cast<float>(i), kGroundTop});
    tile.addComponent<engine::BoxCollider>(Vec2{kTileWidth + kOverlap, 3.0f}, Vec2{0.0f, -1.5f});
    sprite(tile, art, kGround);
  }
}

void addHills(Scene& scene) {
  GameObject& row = scene.createObject("hills");
  row.transform().setPosition({0.0f, kGroundTop + 0.2f});
  row.addComponent<ScrollingStrip>(kHillWidth, 0.7f);
  const auto art = hills();
  for (int i = 0; i < 3; ++i) {
    GameObject& tile = scene.createObject("hill", &row);
    tile.transform().setLocalPosition({-kHillWidth + kHillWidth * static_cast<float>(i), 0.0f});
    sprite(tile, art, kHills);
  }
}

void buildRunTest(Scene& scene) {
  applyLayerTable();
  scene.createObject("playerinfo").addComponent<playerinfo>();
  GameObject& camera = placeRunCamera(scene, 0.0f, 0);
  addSky(camera);
  addHills(scene);
  addGround(scene);
  GameObject& runner = placeCharacter(scene, {-2.5f, kGroundTop}, &camera);
  camera.transform().setPosition({runner.transform().position().x + CamScript::lead, 0.0f});
  camera.getComponent<CamScript>()->player.reset(&runner);
  runner.addComponent<animationscript>();  // arrow keys try the slide and run animations
  scene.createObject("swipe reader").addComponent<touchInputScript>();
  scene.createObject("demo pilot").addComponent<RunDemoPilot>();
}

}  // namespace

void registerRunTestScene(engine::SceneRegistry& registry) { registry.add(kRunTestScene, "test-run", buildRunTest); }

}  // namespace content
