/*
 * Turns a piece plan into a template whose copies get their colliders, sensors and artwork from
 * build. pieceTemplate moves the plan into shared, constant storage, so the copies read one plan
 * and share one turn counter for the artworks. For each copy build lays out the root first, then
 * the child objects, and runs the plan's own dressing last. Positions are local to the piece, with
 * x = 0 at its left edge.
 */
#include "content/world/PieceKit.h"

#include <functional>

#include "content/Layers.h"
#include "content/world/WorldGeometry.h"
#include "content/world/ZeroLineAnchor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/SecndbaseActivator.h"

namespace content::world {
namespace {

namespace g = geometry;
using engine::GameObject;
using engine::Vec2;

// Takes edges and converts them to the size and centre the collider wants: x from 5.9 to 7.0 gives
// width 1.1 and centre 6.45.
engine::BoxCollider& box(GameObject& o, float x0, float x1, float y0, float y1) {
  return o.addComponent<engine::BoxCollider>(Vec2{x1 - x0, y1 - y0}, Vec2{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f});
}

// Surfaces and sensors sit on children because each needs a layer other than the root's.
GameObject& part(GameObject& root, const char* name, int layerNumber) {
  GameObject& o = root.engine().createObject(name, &root);
  o.setLayer(layerNumber);
  return o;
}

/// The pass-through zone under a raised base's slab: from below the ground line (at every
/// height a base is laid) up to just under the slab's top, and a runner's width left of the
/// slab's end, so a runner meeting the end or the underside is already inside.
void addPassThrough(GameObject& root, float x0, float x1, float slabTop) {
  GameObject& zone = part(root, "pass-through", layer::kPassThrough);
  box(zone, x0 - g::kPassThroughLead, x1, g::kPassThroughBottom, slabTop - g::kPassThroughBelowTop).setTrigger(true);
  zone.addComponent<SecndbaseActivator>();
}

void build(GameObject& root, const PiecePlan& plan, const std::shared_ptr<const engine::Shape>& art) {
  root.setLayer(plan.streamLayer);
  const float x0 = -g::kMarkerLead;
  // With the default inset a piece 6.0 wide has its marker end at 5.75.
  const float x1 = plan.width - plan.markerInset;
  // A base gets its slab even when the plan's collider flag is false; that flag matters for the
  // tall marker alone.
  if (plan.base) {
    box(root, x0, x1, plan.baseTop - g::kBaseThickness, plan.baseTop);
    addPassThrough(root, x0, x1, plan.baseTop);
  } else if (plan.collider)
    box(root, x0, x1, g::kMarkerBottom, g::kMarkerTop);
  auto& sprite = root.addComponent<engine::SpriteRenderer>(art);
  sprite.setSortingLayer(plan.sorting);

  // Ground and a gap that reach a ground piece's right edge run on under the next piece.
  const bool ground = plan.streamLayer == layer::kGroundStream && !plan.base;
  // The tolerance of 0.01 absorbs rounding in widths that are sums of floats. An end short of the
  // edge, such as a walk to 3.8 on a piece 5.0 wide, keeps its `otherwise` value.
  auto runOn = [&](float to, float otherwise) { return ground && to >= plan.width - 0.01f ? to + g::kGroundRunOn : otherwise; };
  for (const Walk& w : plan.walks)
    box(part(root, "walk", layer::kGround), w.from, runOn(w.to, w.to), w.top - g::kGroundDepth, w.top);
  for (const Gap& gap : plan.gaps)
    box(part(root, "gap", layer::kCliffDetect), gap.from - 0.2f, runOn(gap.to, gap.to + 0.2f), g::kGapSensorBottom,
        g::kGapSensorTop)
        .setTrigger(true);
  if (plan.cliff) box(part(root, "cliff sensor", layer::kCliffProbe), x0, x1, g::kMarkerBottom, g::kMarkerTop);
  if (plan.under) {
    GameObject& under = part(root, "under", plan.streamLayer);
    under.addComponent<engine::SpriteRenderer>(plan.under).setSortingLayer(plan.underSorting);
    if (plan.underOnZeroLine) under.addComponent<ZeroLineAnchor>();
  }
  if (plan.front) {
    GameObject& front = part(root, "front", plan.streamLayer);
    front.addComponent<engine::SpriteRenderer>(plan.front).setSortingLayer(plan.sorting + 60);
  }
  // Runs last, so the dressing finds the root's components and children already in place.
  if (plan.dress) plan.dress(root);
}

}  // namespace

engine::TemplatePtr pieceTemplate(PiecePlan plan) {
  auto shared = std::make_shared<const PiecePlan>(std::move(plan));
  // Shared by all copies of the template: with three artworks, successive copies take 0, 1, 2,
  // then 0 again.
  auto turn = std::make_shared<std::size_t>(0);
  const std::string name = shared->name;
  return engine::makeTemplate(name, [shared, turn](GameObject& root) {
    const auto& arts = shared->arts;
    const auto& art = arts.empty() ? nullptr : arts[(*turn)++ % arts.size()];
    // A plan without artwork gets an empty shape, so the sprite never receives a null one.
    build(root, *shared, art ? art : std::make_shared<const engine::Shape>());
  });
}

// Leaves walks, gaps and the base flag at their defaults, so build adds just the marker and the
// sprite.
PiecePlan sceneryPlan(std::string name, float width, int streamLayer, std::vector<std::shared_ptr<const engine::Shape>> arts,
                      int sorting) {
  PiecePlan plan;
  plan.name = std::move(name);
  plan.width = width;
  plan.streamLayer = streamLayer;
  plan.arts = std::move(arts);
  plan.sorting = sorting;
  return plan;
}

}  // namespace content::world
