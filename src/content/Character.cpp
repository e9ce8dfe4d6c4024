#include "content/Character.h"

#include "content/CharacterAnimation.h"
#include "content/CharacterArt.h"
#include "content/CharacterFade.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hud/magnetArea.h"
#include "game/run/charVelocityController.h"
#include "game/run/charscript.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace sounds = engine::sounds;

GameObject& child(GameObject& parent, const char* name, Vec2 at = {}) {
  GameObject& o = parent.scene().createObject(name, &parent);
  o.transform().setLocalPosition(at);
  return o;
}

void sprite(GameObject& o, std::shared_ptr<const engine::Shape> shape, int order) {
  auto& s = o.addComponent<engine::SpriteRenderer>(std::move(shape));
  s.setSortingLayer(character::kSortingLayer);
  s.setOrderInLayer(order);
}

void addBody(GameObject& root) {
  auto& body = root.addComponent<engine::Rigidbody>();
  body.setMass(character::kMass);
  body.setGravityScale(character::kGravityScale);
  // Two circles on a body that slides along the ground would roll.
  body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
  // Drawn between physics steps at 60 frames a second, so the run does not judder.
  body.setInterpolation(engine::RigidbodyInterpolation::Interpolate);
  // The run speed is imposed every third frame: friction would brake the body in between.
  root.addComponent<engine::CircleCollider>(character::kRadius).setFriction(0.0f);
  root.addComponent<engine::CircleCollider>(character::kRadius, character::kUpperOffset).setFriction(0.0f);
}

// art turns about the body's centre (flips, tumbles); pose squashes and stretches about the
// feet. The artwork is drawn a little larger than the circles, so the runner reads at a glance
// on a phone; art is raised so that the scaled feet still meet the ground 0.32 below the centre.
void addArt(GameObject& root) {
  // Draws nothing: it carries the opacity the death sequence fades (see CharacterFade).
  root.addComponent<engine::SpriteRenderer>(engine::Shape{});
  GameObject& art = child(root, "art", {0.0f, character::kRadius * (character::kArtScale - 1.0f)});
  art.transform().setLocalScale({character::kArtScale, character::kArtScale});
  GameObject& pose = child(art, "pose", {0.0f, -character::kRadius});
  // The legs hang from the hips behind the body, which hides their tops.
  sprite(child(pose, "scarf", {-0.2f, 0.52f}), character_art::scarfTail(), 0);
  sprite(child(pose, "footBack", {-0.04f, 0.215f}), character_art::leg(true), 1);
  sprite(child(pose, "footFront", {0.05f, 0.215f}), character_art::leg(false), 2);
  sprite(pose, character_art::body(), 3);
  root.addComponent<CharacterFade>();
}

GameObject& addAura(GameObject& root) {
  GameObject& aura = child(root, "aura", {0.0f, 0.04f});
  sprite(child(aura, character_animation::kBubble), character_art::shieldBubble(), 5);
  sprite(child(aura, character_animation::kSparks), character_art::magnetSparks(), 6);
  aura.addComponent<engine::Animator>(character_animation::auraController());
  aura.setActive(false);
  return aura;
}

GameObject& addMagnet(GameObject& root) {
  GameObject& magnet = child(root, "magnetArea");
  // A body of its own keeps its overlaps to itself: the character's pick-up handling hears
  // only what its own circles touch.
  magnet.addComponent<engine::Rigidbody>().setBodyType(engine::BodyType::Kinematic);
  magnet.addComponent<engine::CircleCollider>(character::kMagnetRadius).setTrigger(true);
  magnet.addComponent<magnetArea>();
  return magnet;
}

void addSound(GameObject& root, const char* clip, float volume) {
  root.addComponent<engine::AudioSource>(engine::SoundLibrary::clip(clip), volume);
}

// In the roles the character's code gives its sources, by index.
void addSounds(GameObject& root) {
  addSound(root, sounds::kStep, 0.35f);      // 0 step
  addSound(root, sounds::kStep2, 0.35f);     // 1 step
  addSound(root, sounds::kPowerUp, 0.8f);    // 2 boost pick-up
  addSound(root, sounds::kHit, 0.9f);        // 3 obstacle hit
  addSound(root, sounds::kPickup, 0.6f);     // 4 energy pick-up (volume set per pick-up)
  addSound(root, sounds::kJump, 0.7f);       // 5 jump
  addSound(root, sounds::kSwipe, 0.7f);      // 6 swipe
  addSound(root, sounds::kSlide, 0.7f);      // 7 slide
}

void build(GameObject& root) {
  root.setTag("Player");
  root.setLayer(0);
  addBody(root);
  addArt(root);
  root.addComponent<engine::Animator>(character_animation::characterController());
  // The magnet area is the second child: the closing climax swells it by that index.
  GameObject& magnet = addMagnet(root);
  GameObject& aura = addAura(root);
  GameObject& groundPoint = child(root, "groundPoint", character::kGroundPoint);
  addSounds(root);

  auto& script = root.addComponent<charscript>();
  script.groundPoint.reset(&groundPoint);
  script.charAnim.reset(aura.getComponent<engine::Animator>());
  script.magnet.reset(&magnet);
  script.stepAudio = {engine::SoundLibrary::clip(sounds::kStep), engine::SoundLibrary::clip(sounds::kStep2),
                      engine::SoundLibrary::clip(sounds::kStepBase), engine::SoundLibrary::clip(sounds::kStepBase2)};
  root.addComponent<charVelocityController>();
}

}  // namespace

const engine::TemplatePtr& characterTemplate() {
  static const engine::TemplatePtr tmpl = engine::makeTemplate("CHARACTER", build);
  return tmpl;
}

GameObject& placeCharacter(engine::Scene& scene, Vec2 feet, GameObject* camera) {
  GameObject& root = scene.createObject("CHARACTER");
  root.transform().setPosition({feet.x, feet.y + character::kRadius});
  characterTemplate()->build(root);
  root.getComponent<charscript>()->camera.reset(camera);
  return root;
}

}  // namespace content
