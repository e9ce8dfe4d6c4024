/*
 * Builds the templates for energy dots and boosts, and the two dot formations that can be attached
 * to a terrain piece or made as templates. Single dots and formation dots both go through
 * dressDot, but only single dots get a body and drift. Every pick-up carries its behaviour on a
 * child, filled in by one shared maker function that must be set before the builders run. Boost
 * templates are cached per kind, and the large formation receives the same slot list that
 * boostSlots returns.
 */
#include "content/hazards/PickupTemplates.h"

#include <cmath>
#include <map>
#include <string>

#include "content/Layers.h"
#include "content/hazards/GlowPulse.h"
#include "content/hazards/HazardLayout.h"
#include "content/hazards/HazardPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/sidemovement.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/hazards/bonusscript.h"
#include "game/hazards/bonusscriptnormal.h"

namespace content::hazards {
namespace {

using engine::GameObject;
using engine::TemplatePtr;
using engine::Vec2;

// Holding the maker in a function static means it exists whenever it is first asked for, even
// during start-up. It begins empty, and addCarrier then creates the child without a behaviour.
PickupBehaviourMaker& maker() {
  static PickupBehaviourMaker m;
  return m;
}

void sprite(GameObject& o, std::shared_ptr<const engine::Shape> art, int order = 0) {
  auto& s = o.addComponent<engine::SpriteRenderer>(std::move(art));
  s.setSortingLayer(sorting::kPickups);
  s.setOrderInLayer(order);
}

/// The first child: named as the pick-up behaviour expects, carrying it.
void addCarrier(GameObject& root, const std::string& kind) {
  GameObject& carrier = root.scene().createObject(kind + "(Clone)", &root);
  if (maker()) maker()(carrier);
}

/// A dot without a body: the spawner's dots get one, formation dots stay where they are laid.
void dressDot(GameObject& dot) {
  dot.setLayer(layer::kPowerups);
  sprite(dot, dotCoreArt(), 1);
  dot.addComponent<engine::CircleCollider>(kDotRadius).setTrigger(true);
  // The carrier has to be created before the halo, because it is expected to be the first child.
  addCarrier(dot, "energyDots");
  GameObject& halo = dot.scene().createObject("glow", &dot);
  sprite(halo, dotHaloArt(), 0);
  halo.addComponent<GlowPulse>();
}

TemplatePtr makeBoost(BoostKind kind) {
  const std::string name = boostName(kind);
  auto art = badgeArt(kind);
  const std::string label = badgeLabel(kind);
  return engine::makeTemplate(name, [name, art, label, kind](GameObject& root) {
    root.setLayer(layer::kPowerups);
    sprite(root, art);
    auto& body = root.addComponent<engine::Rigidbody>();
    // Kinematic, so forces and collisions do not push a boost about; its drift comes from
    // sidemovement.
    body.setBodyType(engine::BodyType::Kinematic);
    body.setGravityScale(0.0f);
    const float reach = kind == BoostKind::MysteryBox ? kBadgeRadius * 0.95f : kBadgeRadius;
    root.addComponent<engine::CircleCollider>(reach).setTrigger(true);
    root.addComponent<sidemovement>().diff = {sidemovement::slowDrift, 0.0f};
    addCarrier(root, name);
    if (!label.empty()) {
      GameObject& text = root.scene().createObject("label", &root);
      // "1UP" has three characters and gets the smaller size, 0.6 * 0.62 = 0.372, while "x2" and
      // "?" get 0.54. Order 2 below keeps the text above the badge.
      auto& mesh = text.addComponent<engine::TextMesh>(label, kBadgeRadius * (label.size() > 2 ? 0.62f : 0.9f));
      mesh.setBold(true);
      mesh.setColor(kind == BoostKind::MysteryBox ? palette::hazards::warning : palette::hazards::glyphLight);
      mesh.setSortingLayer(sorting::kPickups);
      mesh.setOrderInLayer(2);
      // The extra life's text drops by 0.12 to leave room for the heart drawn in the badge's upper
      // half.
      text.transform().setLocalPosition({0.0f, kind == BoostKind::ExtraLife ? -kBadgeRadius * 0.2f : 0.0f});
    }
  });
}

/// `count` dark dots under `formation`, at the points `at(i)`.
template <class At>
void addFormationDots(GameObject& formation, int count, At at) {
  for (int i = 0; i < count; ++i) {
    GameObject& dot = formation.scene().createObject("dot" + std::to_string(i), &formation);
    dot.transform().setLocalPosition(at(i));
    dressDot(dot);
    // Switched off only once it is fully dressed, so a new formation shows no dots until they are
    // activated.
    dot.setActive(false);
  }
}

constexpr float kLargeSpacing = 0.55f;
constexpr float kLargeBase = -1.7f;
constexpr float kLargeRise = 2.6f;

// Half a sine wave over the row's length: -1.7 at both ends and -1.7 + 2.6 = 0.9 in the middle.
// Clamping keeps an x outside the row at the end height.
float archHeight(float x) {
  const float span = kLargeSpacing * static_cast<float>(bonusscript::kDots - 1);
  return kLargeBase + kLargeRise * std::sin(engine::kPi * std::clamp(x / span, 0.0f, 1.0f));
}

void buildLarge(GameObject& formation) {
  addFormationDots(formation, bonusscript::kDots, [](int i) {
    const float x = kLargeSpacing * static_cast<float>(i);
    return Vec2{x, archHeight(x)};
  });
  // The boosts wait above the arch: one at each shoulder, one at the top for a double jump.
  const float span = kLargeSpacing * static_cast<float>(bonusscript::kDots - 1);
  for (int i = 0; i < bonusscript::kMarkers; ++i) {
    // Markers stand at 0.2, 0.5 and 0.8 of the span for i = 0, 1 and 2. At 0.2 the arch is about
    // -0.17, so the marker is at 0.58; at the top 0.9 + 0.75 = 1.65 is cut to 1.5.
    const float x = span * (0.2f + 0.3f * static_cast<float>(i));
    GameObject& marker = formation.scene().createObject("boost marker " + std::to_string(i), &formation);
    marker.transform().setLocalPosition({x, std::min(archHeight(x) + 0.75f, 1.5f)});
  }
  auto& behaviour = formation.addComponent<bonusscript>();
  behaviour.usualpwrObj = boostSlots();
}

void buildNormal(GameObject& formation) {
  addFormationDots(formation, bonusscriptnormal::kDots, [](int i) {
    const float x = 0.5f * static_cast<float>(i);
    // A bell-shaped bump centred on dot 5, which sits at -1.75 + 0.55 = -1.2. It fades quickly:
    // dot 0 is raised by only about 0.003, so the row's start is nearly flat.
    const float rise = 0.55f * std::exp(-std::pow((static_cast<float>(i) - 5.0f) / 2.2f, 2.0f));
    return Vec2{x, -1.75f + rise};
  });
  formation.addComponent<bonusscriptnormal>();
}

// Takes the same build functions as the formation templates, so an attached formation and a
// templated one have the same contents.
GameObject& addFormation(GameObject& piece, Vec2 local, const char* name, void (*build)(GameObject&)) {
  GameObject& formation = piece.scene().createObject(name, &piece);
  formation.transform().setLocalPosition(local);
  build(formation);
  return formation;
}

}  // namespace

void setPickupBehaviourMaker(PickupBehaviourMaker m) { maker() = std::move(m); }

const TemplatePtr& energyDot() {
  static const TemplatePtr dot = engine::makeTemplate("energyDots", [](GameObject& root) {
    dressDot(root);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setGravityScale(0.0f);
    body.setMass(1.0f);
    // The spawner's push sets a dot drifting ahead; drag lets it come to rest within a second.
    body.setDrag(1.5f);
    body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
    root.addComponent<sidemovement>().diff = {sidemovement::slowDrift, 0.0f};
  });
  return dot;
}

const TemplatePtr& boostPickup(BoostKind kind) {
  static std::map<BoostKind, TemplatePtr> built;
  // An absent kind yields a null slot, which is filled once. Map references stay valid as other
  // kinds are added, so the returned one can be kept.
  TemplatePtr& slot = built[kind];
  if (!slot) slot = makeBoost(kind);
  return slot;
}

const std::array<TemplatePtr, 11>& boostSlots() {
  // Slots 0 to 9 follow the order of BoostKind, and slot 10 repeats Points. Code that picks by
  // index depends on this order.
  static const std::array<TemplatePtr, 11> slots{
      boostPickup(BoostKind::Shield),     boostPickup(BoostKind::Magnet),      boostPickup(BoostKind::BandAid),
      boostPickup(BoostKind::SpeedRun),   boostPickup(BoostKind::DoubleScore), boostPickup(BoostKind::DoubleJump),
      boostPickup(BoostKind::ExtraLife),  boostPickup(BoostKind::FullHealth),  boostPickup(BoostKind::MysteryBox),
      boostPickup(BoostKind::Points),     boostPickup(BoostKind::Points)};
  return slots;
}

GameObject& addLargeFormation(GameObject& piece, Vec2 local) {
  return addFormation(piece, local, "bonusFormation", buildLarge);
}

GameObject& addNormalFormation(GameObject& piece, Vec2 local) {
  return addFormation(piece, local, "bonusFormationNormal", buildNormal);
}

const TemplatePtr& largeFormation() {
  static const TemplatePtr t = engine::makeTemplate("bonusFormation", buildLarge);
  return t;
}

const TemplatePtr& normalFormation() {
  static const TemplatePtr t = engine::makeTemplate("bonusFormationNormal", buildNormal);
  return t;
}

}  // namespace content::hazards
