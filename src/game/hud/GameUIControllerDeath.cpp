// The death sequence (the runner fades away in a spray of particles while the world runs on),
// the revive window it leads to, and the revive itself.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hud/GameUIController.h"
#include "game/hud/HudHooks.h"
#include "game/run/Vibration.h"
#include "game/run/charscript.h"
#include "game/state/BoostIndex.h"
#include "game/state/playerinfo.h"

namespace {

constexpr int kCharacterLayer = 0;
constexpr int kSolidObstacleLayer = 19;
constexpr int kHazardLayer = 22;

/// Seconds of game time between the end of the fade and the revive window.
constexpr float kReviveWindowDelay = 2.5f;
/// A death particle lives this many seconds of game time.
constexpr float kParticleLife = 2.0f;
constexpr float kFullHealth = 100.0f;

void silenceHazards(bool deactivate) {
  if (HudHooks::silenceHazards) HudHooks::silenceHazards(deactivate);
}

/// How far ahead a revive looks for ground, the step of the search, and the stretch of solid
/// ground the runner needs under and ahead of it.
constexpr float kGroundSearch = 24.0f;
constexpr float kSearchStep = 0.25f;
constexpr float kFootingBehind = 0.4f;
constexpr float kFootingAhead = 1.6f;
constexpr float kProbeDepth = 1.2f;

bool solidFooting(float x, float y, engine::LayerMask ground) {
  auto& physics = engine::Physics::current();
  for (float dx = -kFootingBehind; dx <= kFootingAhead; dx += kSearchStep)
    if (!physics.linecast({x + dx, y}, {x + dx, y - kProbeDepth}, ground)) return false;
  return true;
}

/// A revive over a gap would drop the runner straight back in and waste the lives it cost: the
/// runner is carried ahead, at its starting height, to the first stretch of ground it can land on.
void carryOverGround(charscript& character) {
  const engine::LayerMask ground(static_cast<std::uint32_t>(character.p1 | character.p2));
  if (ground.empty()) return;
  const engine::Vec2 at = character.transform().position();
  for (float ahead = 0.0f; ahead <= kGroundSearch; ahead += kSearchStep) {
    if (!solidFooting(at.x + ahead, at.y, ground)) continue;
    if (ahead > 0.0f) character.transform().setPosition({at.x + ahead, at.y});
    return;
  }
}

engine::SpriteRenderer* spriteOf(const engine::Ref<engine::GameObject>& character) {
  return character ? character->getComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

// The death sequence --------------------------------------------------------------------------

void GameUIController::savemescreen(bool /*save*/) {
  // Health and a fall can both end the run in one check: one sequence.
  if (!nextsavecall) return;
  if (playerinfo::data.vibration && Vibration::defaultShort) Vibration::defaultShort();
  silenceHazards(true);
  ++tally.deaths;
  startRoutine(SavemeEnum());
  nextsavecall = false;
}

engine::Routine GameUIController::SavemeEnum() {
  setSwipeReader(healthIndic ? &healthIndic->gameObject() : nullptr, false);
  if (heartbeat) heartbeat->setActive(false);
  if (engine::AudioSource* music = runMusic()) music->setLoop(false);
  setSwipeReader(gameObject().childCount() > 1 ? &gameObject().child(1) : nullptr, false);
  engine::Ref<engine::SpriteRenderer> sprite(spriteOf(charcter));
  float k = 1.0f;
  setHazardContacts(false);

  while (sprite && sprite->alpha() > 0.0f) {
    k -= engine::Time::deltaTime();
    sprite->setAlpha(k);
    if (charcter) spawnDeathParticle(*charcter);
    co_await engine::NextFrame{};
  }
  co_await engine::WaitSeconds{kReviveWindowDelay};
  showReviveMenu();
  nextsavecall = true;
}

void GameUIController::spawnDeathParticle(engine::GameObject& character) {
  if (!particlesDie) return;
  engine::GameObject& particle =
      engine::instantiate(particlesDie, character.transform().position(), character.transform().rotation());
  const float pushX = engine::Random::range(1.0f, 200.0f);
  const float pushY = engine::Random::range(1.0f, 100.0f);
  if (auto* body = particle.getComponent<engine::Rigidbody>()) body->addForce({pushX, pushY});
  const float size = engine::Random::range(0.25f, 0.7f);
  particle.transform().setLocalScale({size, size});
  engine::destroy(particle, kParticleLife);
}

void GameUIController::setHazardContacts(bool on) {
  engine::Physics::ignoreLayerCollision(kCharacterLayer, kSolidObstacleLayer, !on);
  engine::Physics::ignoreLayerCollision(kCharacterLayer, kHazardLayer, !on);
}

// The revive window ---------------------------------------------------------------------------

void GameUIController::showReviveMenu() {
  if (collectable) collectable->setText(std::to_string(playerinfo::data.life));
  engine::Time::setTimeScale(0.0f);
  if (lifetext) lifetext->setText("X" + std::to_string(reviveCost()));
  if (playerinfo::data.life < reviveCost()) showLifeAsker(true);
  if (reviveWindow) reviveWindow->setActive(true);
}

void GameUIController::showLifeAsker(bool show) {
  if (!lifeasker) return;
  lifeasker->setActive(show);
  if (engine::GameObject* holder = lifeasker->parent())
    if (auto* animator = holder->getComponent<engine::Animator>()) animator->setEnabled(!show);
}

void GameUIController::useVideooption(int x) {
  if (collectable) collectable->setText(std::to_string(playerinfo::data.life));
  showLifeAsker(x < reviveCost());
}

// The revive ----------------------------------------------------------------------------------

void GameUIController::usex3option() {
  if (playerinfo::data.life >= reviveCost()) startRoutine(performusex3());
}

engine::Routine GameUIController::performusex3() {
  silenceHazards(false);
  const int cost = reviveCost();
  playerinfo::data.life -= cost;
  chance += 1;
  ++tally.revives;
  tally.livesSpent += cost;

  charscript* character = charscript::script.get();
  if (character) {
    character->setEnabled(true);
    if (character->animator) character->animator->setTrigger("afterlife");
  }
  if (engine::SpriteRenderer* sprite = spriteOf(charcter)) sprite->setAlpha(1.0f);
  setHazardContacts(true);
  if (character) {
    character->magnetEnable();
    character->health = kFullHealth;
  }
  // The second reader reads the same finger as the one on healthIndic: switched on, every swipe
  // would be two commands (two slides make a long slide, two dives push twice). It stays off, so
  // a revived run plays as the run before it.
  engine::Time::setTimeScale(1.0f);
  if (mainscript) mainscript->levelfailed = false;
  // The revived runner is protected for the shield's full length.
  generate(BoostIndex::shield);
  if (character) {
    character->resetCharacter();
    carryOverGround(*character);
    // The world runs on while the runner dies: one that went under the level-complete board
    // has passed it all the same.
    if (aa && aa->transform().position().x <= character->transform().position().x) showlevelpassed = true;
  }
  if (playerinfo* info = playerinfo::PlayerInfo()) info->removebanner();
  if (engine::AudioSource* music = runMusic()) {
    music->setLoop(true);
    // The music comes back only for a player who has it on.
    if (playerinfo::data.music) music->setEnabled(true);
  }
  setSwipeReader(healthIndic ? &healthIndic->gameObject() : nullptr, true);
  if (reviveWindow) reviveWindow->setActive(false);
  co_await engine::NextFrame{};
}
