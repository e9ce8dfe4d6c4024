#include "content/hazards/MovingHazards.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/hazards/ArtKit.h"
#include "content/hazards/HazardLayout.h"
#include "content/hazards/HazardPalette.h"
#include "content/hazards/HazardSounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/constantRotation.h"
#include "game/hazards/obsfallscript.h"
#include "game/hazards/typrroll.h"
#include "game/hazards/woodCutterSoundDelay.h"

namespace content::hazards {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeBuilder;
using engine::TemplatePtr;
using engine::Vec2;
namespace colours = content::palette::hazards;

using Art = std::shared_ptr<const engine::Shape>;

void sprite(GameObject& o, Art art, int order = 0) {
  auto& s = o.addComponent<engine::SpriteRenderer>(std::move(art));
  s.setSortingLayer(sorting::kObstacles);
  s.setOrderInLayer(order);
}

/// The hurting trigger on "obstacles" as the child "hurt", with the punch of a hit.
void hurtBox(GameObject& owner, Vec2 size, Vec2 center) {
  GameObject& hurt = owner.scene().createObject("hurt", &owner);
  hurt.setLayer(layer::kObstacles);
  hurt.addComponent<engine::BoxCollider>(size, center).setTrigger(true);
  addPunch(hurt);
}

// Falling rocks and icicles ----------------------------------------------------------------

/// Hung from its pivot: the art and colliders lie below y = 0, so at the view's top edge the
/// hazard shows its lower part.
constexpr float kRockRadius = 0.5f;
constexpr float kIcicleLength = 1.1f;

/// A falling hazard's art reaches this far behind it (drawn clear), past the 3 units between
/// the spawner and the view's edge: it counts as seen as soon as it is placed, so it drops a
/// second later while still well ahead. In the mountain and cliff levels (6.4 to 7.6 units/s)
/// it lands 2.5 to 4.5 units in front of the runner; in the fast cave it falls past the runner
/// on the ground and threatens it only in the air or on a raised base.
constexpr float kSeenReach = 3.6f;

Art withReach(ShapeBuilder& b) {
  b.rect(0.05f, 0.05f, {-kSeenReach, -0.05f}, Color::hex(0x000000, 0.0f));
  return b.share();
}

Art rockArt(const palette::hazards::Material& m) {
  const float r = kRockRadius;
  const Vec2 c{0.0f, -r - 0.05f};
  std::vector<Vec2> outline;
  const float bumps[] = {1.0f, 0.86f, 0.97f, 0.9f, 1.04f, 0.88f, 0.95f, 0.84f, 1.0f};
  for (int i = 0; i < 9; ++i) {
    const float a = static_cast<float>(i) * 2.0f * engine::kPi / 9.0f + 0.2f;
    outline.push_back({c.x + r * bumps[i] * std::cos(a), c.y + r * bumps[i] * 0.92f * std::sin(a)});
  }
  ShapeBuilder b;
  b.polygon(std::span<const Vec2>(art::moved(outline, {0.0f, -0.03f})), colours::outline);
  b.polygon(std::span<const Vec2>(outline), m.body).gradient(m.shade, m.light);
  b.polygon({{c.x - r * 0.5f, c.y + r * 0.25f}, {c.x - r * 0.1f, c.y + r * 0.55f}, {c.x + r * 0.2f, c.y + r * 0.3f}},
            m.light.withAlpha(0.7f));
  b.polygon({{c.x + r * 0.1f, c.y - r * 0.2f}, {c.x + r * 0.55f, c.y - r * 0.05f}, {c.x + r * 0.35f, c.y - r * 0.5f}},
            m.shade);
  b.circle(r * 0.12f, {c.x - r * 0.35f, c.y - r * 0.3f}, m.shade.withAlpha(0.8f));
  b.circle(r * 0.08f, {c.x + r * 0.45f, c.y + r * 0.35f}, m.shade.withAlpha(0.8f));
  return withReach(b);
}

Art icicleArt() {
  const Color ice = Color::hex(0xbfefff);
  const Color iceShade = Color::hex(0x7cc7e8);
  const Color iceLight = Color::hex(0xf2fdff);
  ShapeBuilder b;
  b.polygon({{-0.36f, 0.02f}, {0.36f, 0.02f}, {0.05f, -kIcicleLength - 0.05f}, {-0.05f, -kIcicleLength - 0.05f}},
            colours::outline);
  b.polygon({{-0.32f, 0.0f}, {0.32f, 0.0f}, {0.0f, -kIcicleLength}}, ice).gradient(iceShade, iceLight);
  b.polygon({{0.05f, 0.0f}, {0.32f, 0.0f}, {0.0f, -kIcicleLength}}, iceShade.withAlpha(0.8f));
  b.polygon({{-0.2f, 0.0f}, {-0.1f, 0.0f}, {-0.02f, -kIcicleLength * 0.7f}}, iceLight.withAlpha(0.85f));
  // Two small side spikes.
  b.polygon({{-0.34f, 0.0f}, {-0.18f, 0.0f}, {-0.28f, -0.4f}}, ice);
  b.polygon({{0.18f, 0.0f}, {0.34f, 0.0f}, {0.27f, -0.35f}}, iceShade);
  return withReach(b);
}

void fallingBody(GameObject& root, float mass) {
  auto& body = root.addComponent<engine::Rigidbody>();
  body.setBodyType(engine::BodyType::Kinematic);
  // A quick drop of about 0.55 s from the top of the view to the ground.
  body.setGravityScale(5.0f);
  body.setMass(mass);
  body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
}

TemplatePtr fallingRock(Family family) {
  Art art = rockArt(palette::hazards::materialOf(family));
  auto turn = std::make_shared<int>(0);
  return engine::makeTemplate(std::string("falling-rock-") + familyName(family), [art, turn](GameObject& root) {
    root.setLayer(layer::kSolidObstacles);
    sprite(root, art);
    fallingBody(root, 3.0f);
    // The solid core sits inside the hurting box, so the runner is hurt before it pushes.
    root.addComponent<engine::CircleCollider>(kRockRadius * 0.6f, Vec2{0.0f, -kRockRadius - 0.05f});
    hurtBox(root, {kRockRadius * 1.7f, kRockRadius * 1.7f}, {0.0f, -kRockRadius - 0.05f});
    addContactSounds(root, (*turn)++ % 2 == 1);  // successive hazards land with either thud
    root.addComponent<obsfallscript>();
  });
}

TemplatePtr icicle() {
  Art art = icicleArt();
  auto turn = std::make_shared<int>(0);
  return engine::makeTemplate("falling-icicle-cave", [art, turn](GameObject& root) {
    root.setLayer(layer::kSolidObstacles);
    sprite(root, art);
    fallingBody(root, 1.5f);
    root.addComponent<engine::BoxCollider>(Vec2{0.3f, kIcicleLength * 0.9f}, Vec2{0.0f, -kIcicleLength * 0.5f});
    hurtBox(root, {0.5f, kIcicleLength * 0.95f}, {0.0f, -kIcicleLength * 0.5f});
    addContactSounds(root, (*turn)++ % 2 == 1);  // successive hazards land with either thud
    root.addComponent<obsfallscript>();
  });
}

// Spinners and rollers -------------------------------------------------------------------------

// A grounded jump clears about 1.2 units with room to spare: the saw's top stays under 1.05.
constexpr float kSawRadius = 0.42f;
constexpr float kSawAxle = 0.6f;

Art sawStandArt(const palette::hazards::Material& m) {
  ShapeBuilder b;
  b.rect(0.2f, kSawAxle, {0.0f, kGroundTop + kSawAxle * 0.5f}, colours::outline);
  b.rect(0.13f, kSawAxle, {0.0f, kGroundTop + kSawAxle * 0.5f}, m.shade);
  b.roundedRect(0.7f, 0.14f, 0.04f, {0.0f, kGroundTop + 0.07f}, m.shade);
  art::warningBand(b, {0.0f, kGroundTop + 0.3f}, 0.13f, 0.16f);
  return b.share();
}

Art sawBladeArt() {
  ShapeBuilder b;
  art::sawDisc(b, {}, kSawRadius, colours::steelLight, colours::steelEdge, colours::steel);
  return b.share();
}

/// A child that spins on its own body, pinned in place: the saw blade, the tyre's hub.
GameObject& spinningPart(GameObject& root, const char* name, Vec2 at, Art art, float radius, float mass) {
  GameObject& part = root.scene().createObject(name, &root);
  part.transform().setLocalPosition(at);
  sprite(part, std::move(art), 1);
  auto& body = part.addComponent<engine::Rigidbody>();
  body.setGravityScale(0.0f);
  body.setMass(mass);
  body.setAngularDrag(0.02f);
  body.setConstraints(engine::RigidbodyConstraints::FreezePosition);
  part.setLayer(layer::kScenery);
  part.addComponent<engine::CircleCollider>(radius);
  return part;
}

void sawOnPost(GameObject& root, Art stand, Art blade) {
  root.setLayer(layer::kSolidObstacles);
  sprite(root, std::move(stand));
  root.addComponent<engine::BoxCollider>(Vec2{0.3f, kSawAxle}, Vec2{0.0f, kGroundTop + kSawAxle * 0.5f});
  GameObject& disc = spinningPart(root, "blade", {0.0f, kGroundTop + kSawAxle}, std::move(blade), kSawRadius, 1.0f);
  disc.addComponent<constantRotation>();
  hurtBox(root, {kSawRadius * 1.8f, kSawAxle + kSawRadius * 0.9f}, {0.0f, kGroundTop + (kSawAxle + kSawRadius * 0.9f) * 0.5f});
}

constexpr float kTyreRadius = 0.42f;

Art tyreArt(bool log, const palette::hazards::Material& m) {
  ShapeBuilder b;
  const float r = kTyreRadius;
  if (log) {
    b.circle(r + 0.03f, {}, colours::outline);
    b.circle(r, {}, m.timber);
    b.circle(r * 0.78f, {}, Color::lerp(m.timber, m.light, 0.45f));
    b.circle(r * 0.55f, {}, Color::lerp(m.timber, m.light, 0.25f));
    b.circle(r * 0.3f, {}, Color::lerp(m.timber, m.light, 0.45f));
    b.circle(r * 0.08f, {}, m.timberShade);
    b.rect(r * 0.9f, 0.03f, {r * 0.3f, 0.0f}, m.timberShade);  // a crack: it shows the turning
    b.ellipse(r * 0.45f, r * 0.2f, {-r * 0.2f, r * 0.8f}, m.foliage);
    return b.share();
  }
  b.circle(r + 0.03f, {}, colours::outline);
  b.circle(r, {}, Color::hex(0x2a2a2e));
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * engine::kPi / 6.0f;
    b.rect(0.08f, 0.05f, {r * 0.93f * std::cos(a), r * 0.93f * std::sin(a)}, Color::hex(0x141416));
  }
  b.circle(r * 0.55f, {}, Color::hex(0x3c3c42));
  b.circle(r * 0.42f, {}, m.light);
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) * 2.0f * engine::kPi / 5.0f;
    b.circle(0.035f, {r * 0.28f * std::cos(a), r * 0.28f * std::sin(a)}, m.shade);
  }
  b.circle(r * 0.12f, {}, m.shade);
  return b.share();
}

// The wood cutter --------------------------------------------------------------------------

Art cutterArt() {
  const auto& m = palette::hazards::wood;
  ShapeBuilder b;
  // A sawhorse with a log on it.
  for (float x : {-0.45f, 0.45f}) {
    b.polygon({{x - 0.2f, kGroundTop}, {x - 0.12f, kGroundTop}, {x + 0.08f, kGroundTop + 0.5f}, {x, kGroundTop + 0.5f}},
              m.timberShade);
    b.polygon({{x + 0.12f, kGroundTop}, {x + 0.2f, kGroundTop}, {x, kGroundTop + 0.5f}, {x - 0.08f, kGroundTop + 0.5f}},
              m.timberShade);
  }
  b.roundedRect(1.5f, 0.36f, 0.16f, {0.0f, kGroundTop + 0.66f}, colours::outline);
  b.roundedRect(1.44f, 0.3f, 0.14f, {0.0f, kGroundTop + 0.66f}, m.timber).gradient(m.timberShade, m.timber);
  b.ellipse(0.1f, 0.15f, {0.72f, kGroundTop + 0.66f}, Color::lerp(m.timber, m.light, 0.5f));
  // Sawdust on the ground.
  b.ellipse(0.35f, 0.05f, {0.0f, kGroundTop + 0.02f}, Color::hex(0xe3c38d, 0.8f));
  return b.share();
}

}  // namespace

TemplatePtr fallingHazard(Family family) { return family == Family::Cave ? icicle() : fallingRock(family); }

TemplatePtr spinningSaw(Family family) {
  Art stand = sawStandArt(palette::hazards::materialOf(family));
  Art blade = sawBladeArt();
  return engine::makeTemplate(std::string("spinning-saw-") + familyName(family),
                              [stand, blade](GameObject& root) { sawOnPost(root, stand, blade); });
}

TemplatePtr roller(Family family) {
  const Vec2 hub{0.0f, kGroundTop + kTyreRadius + 0.01f};
  engine::Shape wheel = *tyreArt(family == Family::Swamp, palette::hazards::materialOf(family));
  auto art = std::make_shared<const engine::Shape>(std::move(wheel.translate(hub)));
  return engine::makeTemplate(std::string("roller-") + familyName(family), [art, hub](GameObject& root) {
    // The body turns about its disc's centre, standing on the ground line.
    root.setLayer(layer::kSolidObstacles);
    sprite(root, art);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(2.0f);
    body.setGravityScale(2.0f);
    body.setAngularDrag(0.4f);
    root.addComponent<engine::CircleCollider>(kTyreRadius, hub).setFriction(0.9f);
    hurtBox(root, {kTyreRadius * 1.7f, kTyreRadius * 2.0f}, hub);
    root.addComponent<typrroll>();
  });
}

TemplatePtr woodCutter() {
  Art body = cutterArt();
  Art blade = sawBladeArt();
  return engine::makeTemplate("wood-cutter", [body, blade](GameObject& root) {
    root.setLayer(layer::kSolidObstacles);
    sprite(root, body);
    root.addComponent<engine::BoxCollider>(Vec2{1.3f, 0.8f}, Vec2{0.0f, kGroundTop + 0.42f});
    GameObject& disc = spinningPart(root, "blade", {-0.1f, kGroundTop + 0.78f}, blade, kSawRadius * 0.75f, 1.0f);
    disc.transform().setLocalScale({0.75f, 0.75f});
    disc.addComponent<constantRotation>();
    hurtBox(root, {1.3f, 1.1f}, {0.0f, kGroundTop + 0.55f});
    addWoodCutterSounds(root);
  });
}

void addMovingObstacles(Family family, std::vector<TemplatePtr>& set) {
  auto replace = [&set](const char* stem, TemplatePtr with) {
    for (TemplatePtr& t : set)
      if (t && t->name().ends_with(stem)) {
        t = std::move(with);
        return;
      }
  };
  switch (family) {
    case Family::Mountain: replace("-needle", fallingHazard(family)); break;
    case Family::Cliff: replace("-shards", fallingHazard(family)); break;
    case Family::Cave: replace("-shardsLow", fallingHazard(family)); break;
    case Family::Fog: replace("-saw", spinningSaw(family)); break;
    case Family::Swamp: replace("-spikedLog", roller(family)); break;
    case Family::Wood: replace("-saw", woodCutter()); break;
    case Family::Pipeline:
      replace("-saw", spinningSaw(family));
      replace("-spikedPipe", roller(family));
      break;
  }
}

void addSpinMass(GameObject& root, float radius) {
  GameObject& mass = root.scene().createObject("spin mass", &root);
  mass.setLayer(layer::kScenery);
  mass.addComponent<engine::CircleCollider>(radius);
}

}  // namespace content::hazards
