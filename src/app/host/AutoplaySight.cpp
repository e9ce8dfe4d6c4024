#include "app/host/AutoplaySight.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/hud/GameUIController.h"
#include "game/hud/UiSprite.h"
#include "game/state/BoostIndex.h"

namespace app::autoplay {
namespace {

using engine::LayerMask;
using engine::Vec2;

constexpr float kBehind = 1.0f;
/// Far enough for the whole look ahead at the fastest run (11.4 units a second for 1.6 s).
constexpr float kAhead = 21.0f;
constexpr float kColumnStep = 0.2f;
constexpr float kScanTop = 4.5f;
constexpr float kScanBottom = -4.6f;
/// The runner's feet are 0.32 below its centre; a top within this reach is under them.
constexpr float kGroundedReach = 0.45f;

/// The health bar's fill, as shown on the HUD. While the bar is hidden (the closing climax hides
/// the HUD before the last stretch is run) a player goes by the health last seen.
float healthShown(engine::Engine& engine) {
  static float lastSeen = 100.0f;
  engine::GameObject* canvas = engine.find("Canvas");
  if (!canvas) return 100.0f;
  engine::GameObject* bar = engine.find("healthbar");
  if (engine::Image* image = bar ? bar->getComponent<engine::Image>() : nullptr) lastSeen = image->fillAmount() * 100.0f;
  return lastSeen;
}

/// Whether one of the HUD's boost slots shows the icon of boost `kind`.
bool slotShows(engine::Engine& engine, int kind) {
  engine::GameObject* canvas = engine.find("Canvas");
  const GameUIController* hud = canvas ? canvas->getComponent<GameUIController>() : nullptr;
  if (!hud) return false;
  const UiSprite& icon = hud->powerUpsIcon[static_cast<std::size_t>(kind)];
  for (const auto& slot : hud->UIobjects) {
    if (!slot || !slot->activeInHierarchy() || slot->childCount() == 0) continue;
    const auto* image = slot->child(0).getComponent<engine::Image>();
    if (image && UiSprite::of(*image) == icon) return true;
  }
  return false;
}

/// What is left of the hurt flash the runner is showing, seconds.
float hurtLeft(const engine::GameObject& runner) {
  const auto* animator = runner.getComponent<engine::Animator>();
  if (!animator || !animator->isInState("hurt")) return 0.0f;
  const engine::AnimatorStateInfo state = animator->currentStateInfo();
  return std::max(0.0f, (1.0f - state.normalizedTime) * state.length / std::max(state.speed, 0.1f));
}

Thing thingOf(engine::Collider& collider) {
  Thing t;
  t.bounds = collider.bounds();
  t.collider.reset(&collider);
  t.round = dynamic_cast<engine::CircleCollider*>(&collider) != nullptr;
  if (engine::Rigidbody* body = collider.attachedRigidbody()) t.velocity = body->velocity();
  return t;
}

/// What a pick-up gives, judged by what it looks like: energy dots grow with their worth.
void judgePickup(Thing& t, const engine::GameObject& object) {
  if (object.name().starts_with("energyDots")) {
    t.energy = std::max(1.0f, std::floor(6.0f * t.bounds.width));
  } else {
    t.boost = true;
  }
}

}  // namespace

const Column* Sight::columnAt(float x) const {
  const long i = std::lround((x - firstColumnX) / columnStep);
  if (i < 0 || i >= static_cast<long>(columns.size())) return nullptr;
  return &columns[static_cast<std::size_t>(i)];
}

std::optional<Sight> look(engine::Engine& engine) {
  engine::GameObject* runnerObject = engine.find("CHARACTER");
  if (!runnerObject) return std::nullopt;
  auto& physics = engine.system<engine::Physics>();
  const LayerMask walkable = LayerMask::named({"ground", "2ndbase"});
  const LayerMask ground = LayerMask::named({"ground"});

  Sight sight;
  Runner& runner = sight.runner;
  runner.position = runnerObject->transform().position();
  if (auto* body = runnerObject->getComponent<engine::Rigidbody>()) runner.velocity = body->velocity();
  runner.health = healthShown(engine);
  const auto underFeet = physics.linecast(runner.position, runner.position - Vec2{0.0f, kGroundedReach}, walkable);
  runner.grounded = underFeet.has_value();
  runner.onBase = underFeet && underFeet->collider && underFeet->collider->layer() == engine::Physics::layerNamed("2ndbase");
  runner.boostedJump = slotShows(engine, BoostIndex::doubleJump);
  runner.shielded = slotShows(engine, BoostIndex::shield);
  runner.hurtFor = hurtLeft(*runnerObject);

  sight.columnStep = kColumnStep;
  sight.firstColumnX = std::round((runner.position.x - kBehind) / kColumnStep) * kColumnStep;
  for (float x = sight.firstColumnX; x <= runner.position.x + kAhead; x += kColumnStep) {
    Column column;
    column.x = x;
    for (const engine::RaycastHit& hit : physics.linecastAll({x, kScanTop}, {x, kScanBottom}, ground))
      if (hit.fraction > 0.0f) column.tops.push_back(hit.point.y);  // a line begun inside meets no top
    sight.columns.push_back(std::move(column));
  }

  const Vec2 centre = runner.position + Vec2{(kAhead - kBehind) * 0.5f, 0.0f};
  const float reach = (kAhead + kBehind) * 0.5f + 2.0f;
  for (engine::Collider* c : physics.overlapCircleAll(centre, reach, LayerMask::named({"2ndbase"})))
    sight.platforms.push_back(thingOf(*c));
  for (engine::Collider* c : physics.overlapCircleAll(centre, reach, LayerMask::named({"obstacles"})))
    sight.hazards.push_back(thingOf(*c));
  for (engine::Collider* c : physics.overlapCircleAll(centre, reach, LayerMask::named({"solidobstacles"})))
    (c->isTrigger() ? sight.hazards : sight.solids).push_back(thingOf(*c));
  for (engine::Collider* c : physics.overlapCircleAll(centre, reach, LayerMask::named({"powerups"}))) {
    if (c->gameObject().isMarkedForDestroy()) continue;
    Thing t = thingOf(*c);
    judgePickup(t, c->gameObject());
    sight.pickups.push_back(t);
  }
  return sight;
}

}  // namespace app::autoplay
