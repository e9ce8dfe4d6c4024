/*
 * Turns tables of sized obstacle plans into named templates, one fixed list per terrain family,
 * and adds the pipeline's spinning fans. Each plan goes through obstacleLook for its art and two
 * box sizes, then through obstacleTemplate, whose builder puts the solid core on the root and the
 * hurting trigger on a child. The lists, the fan templates and the animator controller are made on
 * first request and kept in function statics, so later callers share them. Ground sets are built
 * with their feet at kGroundTop and raised ones at 0.
 */
#include "content/hazards/ObstacleTemplates.h"

#include <map>
#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/hazards/HazardLayout.h"
#include "content/hazards/ObstacleArt.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "content/hazards/HazardSounds.h"
#include "content/hazards/MovingHazards.h"
#include "game/hazards/faninit1big.h"
#include "game/hazards/fanscript.h"

namespace content::hazards {
namespace {

using engine::GameObject;
using engine::ShapeBuilder;
using engine::TemplatePtr;
using engine::Vec2;
namespace colours = content::palette::hazards;

// One row of a family's table. The name ends up in the template's name, so it must differ where a
// family uses a kind twice, as Pipeline does with "spikes" and "spikesWide". Width and height go
// to obstacleLook; the collision boxes come from the look it returns.
struct Plan {
  ObstacleKind kind;
  const char* name;
  float width;
  float height;
};

// Heights stay within 1.2 units (a grounded jump rises 2.38), widths within 1.7: the world's
// rule (content/world/FairWorld.h) is built on these limits. The
// pipelines' fan makes their eighth.
const std::map<Family, std::vector<Plan>>& groundPlans() {
  // Row order becomes list order, so moving a row changes what a caller finds at an index.
  // Pipeline has seven rows where the others have eight, because groundObstacles inserts the fan.
  // Two rows sit exactly on the limits: Cliff's needle is 1.2 high and Pipeline's "spikesWide" is
  // 1.7 wide. A new family needs its rows here, since the lookup uses at(), which throws on a
  // missing key.
  static const std::map<Family, std::vector<Plan>> plans{
      {Family::Mountain,
       {{ObstacleKind::SpikyRock, "spikyRock", 1.3f, 1.05f}, {ObstacleKind::Spikes, "spikes", 1.3f, 0.6f},
        {ObstacleKind::Stakes, "stakes", 1.1f, 1.0f}, {ObstacleKind::Jaws, "jaws", 1.1f, 0.65f},
        {ObstacleKind::Needle, "needle", 0.6f, 1.15f}, {ObstacleKind::SpikedLog, "spikedLog", 1.6f, 0.8f},
        {ObstacleKind::Thorns, "thorns", 1.2f, 0.85f}, {ObstacleKind::SpikedCrate, "spikedCrate", 0.95f, 1.0f}}},
      {Family::Cliff,
       {{ObstacleKind::SpikyRock, "spikyRock", 1.4f, 1.1f}, {ObstacleKind::Needle, "needle", 0.65f, 1.2f},
        {ObstacleKind::Spikes, "spikes", 1.5f, 0.55f}, {ObstacleKind::Stakes, "stakes", 1.0f, 1.05f},
        {ObstacleKind::Jaws, "jaws", 1.1f, 0.65f}, {ObstacleKind::Shards, "shards", 1.2f, 1.0f},
        {ObstacleKind::SpikedCrate, "spikedCrate", 1.0f, 0.95f}, {ObstacleKind::SpikedLog, "spikedLog", 1.5f, 0.75f}}},
      {Family::Fog,
       {{ObstacleKind::Spikes, "spikes", 1.3f, 0.6f}, {ObstacleKind::Jaws, "jaws", 1.2f, 0.7f},
        {ObstacleKind::Thorns, "thorns", 1.3f, 0.9f}, {ObstacleKind::Needle, "needle", 0.6f, 1.15f},
        {ObstacleKind::Shards, "shards", 1.2f, 1.05f}, {ObstacleKind::SpikyRock, "spikyRock", 1.2f, 0.95f},
        {ObstacleKind::Saw, "saw", 1.1f, 0.95f}, {ObstacleKind::Stakes, "stakes", 1.1f, 1.0f}}},
      {Family::Swamp,
       {{ObstacleKind::Thorns, "thorns", 1.4f, 0.95f}, {ObstacleKind::Stakes, "stakes", 1.1f, 1.05f},
        {ObstacleKind::SpikedLog, "spikedLog", 1.6f, 0.8f}, {ObstacleKind::Jaws, "jaws", 1.1f, 0.65f},
        {ObstacleKind::Spikes, "spikes", 1.2f, 0.55f}, {ObstacleKind::SpikyRock, "spikyRock", 1.2f, 0.95f},
        {ObstacleKind::SpikedCrate, "spikedCrate", 0.95f, 0.95f}, {ObstacleKind::Needle, "needle", 0.6f, 1.1f}}},
      {Family::Wood,
       {{ObstacleKind::Stakes, "stakes", 1.1f, 1.05f}, {ObstacleKind::SpikedLog, "spikedLog", 1.6f, 0.8f},
        {ObstacleKind::Thorns, "thorns", 1.3f, 0.9f}, {ObstacleKind::Jaws, "jaws", 1.1f, 0.65f},
        {ObstacleKind::Saw, "saw", 1.1f, 1.0f}, {ObstacleKind::Spikes, "spikes", 1.3f, 0.6f},
        {ObstacleKind::SpikedCrate, "spikedCrate", 1.0f, 1.0f}, {ObstacleKind::SpikyRock, "spikyRock", 1.2f, 0.95f}}},
      {Family::Pipeline,
       {{ObstacleKind::Saw, "saw", 1.2f, 1.05f}, {ObstacleKind::SpikedCrate, "spikedCrate", 1.0f, 1.0f},
        {ObstacleKind::Spikes, "spikes", 1.4f, 0.6f}, {ObstacleKind::Needle, "needle", 0.6f, 1.15f},
        {ObstacleKind::Jaws, "jaws", 1.1f, 0.65f}, {ObstacleKind::Spikes, "spikesWide", 1.7f, 0.5f},
        {ObstacleKind::SpikedLog, "spikedPipe", 1.5f, 0.75f}}},
      {Family::Cave,
       {{ObstacleKind::Shards, "shards", 1.3f, 1.1f}, {ObstacleKind::SpikyRock, "spikyRock", 1.3f, 1.0f},
        {ObstacleKind::Spikes, "spikes", 1.3f, 0.6f}, {ObstacleKind::Needle, "needle", 0.6f, 1.15f},
        {ObstacleKind::Jaws, "jaws", 1.1f, 0.65f}, {ObstacleKind::Shards, "shardsLow", 1.5f, 0.7f},
        {ObstacleKind::Stakes, "stakes", 1.0f, 1.0f}, {ObstacleKind::Saw, "saw", 1.1f, 0.95f}}},
  };
  return plans;
}

// On a raised base the runner has less room above: smaller and lower.
std::vector<Plan> secondLevelPlans(Family family) {
  // Rows here go no higher than 0.8 and no wider than 1.3, against 1.2 and 1.7 on the ground. Each
  // branch returns six rows by value, which costs little because secondLevelObstacles keeps the
  // templates it builds from them.
  switch (family) {
    case Family::Pipeline:
      return {{ObstacleKind::Saw, "saw", 0.8f, 0.7f},         {ObstacleKind::Spikes, "spikes", 1.0f, 0.45f},
              {ObstacleKind::SpikedCrate, "spikedCrate", 0.7f, 0.7f}, {ObstacleKind::Needle, "needle", 0.45f, 0.8f},
              {ObstacleKind::Jaws, "jaws", 0.85f, 0.5f},      {ObstacleKind::Spikes, "spikesWide", 1.3f, 0.4f}};
    case Family::Cave:
      return {{ObstacleKind::Shards, "shards", 0.9f, 0.75f},  {ObstacleKind::Spikes, "spikes", 1.0f, 0.45f},
              {ObstacleKind::SpikyRock, "spikyRock", 0.9f, 0.7f}, {ObstacleKind::Needle, "needle", 0.45f, 0.8f},
              {ObstacleKind::Jaws, "jaws", 0.85f, 0.5f},      {ObstacleKind::Shards, "shardsLow", 1.1f, 0.5f}};
    // Wood and Swamp share these rows, but buildSet still gives each its own material and family
    // name.
    case Family::Wood:
    case Family::Swamp:
      return {{ObstacleKind::Thorns, "thorns", 0.9f, 0.65f},  {ObstacleKind::Spikes, "spikes", 1.0f, 0.45f},
              {ObstacleKind::Stakes, "stakes", 0.8f, 0.75f},  {ObstacleKind::Jaws, "jaws", 0.85f, 0.5f},
              {ObstacleKind::SpikedLog, "spikedLog", 1.1f, 0.6f}, {ObstacleKind::Needle, "needle", 0.45f, 0.8f}};
    // Mountain, Cliff and Fog share this set, and a family without a case of its own would get it
    // too.
    default:
      return {{ObstacleKind::Spikes, "spikes", 1.0f, 0.45f},  {ObstacleKind::SpikyRock, "spikyRock", 0.9f, 0.75f},
              {ObstacleKind::Jaws, "jaws", 0.85f, 0.5f},      {ObstacleKind::Needle, "needle", 0.45f, 0.8f},
              {ObstacleKind::Stakes, "stakes", 0.8f, 0.75f},  {ObstacleKind::SpikedCrate, "spikedCrate", 0.7f, 0.7f}};
  }
}

void addSprite(GameObject& o, std::shared_ptr<const engine::Shape> art) {
  o.addComponent<engine::SpriteRenderer>(std::move(art)).setSortingLayer(sorting::kObstacles);
}

/// The hurting trigger on "obstacles", as the child "hurt" of `owner`.
void addHurtBox(GameObject& owner, Vec2 size, Vec2 center) {
  // The trigger needs its own object because the root already sits on the solid-obstacle layer.
  // The child is given no position, so `center` is measured in the owner's space.
  GameObject& hurt = owner.scene().createObject("hurt", &owner);
  hurt.setLayer(layer::kObstacles);
  hurt.addComponent<engine::BoxCollider>(size, center).setTrigger(true);
  addPunch(hurt);
}

// A look stands on y = 0, so the art and both boxes are shifted by the same footY. Shifting only
// some of them would part what is seen from what is hit.
TemplatePtr obstacleTemplate(const std::string& name, ObstacleLook look, float footY) {
  // The shape is moved once, and the builder captures the pointer, so obstacles made from this
  // template draw the same read-only art.
  auto art = std::make_shared<const engine::Shape>(look.art.translate({0.0f, footY}));
  const Vec2 hurt = look.hurt;
  const Vec2 solid = look.solid;
  return engine::makeTemplate(name, [art, hurt, solid, footY](GameObject& root) {
    root.setLayer(layer::kSolidObstacles);
    addSprite(root, art);
    // A box is placed by its centre, so half its height is added to rest the bottom edge on footY.
    // With footY = 0 and a solid height of 0.4, the centre is 0.2 and the box spans 0 to 0.4.
    root.addComponent<engine::BoxCollider>(solid, Vec2{0.0f, footY + solid.y * 0.5f});
    addHurtBox(root, hurt, {0.0f, footY + hurt.y * 0.5f});
  });
}

// Makes one template per plan, in plan order. The stem keeps a family's ground and raised versions
// of the same plan apart by name, as both tables use names such as "jaws".
std::vector<TemplatePtr> buildSet(Family family, const std::vector<Plan>& plans, const char* stem, float footY) {
  const auto& material = palette::hazards::materialOf(family);
  std::vector<TemplatePtr> out;
  for (const Plan& s : plans)
    out.push_back(obstacleTemplate(std::string(stem) + "-" + familyName(family) + "-" + s.name,
                                   obstacleLook(s.kind, material, s.width, s.height), footY));
  return out;
}

// Fans ---------------------------------------------------------------------------------------

struct FanSize {
  const char* name;
  float post;   ///< height of the rotor's axle above the ground
  float rotor;  ///< blade radius
};

// One controller with a single state serves both fan sizes, since the clip only turns an object
// and knows nothing of its size.
engine::AnimatorControllerPtr fanController() {
  static const engine::AnimatorControllerPtr controller = [] {
    auto spin = std::make_shared<engine::AnimationClip>("fanspin", 1.0f, true);
    // The track finds its target by name, so "blades" must match the child created in fanTemplate.
    // A whole turn of -360 degrees ends in the pose it began with, so the loop shows no jump.
    spin->rotation("blades", {{0.0f, 0.0f}, {1.0f, -360.0f}});
    auto c = std::make_shared<engine::AnimatorController>("fan");
    c->addState("spin", spin);
    return engine::AnimatorControllerPtr(c);
  }();
  return controller;
}

// Draws the part that stays still: a post from the ground to the axle and a round cage centred on
// the axle. Wider dark shapes come before narrower fills, so a rim is left showing; the 0.2 and
// 0.14 wide bars leave 0.03 on each side.
std::shared_ptr<const engine::Shape> fanBody(const FanSize& size) {
  const auto& m = palette::hazards::pipeline;
  ShapeBuilder b;
  const float foot = kGroundTop;
  b.rect(0.2f, size.post, {0.0f, foot + size.post * 0.5f}, colours::outline);
  b.rect(0.14f, size.post, {0.0f, foot + size.post * 0.5f}, m.shade);
  b.rect(0.05f, size.post, {-0.03f, foot + size.post * 0.5f}, m.light);
  // The cage behind the blades.
  b.circle(size.rotor * 1.12f, {0.0f, foot + size.post}, colours::outline);
  b.circle(size.rotor * 1.06f, {0.0f, foot + size.post}, m.shade);
  // This panel reaches 0.98 of the rotor radius, while the farthest blade corners reach about
  // 0.957 of it, so the blades turn inside the rim.
  b.circle(size.rotor * 0.98f, {0.0f, foot + size.post}, m.body.withAlpha(0.9f));
  return b.share();
}

// Drawn around the origin, not the ground, because the "blades" object is placed at the axle and
// turns about its own origin. Off-centre shapes would make the rotor wobble.
std::shared_ptr<const engine::Shape> fanBlades(const FanSize& size) {
  ShapeBuilder b;
  const float r = size.rotor * 0.95f;
  for (int i = 0; i < 4; ++i) {
    // The copies stand at 0, 90, 180 and 270 degrees. A tip takes the same angle as its blade and
    // is added after it, so the red covers the blade's outer end.
    const float a = 90.0f * static_cast<float>(i);
    engine::Shape blade = engine::Shape::polygon({{0.0f, 0.05f}, {r * 0.35f, r * 0.2f}, {r, r * 0.12f}, {r * 0.95f, -r * 0.12f},
                                                  {r * 0.3f, -r * 0.1f}, {0.0f, -0.05f}},
                                                 palette::hazards::pipeline.bladeEdge);
    b.add(blade, {}, a);
    // Red tips: the part that hurts.
    engine::Shape tip = engine::Shape::polygon({{r * 0.75f, r * 0.14f}, {r, r * 0.12f}, {r * 0.95f, -r * 0.12f}, {r * 0.72f, -r * 0.11f}},
                                               colours::danger);
    b.add(tip, {}, a);
  }
  // The hub goes on last to hide the blade roots, which are 0.05 either side of the axle. Even on
  // the small fan it is wide enough: 0.36 * 0.22 is about 0.079.
  b.circle(size.rotor * 0.22f, {}, colours::warningDark);
  b.circle(size.rotor * 0.14f, {}, colours::warning);
  return b.share();
}

// Blades get an object of their own so that the animator can turn them without turning the post or
// the hurting box. The size is captured by value because callers pass a temporary.
TemplatePtr fanTemplate(const FanSize& size) {
  auto body = fanBody(size);
  auto blades = fanBlades(size);
  return engine::makeTemplate(size.name, [size, body, blades](GameObject& root) {
    root.setLayer(layer::kSolidObstacles);
    addSprite(root, body);
    GameObject& rotor = root.scene().createObject("blades", &root);
    rotor.transform().setLocalPosition({0.0f, kGroundTop + size.post});
    rotor.addComponent<engine::SpriteRenderer>(blades).setSortingLayer(sorting::kObstacles);
    rotor.getComponent<engine::SpriteRenderer>()->setOrderInLayer(1);
    root.addComponent<engine::Animator>(fanController());
    root.addComponent<fanscript>();
    // For "fanBig" this is 0.78 + 0.5 = 1.28, giving a box 0.85 wide and about 1.178 high. The
    // centre factor 0.46 is half of 0.92, which keeps the bottom edge on the ground; change the
    // two together.
    const float height = size.post + size.rotor;
    addHurtBox(root, {size.rotor * 1.7f, height * 0.92f}, {0.0f, kGroundTop + height * 0.46f});
  });
}

}  // namespace

const std::vector<TemplatePtr>& groundObstacles(Family family) {
  // References into a std::map survive later insertions, so a list already handed out stays valid
  // when another family is built. An empty list means the family has not been built yet.
  static std::map<Family, std::vector<TemplatePtr>> built;
  auto& set = built[family];
  if (set.empty()) {
    set = buildSet(family, groundPlans().at(family), "obstacle", kGroundTop);
    // Index 5 puts the fan right after "jaws" and moves "spikesWide" and "spikedPipe" to 6 and 7.
    // It must come before addMovingObstacles, which then receives eight entries for this family as
    // for the others.
    if (family == Family::Pipeline) set.insert(set.begin() + 5, fanObstacle());
    addMovingObstacles(family, set);
  }
  return set;
}

const std::vector<TemplatePtr>& secondLevelObstacles(Family family) {
  static std::map<Family, std::vector<TemplatePtr>> built;
  auto& set = built[family];
  if (set.empty()) set = buildSet(family, secondLevelPlans(family), "topObstacle", 0.0f);
  return set;
}

const std::array<TemplatePtr, 2>& fanVariants() {
  // The big fan's hurting box tops out within the tallest obstacle a jump is built to clear.
  static const std::array<TemplatePtr, 2> fans{fanTemplate({"fanBig", 0.78f, 0.5f}), fanTemplate({"fanSmall", 0.6f, 0.36f})};
  return fans;
}

const TemplatePtr& fanObstacle() {
  static const TemplatePtr carrier = [] {
    const auto& m = palette::hazards::pipeline;
    // Both plates rest on the ground: one is 0.2 high and centred at 0.1, the other 0.16 high and
    // centred at 0.08. The outline therefore shows 0.04 on top and 0.03 at each side, but not
    // underneath.
    auto foot = ShapeBuilder()
                    .roundedRect(0.66f, 0.2f, 0.05f, {0.0f, kGroundTop + 0.1f}, colours::outline)
                    .roundedRect(0.6f, 0.16f, 0.04f, {0.0f, kGroundTop + 0.08f}, m.shade)
                    .share();
    return engine::makeTemplate("fanObstacle", [foot](GameObject& root) {
      root.setLayer(layer::kSolidObstacles);
      addSprite(root, foot);
      // The core is 0.35 high and centred at 0.175, so it also starts at the ground. The carrier
      // has no hurting box of its own; that belongs to the fan templates handed to the picker
      // below.
      root.addComponent<engine::BoxCollider>(Vec2{0.5f, 0.35f}, Vec2{0.0f, kGroundTop + 0.175f});
      auto& picker = root.addComponent<faninit1big>();
      picker.obj = fanVariants();
    });
  }();
  return carrier;
}

}  // namespace content::hazards
