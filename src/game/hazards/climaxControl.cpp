/*
 * Drives the ending as a set of flags: start() prepares the scene, trigger entries by CHARACTER
 * move the stages on, and fixedUpdate turns the current flags into motion of magnet, character and
 * camera. The second stage is a timed routine that raises climaxActive after one second and
 * chartoCredit after two, and only then can an entry reach the credits. The particles read
 * climaxActive from here, so the moment it is raised also decides when they stop homing.
 */
#include "game/hazards/climaxControl.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/hazards/climaxParticleScript.h"
#include "game/run/CamScript.h"
#include "game/run/charscript.h"
#include "game/run/mainfile.h"

namespace {

constexpr float kStepDrift = 0.015f;     // per fixed step towards the closing text
constexpr float kCollapsePush = 0.05f;   // per fixed step while collapsing
constexpr float kCameraGlide = 0.02f;    // share of the distance to the text per step

engine::Rigidbody* bodyOf(engine::GameObject* object) {
  return object ? object->getComponent<engine::Rigidbody>() : nullptr;
}

}  // namespace

void climaxControl::start() {
  canvas.reset(engine::findObject("Canvas"));
  climaxActive = chartoCredit = charmove = charInClimax = false;
  chaar.reset(engine::findObject("CHARACTER"));
  // With fewer than two children the magnet stays empty and fixedUpdate skips its growth.
  if (chaar && chaar->childCount() > 1) magnet.reset(&chaar->child(1));
  startRoutine(setupEnvironment());
}

engine::GameObject& climaxControl::placeParticle(engine::Vec2 at) {
  engine::GameObject& particle =
      engine::instantiate(SoulParticle, at, gameObject().transform().rotation(), &gameObject());
  if (auto* animator = particle.getComponentInChildren<engine::Animator>()) animator->setSpeed(engine::Random::range(0.4f, 1.0f));
  z = engine::Random::range(0.25f, 0.5f);
  particle.transform().setLocalScale({z, z});
  // The particle pulls only towards a set charPos, so the target is handed over here.
  if (auto* script = particle.getComponentInChildren<climaxParticleScript>()) script->charPos = chaar;
  return particle;
}

engine::Routine climaxControl::setupEnvironment() {
  if (auto* music = gameObject().getComponent<engine::AudioSource>()) music->setEnabled(true);
  if (engine::GameObject* hud = canvas.get())
    for (std::size_t k = 0; k < hud->childCount(); ++k) hud->child(k).setActive(false);
  if (engine::GameObject* camera = engine::findObject("Main Camera"))
    if (auto* view = camera->getComponent<engine::Camera>()) view->setOrthographicSize(zoomedHalfHeight);
  if (SoulParticle) {
    const engine::Vec2 origin = gameObject().transform().position();
    // Fifty particles one unit apart, from origin.x to origin.x + 49. The height is drawn
    // directly, without adding origin.y.
    for (i = 0; i < static_cast<float>(trailParticles); i += 1.0f)
      placeParticle({origin.x + i, engine::Random::range(-1.8f, 0.7f)});
  }
  if (mainfile* controller = mainfile::MainFile.get()) controller->distance = 0.0f;
  // Nothing follows this wait; the co_await is what makes the function a coroutine that
  // startRoutine can take.
  co_await engine::NextFrame{};
}

void climaxControl::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().name() != "CHARACTER") return;
  // The order of the tests is the order of the stages. Once climaxActive is up but chartoCredit is
  // not, an entry matches no branch and is ignored.
  if (!charInClimax) {
    destroyFirstGate();
    charInClimax = true;
  } else if (!climaxActive) {
    destroyFirstGate();
    startRoutine(setupEnvironment2());
  } else if (chartoCredit) {
    reachCredits();
  }
}

// Uses up the gates in component order, one box per call, so that a gate already passed cannot
// trigger again.
void climaxControl::destroyFirstGate() {
  if (gameObject().childCount() == 0) return;
  for (engine::BoxCollider* gate : gameObject().child(0).getComponents<engine::BoxCollider>()) {
    // A gate already on its way out still sits in the list until the frame ends.
    if (!gate->isMarkedForDestroy()) {
      engine::destroy(*gate);
      return;
    }
  }
}

void climaxControl::reachCredits() {
  // Ends the drift in fixedUpdate and also closes the last branch of onTriggerEnter, so the
  // credits are reached once.
  chartoCredit = false;
  engine::Rigidbody* body = bodyOf(chaar.get());
  if (body) body->setVelocity({0.0f, 0.0f});
  camera2.reset(engine::findObject("Main Camera"));
  lastScene = true;
  // The follow script goes off as the glide begins, leaving the camera position to fixedUpdate.
  if (engine::GameObject* camera = camera2.get())
    if (auto* follow = camera->getComponent<CamScript>()) follow->setEnabled(false);
  if (engine::GameObject* text = LastText.get()) text->setActive(true);
  if (body) body->sleep();
}

engine::Routine climaxControl::setupEnvironment2() {
  charmove = true;
  if (charscript* character = charscript::script.get(); character && character->animator)
    character->animator->setTrigger("die");
  co_await engine::WaitSeconds{1.0f};

  // Raised before the burst is created, so the new particles scatter under their random push
  // instead of homing on the character.
  climaxActive = true;
  charmove = false;
  if (SoulParticle && chaar) {
    const engine::Vec2 at = chaar->transform().position();
    for (int k = 0; k < burstParticles; ++k) {
      engine::GameObject& particle =
          placeParticle({at.x + engine::Random::range(-1.0f, 1.0f), at.y + engine::Random::range(-1.0f, 1.0f)});
      if (engine::Rigidbody* body = bodyOf(&particle))
        body->addForce({engine::Random::range(0.0f, 200.0f), engine::Random::range(0.0f, 70.0f)});
      // Each burst particle gets its own end, 4 to 7 s from now; the trail particles get no such
      // timer.
      engine::destroy(particle, engine::Random::range(4.0f, 7.0f));
    }
  }
  co_await engine::WaitSeconds{1.0f};

  chartoCredit = true;
  if (stopSideDrift) stopSideDrift();
  if (engine::Rigidbody* body = bodyOf(chaar.get())) {
    // Without gravity the single small push is enough to keep the character rising.
    body->setGravityScale(0.0f);
    body->addForce({0.0f, engine::Random::range(1.0f, 20.0f)});
  }
  // The two waits above have used 2 s, so 37 - 2 = 35 s remain.
  co_await engine::WaitSeconds{menuAfter - 2.0f};
  gameObject().engine().loadScene(menuScene);
}

void climaxControl::fixedUpdate() {
  // The radius grows by a fixed amount each step: 100 steps add 0.9.
  if (charInClimax && magnet)
    if (auto* circle = magnet->getComponent<engine::CircleCollider>()) circle->setRadius(circle->radius() + magnetGrowth);
  if (chaar && chartoCredit) chaar->transform().translate({kStepDrift, 0.0f});
  if (chaar && charmove) chaar->transform().translate({kCollapsePush, 0.0f});
  if (lastScene && camera2 && LastText) {
    engine::Transform& camera = camera2->transform();
    const engine::Vec2 from = camera.position();
    // Each step covers 2% of what is left: from 10 units away it moves 0.2, then 0.196, slowing as
    // it nears the text. The height stays as it was.
    camera.setPosition({engine::lerp(from.x, LastText->transform().position().x, kCameraGlide), from.y});
  }
}
