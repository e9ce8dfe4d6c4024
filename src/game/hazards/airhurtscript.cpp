/*
 * Gives the hazard all its motion once, at start, and afterwards only polls the shared mute flag
 * each frame.
 */
#include "game/hazards/airhurtscript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/playerinfo.h"

void airhurtscript::start() {
  if (playerinfo::data.efx)
    if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->setEnabled(true);
  body.reset(gameObject().getComponent<engine::Rigidbody>());
  if (engine::Rigidbody* b = body.get()) {
    b->addTorque(torque, engine::ForceMode::Force);
    b->setVelocity({-speed, 0.0f});
  }
}

void airhurtscript::update() {
  // A lowered flag just ends the update early; the sound is not switched back on here.
  if (!deactivate) return;
  if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->setEnabled(false);
}
