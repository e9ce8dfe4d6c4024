/*
 * Answers each new solid contact with a burst and perhaps a sound, and keeps a list of started
 * instances so that others can reach the latest. start() adds an instance, onDestroy() removes it,
 * and colldetect() prunes before it picks the last entry. Each burst is its own routine, so
 * several can overlap.
 */
#include "game/hazards/collisionDetect.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"

namespace {

/// Every contact sound maker that has started, oldest first.
std::vector<engine::Ref<collisionDetect>>& started() {
  static std::vector<engine::Ref<collisionDetect>> list;
  return list;
}

}  // namespace

collisionDetect* collisionDetect::colldetect() {
  auto& list = started();
  // The empty test must come first, as the second test dereferences. Objects marked for
  // destruction are dropped even before their onDestroy has run.
  std::erase_if(list, [](const engine::Ref<collisionDetect>& r) { return r.empty() || r->isMarkedForDestroy(); });
  return list.empty() ? nullptr : list.back().get();
}

void collisionDetect::start() {
  started().emplace_back(this);
  audios.clear();
  for (engine::AudioSource* source : gameObject().getComponents<engine::AudioSource>()) audios.emplace_back(source);
}

void collisionDetect::onDestroy() {
  std::erase_if(started(), [this](const engine::Ref<collisionDetect>& r) { return r.empty() || r.get() == this; });
}

void collisionDetect::play(std::size_t index) {
  if (index < audios.size())
    if (engine::AudioSource* source = audios[index].get()) source->play();
}

void collisionDetect::woodbreaksoundplay() {
  if (engine::Random::range(0, 100) < woodBreakSkipsBelow) return;
  // A skipped play returns before the toggle, so the recordings actually heard still alternate,
  // beginning with source 1.
  swap = !swap;
  play(swap ? 1 : 0);
}

void collisionDetect::groundhitsoundplay() {
  if (engine::Random::range(0, 100) < groundHitSkipsBelow) return;
  swap2 = !swap2;
  play(swap2 ? 3 : 2);
}

void collisionDetect::onCollisionEnter(const engine::Collision& collision) { startRoutine(burst(collision.point)); }

engine::Routine collisionDetect::burst(engine::Vec2 point) {
  const engine::TemplatePtr& chosen = obj[static_cast<std::size_t>(engine::Random::range(0, 2))];
  // Another contact may overwrite obj2 and val during the wait below, so this routine keeps its
  // own burst and strength.
  engine::Ref<engine::GameObject> mine;
  if (chosen) mine.reset(&engine::instantiate(chosen, point, burstRotation));
  obj2 = mine;
  groundhitsoundplay();
  val = engine::Random::range(weakest, strongest);
  const float strength = val;
  co_await engine::NextFrame{};
  engine::GameObject* made = mine.get();
  if (!made) co_return;
  if (auto* particles = made->getComponentInChildren<engine::ParticleSystem>()) {
    particles->setStartLifetime(strength);
    // A strength of 2 gives a lifetime of 2 and a speed of 0.5.
    particles->setStartSpeed(strength * speedPerStrength);
  }
  engine::destroy(*made, burstLife);
}
