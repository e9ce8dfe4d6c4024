#include "content/hazards/HazardSounds.h"

#include "content/hazards/HazardSpawners.h"
#include "content/hazards/PunchOnContact.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/hazards/airhurtscript.h"
#include "game/hazards/collisionDetect.h"
#include "game/hazards/playpunch.h"
#include "game/hazards/rainDelaySet.h"
#include "game/hazards/woodCutterSoundDelay.h"
#include "game/hud/HudHooks.h"

namespace content::hazards {
namespace {

using engine::AudioSource;
using engine::Color;
using engine::GameObject;
namespace sounds = engine::sounds;

/// Drawn just in front of the obstacles and pieces they rise from.
constexpr int kBurstSorting = 35;

engine::TemplatePtr burst(const char* name, Color from, Color to, int count, float size, bool grit) {
  return engine::makeTemplate(name, [=](GameObject& root) {
    engine::ParticleSettings s;
    s.looping = false;
    s.playOnAwake = true;
    s.rateOverTime = 0.0f;
    s.duration = 0.5f;
    // Just after the frame in which the contact sound maker tunes the burst.
    s.bursts = {{0.03f, count}};
    s.startSpeed = 1.0f;
    s.startLifetime = 1.0f;
    s.startSize = engine::FloatRange(size * 0.6f, size);
    s.endSizeScale = grit ? 0.6f : 2.2f;
    s.startColor = from;
    s.endColor = to;
    s.gravityModifier = grit ? 0.35f : -0.02f;
    s.shape = engine::EmitterShape::Cone;
    s.radius = 0.15f;
    s.coneAngle = grit ? 40.0f : 70.0f;
    s.squares = grit;
    root.addComponent<engine::ParticleSystem>(s).setSortingLayer(kBurstSorting);
  });
}

AudioSource& source(GameObject& holder, const char* clip, float volume, bool loop = false) {
  return holder.addComponent<AudioSource>(engine::SoundLibrary::clip(clip), volume, loop);
}

/// A looping sound that is off until a behaviour switches it on, and then plays.
void switchedOffLoop(GameObject& holder, const char* clip, float volume) {
  AudioSource& s = source(holder, clip, volume, true);
  s.setEnabled(false);
  s.setPlayOnEnable(true);
}

}  // namespace

const std::array<engine::TemplatePtr, 2>& dustBursts() {
  static const std::array<engine::TemplatePtr, 2> bursts{
      burst("dustPuff", Color::hex(0xd8cbb0, 0.75f), Color::hex(0xd8cbb0, 0.0f), 14, 0.22f, false),
      burst("gritSpray", Color::hex(0x6d5a46, 0.95f), Color::hex(0x6d5a46, 0.0f), 10, 0.07f, true)};
  return bursts;
}

void addContactSounds(GameObject& holder, bool otherWayRound) {
  source(holder, otherWayRound ? sounds::kWoodBreak2 : sounds::kWoodBreak, 0.85f);
  source(holder, otherWayRound ? sounds::kWoodBreak : sounds::kWoodBreak2, 0.85f);
  source(holder, otherWayRound ? sounds::kGroundHit2 : sounds::kGroundHit, 0.8f);
  source(holder, otherWayRound ? sounds::kGroundHit : sounds::kGroundHit2, 0.8f);
  holder.addComponent<collisionDetect>().obj = dustBursts();
}

GameObject& mountContactSounds(GameObject& camera) {
  GameObject& holder = camera.scene().createObject("collisionDetect", &camera);
  addContactSounds(holder);
  return holder;
}

GameObject& mountRain(GameObject& camera) {
  GameObject& rain = camera.scene().createObject("rain", &camera);
  switchedOffLoop(rain, sounds::kRainSteady, 0.45f);
  switchedOffLoop(rain, sounds::kRainHeavy, 0.4f);
  rain.addComponent<rainDelaySet>();
  return rain;
}

void addWoodCutterSounds(GameObject& holder) {
  switchedOffLoop(holder, sounds::kSaw, 0.3f);
  switchedOffLoop(holder, sounds::kChop, 0.45f);
  holder.addComponent<woodCutterSoundDelay>();
}

void addPunch(GameObject& hurtBox) {
  source(hurtBox, sounds::kPunch, 0.7f);
  hurtBox.addComponent<playpunch>();
  hurtBox.addComponent<PunchOnContact>();
}

void installHazardSilencer() {
  HudHooks::silenceHazards = [](bool deactivate) {
    airhurtscript::deactivate = deactivate;
    woodCutterSoundDelay::deactivate = deactivate;
  };
}

}  // namespace content::hazards
