#include "content/hazards/HazardSounds.h"

#include "content/hazards/HazardSpawners.h"
#include "content/hazards/PunchOnContact.h"
#include "content/hazards/RainSheet.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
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
using engine::Vec2;
namespace sounds = engine::sounds;

/// Drawn just in front of the obstacles and pieces they rise from.
constexpr int kBurstSorting = 35;
/// In front of the world and the runner (50), behind the front fog.
constexpr int kRainSorting = 65;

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

/// Rain streaks over the whole view: a near sheet of longer, quicker streaks and a fainter,
/// slower far one, in front of the world but light enough to play through.
constexpr float kRainPeriod = 12.0f;  // taller than the view (10)
constexpr float kRainWidth = 22.0f;   // wider than a 16:9 view (17.8)

std::shared_ptr<const engine::Shape> rainStreaks(std::uint32_t seed, int count, float length, float alpha) {
  engine::ShapeBuilder b;
  std::uint32_t state = seed;
  auto next = [&state](float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / 16777216.0f;
  };
  const Color streak = Color::hex(0xe4efff, alpha);
  for (int i = 0; i < count; ++i) {
    const Vec2 at{next(-kRainWidth * 0.5f, kRainWidth * 0.5f), next(-kRainPeriod * 0.5f, kRainPeriod * 0.5f)};
    const engine::Shape line = engine::Shape::rect(0.025f, length * next(0.7f, 1.0f), streak);
    // The same streak once more a period higher, so the sheet wraps round without a seam.
    // Leaning into the run: the drops come at the runner as it goes right.
    b.add(line, at, -14.0f);
    b.add(line, at + Vec2{0.0f, kRainPeriod}, -14.0f);
  }
  return b.share();
}

void addRainSheet(GameObject& rain, std::uint32_t seed, int count, float length, float alpha, float speed) {
  GameObject& sheet = rain.scene().createObject("rain sheet", &rain);
  sheet.addComponent<engine::SpriteRenderer>(rainStreaks(seed, count, length, alpha)).setSortingLayer(kRainSorting);
  sheet.addComponent<RainSheet>(kRainPeriod, speed);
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
  addRainSheet(rain, 7, 70, 0.28f, 0.22f, 5.0f);
  addRainSheet(rain, 11, 55, 0.5f, 0.4f, 11.0f);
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
