/*
 * Assembles the scenery behind the menu: camera, backdrop and ground, then the character, the dots
 * with their walls, the boosts and the rain. The pieces are plain objects dressed with art,
 * colliders and behaviours, and the motion is left to those behaviours. The character, its pupil
 * and the rain object are returned in a MenuWorld so that the caller can link them to the
 * controller. Dots are not placed here: a spawner receives their template instead.
 */
#include "content/menu/MenuWorld.h"

#include <array>

#include "content/CharacterPalette.h"
#include "content/Layers.h"
#include "content/RunCamera.h"
#include "content/hazards/GlowPulse.h"
#include "content/hazards/HazardLayout.h"
#include "content/hazards/HazardPalette.h"
#include "content/hazards/PickupArt.h"
#include "content/menu/DriftingBoost.h"
#include "content/menu/MenuAnimations.h"
#include "content/world/Backdrops.h"
#include "content/world/WorldGeometry.h"
#include "content/world/WorldRig.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/menus/MainCharScreenScript.h"
#include "game/menus/MainEneryDotscript.h"
#include "game/menus/MainpowerUpInit.h"
#include "game/hazards/rainDelaySet.h"

namespace content::menu {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::ShapeBuilder;
using engine::Vec2;
namespace colours = palette::character;

/// The character stands left of the play button, looking right across the view.
constexpr Vec2 kCharacterFeet{-5.6f, world::geometry::kSurfaceY};
// The body art, the eye's place and the standing height all derive from this radius; the eye's own
// shapes have fixed sizes and do not follow it.
constexpr float kBodyRadius = 1.25f;
/// The character's sorting order: in front of the world, behind nothing.
constexpr int kCharacterOrder = 50;

// `layer` here is the sorting layer used for drawing, separate from the object layer given by
// setLayer.
void sprite(GameObject& o, std::shared_ptr<const engine::Shape> art, int layer, int order = 0) {
  auto& s = o.addComponent<engine::SpriteRenderer>(std::move(art));
  s.setSortingLayer(layer);
  s.setOrderInLayer(order);
}

// Shapes are listed from back to front, around the body's centre: the tuft and feet come first so
// that the body covers their inner ends, and the belly, scarf and cheek lie over it.
std::shared_ptr<const engine::Shape> bodyArt() {
  const float r = kBodyRadius;
  return ShapeBuilder()
      .polygon({{-0.15f * r, 0.95f * r}, {0.12f * r, 1.38f * r}, {0.34f * r, 0.9f * r}}, colours::tuft)
      .ellipse(0.2f * r, 0.14f * r, {-0.1f * r, -1.02f * r}, colours::footShade)
      .ellipse(0.26f * r, 0.15f * r, {0.3f * r, -1.04f * r}, colours::foot)
      .ellipse(r, r, {0.0f, 0.0f}, colours::body)
      .gradient(colours::bodyShade, colours::body)
      .ellipse(0.52f * r, 0.44f * r, {0.26f * r, -0.36f * r}, colours::belly)
      .roundedRect(1.96f * r, 0.3f * r, 0.15f * r, {-0.03f * r, 0.3f * r}, colours::scarf)
      .gradient(colours::scarfShade, colours::scarf)
      .polygon({{-0.7f * r, 0.36f * r}, {-1.5f * r, 0.5f * r}, {-1.35f * r, 0.18f * r}, {-1.6f * r, -0.05f * r},
                {-0.75f * r, 0.12f * r}},
               colours::scarf)
      .gradient(colours::scarfShade, colours::scarf)
      .circle(0.14f * r, {0.78f * r, 0.2f * r}, colours::cheek)
      .share();
}

/// The eye's white at the eye's centre; the pupil a child of it with a highlight; the lid, a
/// child of the pupil, covers the eye while the blink clip shows it.
GameObject& addEye(Scene& scene, GameObject& character) {
  GameObject& eye = scene.createObject("eye", &character);
  eye.transform().setLocalPosition({0.5f * kBodyRadius, 0.55f * kBodyRadius});
  sprite(eye, ShapeBuilder().ellipse(0.36f, 0.42f, {0.0f, 0.08f}, colours::eyeWhite).share(), kCharacterOrder, 1);

  GameObject& pupil = scene.createObject("pupil", &eye);
  sprite(pupil,
         ShapeBuilder().circle(0.17f, {0.0f, 0.0f}, colours::pupil).circle(0.055f, {0.06f, 0.07f}, colours::white).share(),
         kCharacterOrder, 2);
  GameObject& lid = scene.createObject("lid", &pupil);
  lid.transform().setLocalPosition({0.0f, 0.0f});
  // The lid moves with the pupil, so its radii exceed those of the white by 0.26 and 0.24; it
  // still covers the whole eye when the pupil is off centre. Its colour is the body's, which makes
  // it read as skin.
  sprite(lid, ShapeBuilder().ellipse(0.62f, 0.66f, {0.0f, 0.08f}, colours::body).share(), kCharacterOrder, 3);
  // Hidden at first, so the eye is open until the blink clip switches the lid on.
  lid.setActive(false);
  pupil.addComponent<engine::Animator>(menu_animations::blink());
  return pupil;
}

// Returns the character and pupil with `rain` still null; buildMenuWorld fills that in. The
// trigger box is 9 wide and centred 5.5 to the right, so it runs from 1 to 10 units ahead of the
// character, which is -4.6 to 5.4 in the world.
MenuWorld addCharacter(Scene& scene) {
  GameObject& character = scene.createObject("menuCharacter");
  // The centre is 1.45 above the ground. The rear foot reaches down 1.16 * 1.25 = 1.45 and touches
  // the surface exactly, while the front one dips about 0.04 below it.
  character.transform().setPosition(kCharacterFeet + Vec2{0.0f, kBodyRadius + 0.2f});
  sprite(character, bodyArt(), kCharacterOrder);
  GameObject& pupil = addEye(scene, character);
  // The character's view: the part of the sky in front of it where the boosts drift by.
  character.addComponent<engine::BoxCollider>(Vec2{9.0f, 5.5f}, Vec2{5.5f, 1.2f}).setTrigger(true);
  // The script is given the pupil, not the white, so the white stays in place while the pupil
  // looks around.
  character.addComponent<MainCharScreenScript>().eye.reset(&pupil);
  return {&character, &pupil, nullptr};
}

/// The dot's art and collider are half a level dot's size, so that the spawner's scales (0.3 to
/// 0.9) give small motes that float about the view without crowding it.
void dressMenuDot(GameObject& dot) {
  constexpr float kArtScale = 0.5f;
  dot.setLayer(layer::kCharacter);
  GameObject& art = dot.scene().createObject("art", &dot);
  // The halo is a child of the art and shrinks with it. The collider sits on the dot itself,
  // outside this scale, so its radius is multiplied by the same factor below.
  art.transform().setLocalScale({kArtScale, kArtScale});
  sprite(art, hazards::dotCoreArt(), hazards::sorting::kPickups, 1);
  GameObject& halo = dot.scene().createObject("glow", &art);
  sprite(halo, hazards::dotHaloArt(), hazards::sorting::kPickups, 0);
  halo.addComponent<hazards::GlowPulse>();
  dot.addComponent<engine::CircleCollider>(hazards::kDotRadius * kArtScale);
  auto& body = dot.addComponent<engine::Rigidbody>();
  // Without gravity the dots float instead of sinking to the lower wall.
  body.setGravityScale(0.0f);
  body.setMass(1.0f);
  body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
  dot.addComponent<MainEneryDotscript>();
}

/// Four walls just outside the band the dots are spread over, so they drift about in view.
void addDotWalls(Scene& scene) {
  // The walls' inner faces enclose x from -9.7 to 10.7 and y from -2.9 to 2.8. Their ends overlap
  // at the corners, so there is no gap to slip through. They are on the same layer as the dots;
  // keep the two together when changing either.
  GameObject& walls = scene.createObject("dotWalls");
  walls.setLayer(layer::kCharacter);
  walls.addComponent<engine::BoxCollider>(Vec2{22.0f, 1.0f}, Vec2{0.5f, -3.4f});
  walls.addComponent<engine::BoxCollider>(Vec2{22.0f, 1.0f}, Vec2{0.5f, 3.3f});
  walls.addComponent<engine::BoxCollider>(Vec2{1.0f, 8.0f}, Vec2{-10.2f, 0.0f});
  walls.addComponent<engine::BoxCollider>(Vec2{1.0f, 8.0f}, Vec2{11.2f, 0.0f});
}

void addDots(Scene& scene) {
  GameObject& spawner = scene.createObject("menuPowerUps");
  spawner.addComponent<MainpowerUpInit>().dot = menuDot();
  addDotWalls(scene);
}

void addBoost(Scene& scene, hazards::BoostKind kind, Vec2 at, float speed) {
  GameObject& boost = scene.createObject(hazards::boostName(kind));
  boost.setLayer(layer::kPowerups);
  boost.transform().setPosition(at);
  boost.transform().setLocalScale({0.75f, 0.75f});
  sprite(boost, hazards::badgeArt(kind), hazards::sorting::kPickups, 3);
  // A kind with an empty label shows its badge alone. Labels longer than two characters use the
  // smaller text size so that they fit the badge, and order 4 puts the text above the badge's 3.
  if (const std::string label = hazards::badgeLabel(kind); !label.empty()) {
    GameObject& text = scene.createObject("label", &boost);
    auto& mesh = text.addComponent<engine::TextMesh>(label, hazards::kBadgeRadius * (label.size() > 2 ? 0.62f : 0.9f));
    mesh.setBold(true);
    mesh.setColor(palette::hazards::glyphLight);
    mesh.setSortingLayer(hazards::sorting::kPickups);
    mesh.setOrderInLayer(4);
  }
  auto& body = boost.addComponent<engine::Rigidbody>();
  body.setGravityScale(0.0f);
  body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
  // As a trigger, the boost passes through what it meets without pushing it, yet its overlap with
  // the character's view can still be noticed.
  boost.addComponent<engine::CircleCollider>(hazards::kBadgeRadius).setTrigger(true);
  boost.addComponent<DriftingBoost>().speed = speed;
}

void addBoosts(Scene& scene) {
  // The boosts start 7 units apart and at different speeds, so they do not travel as one group.
  addBoost(scene, hazards::BoostKind::Shield, {4.0f, 1.8f}, 0.8f);
  addBoost(scene, hazards::BoostKind::Magnet, {11.0f, 0.6f}, 0.65f);
  addBoost(scene, hazards::BoostKind::DoubleScore, {18.0f, 2.2f}, 0.9f);
}

GameObject& addRain(Scene& scene) {
  GameObject& rain = scene.createObject("rain");
  auto& light = rain.addComponent<engine::AudioSource>(engine::SoundLibrary::clip(engine::sounds::kRainSteady), 0.4f, true, true);
  auto& heavy = rain.addComponent<engine::AudioSource>(engine::SoundLibrary::clip(engine::sounds::kRainHeavy), 0.4f, true, true);
  // Both sounds and the behaviour are switched off as soon as they are added, so the menu starts
  // without rain. The object itself stays active, and enabling its components is enough to start
  // it.
  light.setEnabled(false);
  heavy.setEnabled(false);
  rain.addComponent<rainDelaySet>().setEnabled(false);
  return rain;
}

}  // namespace

const engine::TemplatePtr& menuDot() {
  // Made on the first call and kept for the life of the program, so later menu scenes share one
  // template and the returned reference stays valid.
  static const engine::TemplatePtr dot = engine::makeTemplate("menuEnergyDot", dressMenuDot);
  return dot;
}

MenuWorld buildMenuWorld(Scene& scene) {
  // The camera comes first because the backdrop is built against it.
  GameObject& camera = scene.createObject("Main Camera");
  camera.addComponent<engine::Camera>().setOrthographicSize(run_camera::kHalfHeight);
  world::buildBackdrop(scene, camera, world::Family::Mountain);
  world::layRunway(scene, world::Family::Mountain, -14.0f, 14.0f);
  MenuWorld built = addCharacter(scene);
  addDots(scene);
  addBoosts(scene);
  built.rain = &addRain(scene);
  return built;
}

}  // namespace content::menu
