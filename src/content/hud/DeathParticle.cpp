/*
 * Builds the spark as a template once and hands the same one out on later calls. The sprite, the
 * body and the fade animator sit on one root object, so motion, spin and fading act on the whole
 * spark.
 */
#include "content/hud/DeathParticle.h"

#include "content/CharacterPalette.h"
#include "content/hud/PanelAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"

namespace content {
namespace {

/// In front of the world and the runner.
constexpr int kSortingLayer = 60;
// Matches the two seconds after which the death sequence removes the spark, so the fade spans its
// whole life.
constexpr float kLife = 2.0f;

std::shared_ptr<const engine::Shape> sparkArt() {
  namespace colours = palette::character;
  engine::ShapeBuilder b;
  // The faint halo's radius of 0.34 reaches just past the 0.3 tips of the crossed diamonds.
  b.circle(0.34f, {0, 0}, colours::body.withAlpha(0.28f));
  b.polygon({{0.0f, 0.3f}, {0.12f, 0.0f}, {0.0f, -0.3f}, {-0.12f, 0.0f}}, colours::body);
  b.polygon({{0.3f, 0.0f}, {0.0f, 0.12f}, {-0.3f, 0.0f}, {0.0f, -0.12f}}, colours::belly);
  b.circle(0.07f, {0, 0}, colours::white);
  return b.share();
}

void build(engine::GameObject& root) {
  auto& sprite = root.addComponent<engine::SpriteRenderer>(sparkArt());
  sprite.setSortingLayer(kSortingLayer);
  auto& body = root.addComponent<engine::Rigidbody>();
  body.setGravityScale(0.6f);
  body.setAngularVelocity(240.0f);
  root.addComponent<engine::Animator>(panel_animations::particleFade(kLife));
}

}  // namespace

const engine::TemplatePtr& deathParticle() {
  static const engine::TemplatePtr tmpl = engine::makeTemplate("particlesDie", build);
  return tmpl;
}

}  // namespace content
