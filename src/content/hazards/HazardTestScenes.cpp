#include "content/hazards/HazardTestScenes.h"

#include <string>

#include "content/Character.h"
#include "content/Layers.h"
#include "content/RunCamera.h"
#include "content/ScrollingStrip.h"
#include "content/hazards/AirHazards.h"
#include "content/hazards/BaseDressing.h"
#include "content/hazards/HazardLayout.h"
#include "content/hazards/HazardRunPilot.h"
#include "content/hazards/HazardSpawners.h"
#include "content/hazards/ObstacleTemplates.h"
#include "content/hazards/PickupTemplates.h"
#include "content/hazards/WorldLife.h"
#include "content/world/Backdrops.h"
#include "content/world/WorldFamily.h"
#include "content/world/WorldGeometry.h"
#include "content/world/WorldRig.h"
#include "content/world/WorldTestPilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/hazards/bonusscript.h"
#include "game/hazards/bonusscriptnormal.h"
#include "game/run/CamScript.h"
#include "game/run/mainfile.h"
#include "game/run/touchInputScript.h"
#include "game/state/playerinfo.h"
#include "game/world/destroyscript.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::ShapeBuilder;
using engine::TemplatePtr;
using engine::Vec2;
using namespace content::hazards;

const Color kBackdrop = Color::hex(0xdfe8ee);
const Color kShelf = Color::hex(0x9aa7b1);
const Color kInk = Color::hex(0x2b3440);

/// A copy of `tmpl` built straight into the scene under construction.
GameObject& copyInto(Scene& scene, const TemplatePtr& tmpl, Vec2 at, GameObject* parent = nullptr) {
  GameObject& o = scene.createObject(tmpl->name() + "(Clone)", parent);
  tmpl->build(o);
  o.transform().setPosition(at);
  return o;
}

GameObject& still(Scene& scene, float halfHeight) {
  GameObject& camera = scene.createObject("Main Camera");
  auto& view = camera.addComponent<engine::Camera>();
  view.setOrthographicSize(halfHeight);
  view.setBackgroundColor(kBackdrop);
  return camera;
}

void label(Scene& scene, const std::string& text, Vec2 at, float size = 0.36f) {
  GameObject& o = scene.createObject("label " + text);
  o.transform().setPosition(at);
  auto& mesh = o.addComponent<engine::TextMesh>(text, size);
  mesh.setColor(kInk);
  mesh.setAlignment(engine::TextAlign::Left);
  mesh.setSortingLayer(60);
}

void shelf(Scene& scene, float y, float from, float to) {
  GameObject& o = scene.createObject("shelf");
  o.transform().setPosition({(from + to) * 0.5f, y - 0.06f});
  o.addComponent<engine::SpriteRenderer>(engine::Shape::rect(to - from, 0.12f, kShelf)).setSortingLayer(0);
}

// Every family's eight ground obstacles, one row each.
void buildObstacleGallery(Scene& scene) {
  applyLayerTable();
  still(scene, 9.0f);
  float y = 6.4f;
  for (Family family : kFamilies) {
    label(scene, familyName(family), {-15.6f, y + 0.45f});
    shelf(scene, y, -13.4f, 15.6f);
    float x = -12.2f;
    for (const TemplatePtr& t : groundObstacles(family)) {
      copyInto(scene, t, {x, y - kGroundTop});
      x += 3.5f;
    }
    y -= 2.3f;
  }
}

// The pick-ups, the air hazards, the fans, the raised-base sets and both formations.
void buildPickupGallery(Scene& scene) {
  applyLayerTable();
  still(scene, 9.0f);
  // Boosts at the size the spawner shows them, with their names.
  float x = -14.0f;
  for (BoostKind kind : kBoostKinds) {
    GameObject& boost = copyInto(scene, boostPickup(kind), {x, 7.2f});
    boost.transform().setLocalScale({0.6f * 1.6f, 0.6f * 1.6f});
    label(scene, boostName(kind), {x - 0.6f, 6.2f}, 0.26f);
    x += 3.1f;
  }
  // Energy dots from the smallest to the largest the spawner makes.
  x = -14.0f;
  for (float s : {0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f}) {
    GameObject& dot = copyInto(scene, energyDot(), {x, 4.6f});
    dot.transform().setLocalScale({s * 1.6f, s * 1.6f});
    x += 1.4f;
  }
  label(scene, "energy dots", {-14.6f, 3.6f}, 0.26f);
  x = -3.0f;
  for (const TemplatePtr& t : airHazards()) {
    copyInto(scene, t, {x, 4.6f}).transform().setLocalScale({1.6f, 1.6f});
    x += 2.2f;
  }
  label(scene, "air hazards", {-3.6f, 3.6f}, 0.26f);
  for (int i = 0; i < 2; ++i) {
    copyInto(scene, fanVariants()[static_cast<std::size_t>(i)], {10.0f + 3.0f * static_cast<float>(i), 2.3f - kGroundTop});
  }
  shelf(scene, 2.3f, 8.8f, 14.4f);
  label(scene, "fans", {9.0f, 1.7f}, 0.26f);
  // Raised-base obstacles of four families.
  float y = 1.6f;
  for (Family family : {Family::Pipeline, Family::Cliff, Family::Fog, Family::Wood}) {
    label(scene, familyName(family), {-15.6f, y + 0.35f}, 0.3f);
    shelf(scene, y, -13.4f, 7.6f);
    x = -12.4f;
    for (const TemplatePtr& t : secondLevelObstacles(family)) {
      copyInto(scene, t, {x, y});
      x += 3.4f;
    }
    y -= 1.6f;
  }
  // Both formations, lit at once.
  bonusscript::timeData = true;
  bonusscriptnormal::timeData = true;
  GameObject& stage = scene.createObject("formations");
  stage.transform().setPosition({0.0f, -6.0f});
  addLargeFormation(stage, {-14.0f, 0.0f});
  addNormalFormation(stage, {-1.0f, 0.0f});
  shelf(scene, -6.0f - 2.0f, -15.0f, 5.0f);
}

void addFlatGround(Scene& scene) {
  constexpr float kTile = 8.0f;
  GameObject& strip = scene.createObject("ground strip");
  strip.addComponent<ScrollingStrip>(kTile, 0.0f);
  auto art = ShapeBuilder()
                 .rect(kTile + 0.02f, 3.0f, {0.0f, -1.5f}, Color::hex(0x8a6a4d))
                 .gradient(Color::hex(0x5e4632), Color::hex(0x8a6a4d))
                 .rect(kTile + 0.02f, 0.22f, {0.0f, -0.08f}, Color::hex(0x6a9e4f))
                 .share();
  for (int i = 0; i < 4; ++i) {
    GameObject& tile = scene.createObject("ground", &strip);
    tile.setLayer(layer::kGround);
    tile.transform().setLocalPosition({-12.0f + kTile * static_cast<float>(i), kGroundTop});
    tile.addComponent<engine::BoxCollider>(Vec2{kTile + 0.02f, 3.0f}, Vec2{0.0f, -1.5f});
    tile.addComponent<engine::SpriteRenderer>(art).setSortingLayer(0);
  }
}

// The runner on flat ground with the mountain obstacles and the pick-up spawner on the camera.
void buildHazardRun(Scene& scene) {
  applyLayerTable();
  scene.createObject("playerinfo").addComponent<playerinfo>();
  GameObject& camera = placeRunCamera(scene, 0.0f, 0);
  camera.getComponent<engine::Camera>()->setBackgroundColor(Color::hex(0x9fd3f0));
  addFlatGround(scene);
  GameObject& runner = placeCharacter(scene, {-2.5f, kGroundTop}, &camera);
  camera.transform().setPosition({runner.transform().position().x + CamScript::lead, 0.0f});
  camera.getComponent<CamScript>()->player.reset(&runner);
  mountObstacleSpawner(camera, Family::Mountain);
  mountPickupSpawner(camera);
  // What the runner leaves behind goes 3 units past the view's left edge.
  GameObject& sweeper = scene.createObject("cleanup", &camera);
  sweeper.setLayer(layer::kCleanup);
  sweeper.transform().setLocalPosition({-kSpawnerAhead, 0.0f});
  sweeper.addComponent<engine::BoxCollider>(Vec2{0.5f, 12.0f}).setTrigger(true);
  sweeper.addComponent<destroyscript>();
  scene.createObject("pilot").addComponent<HazardRunPilot>();
}

// A family's own streamed world, as in its level: the runner meets the family's obstacles on the
// ground and on raised bases, and the pick-ups. The pilots jump gaps and obstacles until a finger
// touches the screen (a person, or the autoplay player, who then plays it as a level); there is
// no HUD, so the pilot keeps the runner's health up and puts it back after a fall, which the run
// report counts as a death.
void buildHazardWorld(Scene& scene, Family family) {
  applyLayerTable();
  installBaseDressing();
  const auto looks = worldFamily(family);
  const int level = static_cast<int>(family);
  scene.createObject("playerinfo").addComponent<playerinfo>();
  GameObject& camera = placeRunCamera(scene, static_cast<float>(level) * mainfile::milesPerLevel + 0.5f, level);
  GameObject& runner = placeCharacter(scene, {-CamScript::lead, kGroundTop}, &camera);
  camera.getComponent<CamScript>()->player.reset(&runner);
  scene.createObject("pilot").addComponent<world::WorldTestPilot>();
  scene.createObject("obstacle pilot").addComponent<HazardRunPilot>();
  // Swipes on the screen drive the runner as in a level; the first one sends the pilots off.
  scene.createObject("swipes").addComponent<touchInputScript>();
  const world::Backdrop backdrop = world::buildBackdrop(scene, camera, looks, false);
  const world::WorldRig rig = world::buildWorldRig(scene, camera, looks, &backdrop);
  const auto* view = camera.getComponent<engine::Camera>();
  world::layRunway(scene, looks, -view->orthographicSize() * view->aspect() - 2.0f, rig.aheadX);
  mountObstacleSpawner(camera, family);
  mountPickupSpawner(camera);
  addWorldLife(camera, runner, family);
}

}  // namespace

void registerHazardTestScenes(engine::SceneRegistry& registry) {
  registry.add(kHazardObstacleGallery, "hazards-obstacles", buildObstacleGallery);
  registry.add(kHazardPickupGallery, "hazards-pickups", buildPickupGallery);
  registry.add(kHazardRunScene, "hazards-run", buildHazardRun);
  int index = kHazardWorldScenesFirst;
  for (Family family : kFamilies)
    registry.add(index++, std::string("hazards-") + familyName(family), [family](Scene& scene) { buildHazardWorld(scene, family); });
}

}  // namespace content
