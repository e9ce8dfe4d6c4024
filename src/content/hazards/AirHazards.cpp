/*
 * Draws five different hazards and wraps each in the same template, so they differ in name and
 * picture but not in how they collide, move or sound. Each drawing function returns a shared shape
 * measured in units of the hurting radius and painted from back to front, starting with a faint
 * glow. The template function then puts the tag, layer, trigger, body, sound and throwing script
 * around that shape. All five are made together on the first request and kept from then on.
 */
#include "content/hazards/AirHazards.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/Layers.h"
#include "content/hazards/ArtKit.h"
#include "content/hazards/HazardLayout.h"
#include "content/hazards/HazardPalette.h"
#include "content/hazards/MovingHazards.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/airhurtscript.h"

namespace content::hazards {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeBuilder;
using engine::Vec2;
namespace colours = content::palette::hazards;

constexpr float R = kAirHazardRadius;

// Reaches 1.22 times the hurting radius, about 0.46 units, so the glow shows a little beyond the
// circle that hurts.
void glow(ShapeBuilder& b) {
  b.circle(R * 1.22f, {}, colours::hotGlow.withAlpha(0.18f));
}

std::shared_ptr<const engine::Shape> shuriken() {
  ShapeBuilder b;
  glow(b);
  auto outer = art::star(4, R * 1.1f, R * 0.32f, 15.0f);
  b.polygon(std::span<const Vec2>(art::star(4, R * 1.18f, R * 0.38f, 15.0f)), colours::outline);
  b.polygon(std::span<const Vec2>(outer), colours::steelLight);
  // Each blade's trailing half in shade.
  for (int i = 0; i < 4; ++i) {
    // These angles repeat those of the star above: tips at 15, 105, 195 and 285 degrees, each with
    // its next notch 45 degrees on. If the 15 changes in one place only, the shading slips off the
    // blades.
    const float a = (15.0f + 90.0f * static_cast<float>(i)) * engine::kDegToRad;
    const float n = a + 45.0f * engine::kDegToRad;
    b.polygon({{0.0f, 0.0f}, {R * 1.1f * std::cos(a), R * 1.1f * std::sin(a)}, {R * 0.32f * std::cos(n), R * 0.32f * std::sin(n)}},
              colours::steel);
  }
  b.circle(R * 0.3f, {}, colours::dangerDark);
  b.circle(R * 0.2f, {}, colours::hot);
  b.circle(R * 0.08f, {}, colours::steelEdge);
  return b.share();
}

std::shared_ptr<const engine::Shape> saw() {
  ShapeBuilder b;
  glow(b);
  art::sawDisc(b, {}, R * 1.05f, colours::steelLight, colours::steelEdge, colours::steel);
  return b.share();
}

std::shared_ptr<const engine::Shape> mine() {
  ShapeBuilder b;
  glow(b);
  for (int i = 0; i < 8; ++i) {
    // Starting at 22.5 degrees keeps the eight spikes off the axes, so the dark band points
    // between two of them. Their feet begin at 0.6 R, under the 0.78 R body drawn afterwards, and
    // their points reach 1.15 R before the outline.
    const float a = (22.5f + 45.0f * static_cast<float>(i)) * engine::kDegToRad;
    const Vec2 dir{std::cos(a), std::sin(a)};
    art::spikeToward(b, dir * (R * 0.6f), dir, R * 0.3f, R * 0.55f, colours::steelLight, colours::steel);
  }
  b.circle(R * 0.78f, {}, colours::outline);
  b.circle(R * 0.72f, {}, colours::steel).gradient(Color::lerp(colours::steel, colours::warningDark, 0.5f), colours::steelLight);
  b.rect(R * 1.3f, R * 0.12f, {}, colours::warningDark);
  b.circle(R * 0.2f, {0.0f, R * 0.3f}, colours::hot);
  b.circle(R * 0.09f, {-R * 0.05f, R * 0.34f}, colours::steelEdge);
  return b.share();
}

std::shared_ptr<const engine::Shape> thornPod() {
  ShapeBuilder b;
  glow(b);
  // With an odd count no spike stands straight opposite another, which makes the pod look less
  // regular than the mine. The body drawn afterwards covers the feet.
  for (int i = 0; i < 11; ++i) {
    const float a = (360.0f * static_cast<float>(i) / 11.0f) * engine::kDegToRad;
    const Vec2 dir{std::cos(a), std::sin(a)};
    art::spikeToward(b, dir * (R * 0.62f), dir, R * 0.22f, R * 0.5f, Color::hex(0xe7e2b8), Color::hex(0xb8b07a));
  }
  b.ellipse(R * 0.8f, R * 0.72f, {}, colours::outline);
  b.ellipse(R * 0.74f, R * 0.66f, {}, colours::thorn).gradient(colours::thornDark, colours::thorn);
  b.ellipse(R * 0.32f, R * 0.2f, {-R * 0.2f, R * 0.3f}, Color::lerp(colours::thorn, colours::glyphLight, 0.35f));
  for (Vec2 at : {Vec2{R * 0.25f, -R * 0.1f}, Vec2{-R * 0.2f, -R * 0.25f}}) b.circle(R * 0.1f, at, colours::danger);
  return b.share();
}

std::shared_ptr<const engine::Shape> mace() {
  ShapeBuilder b;
  glow(b);
  for (int i = 0; i < 14; ++i) {
    const float a = (360.0f * static_cast<float>(i) / 14.0f + 7.0f) * engine::kDegToRad;
    const Vec2 dir{std::cos(a), std::sin(a)};
    art::spikeToward(b, dir * (R * 0.7f), dir, R * 0.2f, R * 0.36f, colours::steelEdge, colours::steelLight);
  }
  b.circle(R * 0.8f, {}, colours::outline);
  b.circle(R * 0.74f, {}, Color::hex(0x56606e)).gradient(colours::steel, colours::steelLight);
  b.circle(R * 0.26f, {-R * 0.22f, R * 0.26f}, colours::steelEdge.withAlpha(0.5f));
  b.circle(R * 0.14f, {R * 0.15f, -R * 0.1f}, colours::hot);
  return b.share();
}

engine::TemplatePtr airTemplate(const std::string& name, std::shared_ptr<const engine::Shape> art) {
  // The shared pointer is captured by value, so the picture stays alive for as long as the
  // template holds this builder.
  return engine::makeTemplate(name, [art](GameObject& root) {
    root.setTag("airhurt");
    root.setLayer(layer::kObstacles);
    root.addComponent<engine::SpriteRenderer>(art).setSortingLayer(sorting::kAirHazards);
    root.addComponent<engine::CircleCollider>(R).setTrigger(true);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setGravityScale(0.0f);
    body.setMass(1.0f);
    auto& buzz = root.addComponent<engine::AudioSource>(engine::SoundLibrary::clip(engine::sounds::kWhoosh), 0.55f, true);
    buzz.setEnabled(false);
    addSpinMass(root, R * 0.8f);
    root.addComponent<airhurtscript>().torque = 24.0f;
  });
}

}  // namespace

const std::array<engine::TemplatePtr, 5>& airHazards() {
  // The order is part of the contract: it follows the names listed in the header, and moving an
  // entry changes which hazard an index gives.
  static const std::array<engine::TemplatePtr, 5> hazards{
      airTemplate("airShuriken", shuriken()), airTemplate("airSaw", saw()), airTemplate("airMine", mine()),
      airTemplate("airThornPod", thornPod()), airTemplate("airMace", mace())};
  return hazards;
}

}  // namespace content::hazards
