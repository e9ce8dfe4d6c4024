/*
 * Pulls the particle like a spring from its first touch of magnetArea until the climax raises
 * climaxActive. The climax is looked up on the parent, so a particle that is not its direct child
 * does not home.
 */
#include "game/hazards/climaxParticleScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/climaxControl.h"

void climaxParticleScript::start() {
  body.reset(gameObject().getComponent<engine::Rigidbody>());
  if (engine::GameObject* parent = gameObject().parent()) control.reset(parent->getComponent<climaxControl>());
}

void climaxParticleScript::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().name() == "magnetArea") move = true;
}

void climaxParticleScript::update() {
  engine::Rigidbody* rigidbody = body.get();
  if (!rigidbody) return;
  const climaxControl* climax = control.get();
  if (move && climax && !climax->climaxActive && charPos) {
    // The vector points away from the character, hence the minus: 2 units to the right gives a
    // force of -20 along x.
    const engine::Vec2 away = gameObject().transform().position() - charPos->transform().position();
    rigidbody->addForce(away * -pull);
  }
  vel = rigidbody->velocity();
}
