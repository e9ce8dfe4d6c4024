/*
 * Assembles the finale as one switched-off object and hands its parts to the two behaviours that
 * run it. The stagehand receives the world objects to wake or remove, the lead and the swipe
 * reader; climaxControl receives the soul particle and the closing text. Child positions are
 * relative to the stage, which moves into place on its first switch-on.
 */
#include "content/climax/ClimaxStage.h"

#include "content/climax/ClimaxMusic.h"
#include "content/climax/ClimaxStagehand.h"
#include "content/climax/ClosingText.h"
#include "content/climax/SoulParticle.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/climaxControl.h"
#include "game/run/touchInputScript.h"

namespace content::climax {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kGateWidth = 0.4f;
constexpr float kLowGateBottom = -2.9f;
constexpr float kTallGateBottom = -3.5f;
constexpr float kTallGateTop = 9.0f;
constexpr float kMusicVolume = 0.75f;
constexpr float kSwipesEndBeforeGate = 6.0f;

// Turns bottom and top into a size and a centre: -2.9 to -2.27 gives a height of 0.63 centred at
// -2.585.
void gate(GameObject& holder, float x, float bottom, float top) {
  holder.addComponent<engine::BoxCollider>(Vec2{kGateWidth, top - bottom}, Vec2{x, 0.5f * (bottom + top)}).setTrigger(true);
}

}  // namespace

GameObject& buildClimaxStage(engine::Scene& scene, const ClimaxWorld& world) {
  GameObject& stage = scene.createObject("climax");
  // Switched off before anything is added, so the stagehand's onEnable cannot place the stage or
  // destroy the retired spawners during building.
  stage.setActive(false);
  stage.setLayer(0);
  auto& hand = stage.addComponent<ClimaxStagehand>();
  hand.stretch.reset(world.stretch);
  hand.endSwitch.reset(world.endSwitch);
  for (GameObject* o : world.retired) hand.retired.emplace_back(o);
  hand.lead = kTrailLead;
  // The gates report to the climax through the stage's body.
  stage.addComponent<engine::Rigidbody>().setBodyType(engine::BodyType::Kinematic);
  auto& music = stage.addComponent<engine::AudioSource>(climaxMusic(), kMusicVolume, true, true);
  music.setEnabled(false);

  // Has to be created before the other children to stay the stage's first child.
  GameObject& gates = scene.createObject("gates", &stage);
  gate(gates, kGate1X, kLowGateBottom, kLowGateTop);
  gate(gates, kGate2X, kLowGateBottom, kLowGateTop);
  gate(gates, kGate3X, kTallGateBottom, kTallGateTop);

  // Swipes until the runner is well past the board and short of the first gate, so that it
  // lands before the gates and meets them running.
  GameObject& swipes = scene.createObject("last stretch swipes", &stage);
  swipes.addComponent<touchInputScript>();
  hand.swipes.reset(&swipes);
  // This is -16 from the stage, or 29 units past the runner's position at switch-on.
  hand.swipesUntil = kGate1X - kSwipesEndBeforeGate;

  auto& climax = stage.addComponent<climaxControl>();
  climax.SoulParticle = soulParticle();
  climax.LastText.reset(&buildClosingText(stage, {kClosingTextX, 0.9f}));
  return stage;
}

}  // namespace content::climax
