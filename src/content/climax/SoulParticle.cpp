/*
 * Makes the template for one drifting light, split over two objects: the root holds the body,
 * trigger circle, script and animator, and a child holds the sprite. The flicker moves and scales
 * the child alone, so it does not fight the physics over the root's position, and the trigger
 * circle does not pulse with the light. The shape, the controller and the template are each built
 * on first use and then shared.
 */
#include "content/climax/SoulParticle.h"

#include <memory>

#include "content/world/WorldSorting.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/climaxParticleScript.h"

namespace content::climax {
namespace {

using engine::Color;

// Drag lets a drawn-in soul spiral onto the runner instead of swinging through it for ever.
constexpr float kDrag = 2.0f;
// Names both the child object and the clip's tracks; the two must match for the flicker to reach
// the sprite.
constexpr const char* kLight = "light";

std::shared_ptr<const engine::Shape> lightShape() {
  // The outer disc has twice the radius of the trigger circle (1.0 against 0.5), so the faint glow
  // reaches past the part that the magnet meets.
  static const auto shape = std::make_shared<const engine::Shape>(engine::ShapeBuilder()
                                                                      .circle(1.0f, {}, Color::hex(0xffd47c).withAlpha(0.12f))
                                                                      .circle(0.62f, {}, Color::hex(0xffdf9a).withAlpha(0.28f))
                                                                      .circle(0.34f, {}, Color::hex(0xfff1c8).withAlpha(0.75f))
                                                                      .circle(0.17f, {}, Color::hex(0xffffff))
                                                                      .build());
  return shape;
}

/// The light breathes and trembles; the climax sets each animator's speed, so no two agree.
engine::AnimatorControllerPtr flicker() {
  static const engine::AnimatorControllerPtr shared = [] {
    auto clip = std::make_shared<engine::AnimationClip>("flicker", 1.3f, true);
    // The first and last keys are equal and the last falls on the clip's length of 1.3 seconds, so
    // the loop closes without a jump.
    clip->scale(kLight, {{0.0f, {1.0f, 1.0f}},
                         {0.25f, {1.22f, 1.22f}},
                         {0.45f, {0.92f, 0.92f}},
                         {0.7f, {1.12f, 1.12f}},
                         {1.0f, {0.86f, 0.86f}},
                         {1.3f, {1.0f, 1.0f}}});
    clip->position(kLight, {{0.0f, {0.0f, 0.0f}}, {0.65f, {0.0f, 0.12f}}, {1.3f, {0.0f, 0.0f}}});
    auto c = std::make_shared<engine::AnimatorController>("soul");
    c->addState("flicker", clip);
    return c;
  }();
  return shared;
}

}  // namespace

const engine::TemplatePtr& soulParticle() {
  static const engine::TemplatePtr tmpl = engine::makeTemplate("soul", [](engine::GameObject& root) {
    root.setLayer(0);  // the magnet area's layer: the only thing it needs to meet
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setGravityScale(0.0f);
    body.setDrag(kDrag);
    // Forces may move the body but not turn it, which keeps the child's bob upright.
    body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
    root.addComponent<engine::CircleCollider>(kSoulRadius).setTrigger(true);
    root.addComponent<climaxParticleScript>();
    engine::GameObject& light = root.scene().createObject(kLight, &root);
    auto& sprite = light.addComponent<engine::SpriteRenderer>(lightShape());
    sprite.setSortingLayer(world::sorting::kFront - 5);  // just in front of the runner
    root.addComponent<engine::Animator>(flicker());
  });
  return tmpl;
}

}  // namespace content::climax
