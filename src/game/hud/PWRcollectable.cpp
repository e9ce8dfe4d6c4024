/*
 * Applies a touched pick-up by comparing its object's name with fixed names: the timed boosts
 * through a table, the rest through a chain of cases, with the HUD told what to credit and show.
 * The lookups happen once at the start, and later steps do without whatever was not found. The
 * pull is separate: the magnet's message only sets a flag, and the frame update then moves the
 * parent object by a growing step.
 */
#include "game/hud/PWRcollectable.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/state/BoostIndex.h"
#include "game/state/playerinfo.h"

namespace {

// Icons of the badge for the pick-ups that are not timed boosts.
constexpr int kScoreIcon = 6;
constexpr int kLifeIcon = 7;
constexpr int kHeartIcon = 8;
constexpr float kPickupPoints = 5.0f;
constexpr float kScoreBagPoints = 50.0f;
constexpr float kFullHealth = 100.0f;

struct BoostPickup {
  std::string_view name;
  int boost;
};
// The match is exact, suffix included: an object named just "shield" would fit no entry and end at
// the debug line in react().
constexpr std::array<BoostPickup, 6> kBoostPickups{{{"shield(Clone)", BoostIndex::shield},
                                                    {"magnet(Clone)", BoostIndex::magnet},
                                                    {"BandAid(Clone)", BoostIndex::bandAid},
                                                    {"SpeedRun(Clone)", BoostIndex::speedRun},
                                                    {"x2power(Clone)", BoostIndex::doubleScore},
                                                    {"doublejump(Clone)", BoostIndex::doubleJump}}};

}  // namespace

void PWRcollectable::start() {
  magnetforceValue = 0.0f;
  magnetforce = false;
  chara.reset(engine::findObject("Canvas"));
  chara2.reset(engine::findObject("CHARACTER"));
  charac.reset(chara ? chara->getComponent<GameUIController>() : nullptr);
}

void PWRcollectable::count() { playerinfo::pwrcollected += 1.0f; }

// Names are tried in this order; the first that matches wins.
void PWRcollectable::react() {
  const std::string& name = gameObject().name();
  GameUIController* hud = charac.get();
  if (name == "energyDots(Clone)") {
    // Health and points; energy dots are not counted as pick-ups.
    if (hud) hud->powerupUpgrade(energyval);
    return;
  }
  for (const BoostPickup& pickup : kBoostPickups) {
    if (name != pickup.name) continue;
    count();
    if (hud) hud->generate(pickup.boost);
    return;
  }
  if (name == "mysteryBox(Clone)") {
    count();
    // The box is settled at the moment of the touch: a random timed boost, granted by the same HUD
    // call as a named one.
    const int boost = engine::Random::range(0, BoostIndex::timedKinds);
    if (hud) hud->generate(boost);
  } else if (name == "collectable(Clone)") {
    count();
    // The life goes into the record even without a HUD; only the badge, the sound and the points
    // need one.
    playerinfo::data.life += 1;
    if (hud) {
      hud->imageanim(kLifeIcon);
      hud->playPowercatch();
      hud->powerupUpgrade2(kPickupPoints);
    }
  } else if (name == "life(Clone)") {
    count();
    if (hud) {
      hud->imageanim(kHeartIcon);
      hud->norhealthupdate(kFullHealth);
      hud->powerupUpgrade2(kPickupPoints);
    }
  } else if (name == "score(Clone)") {
    count();
    if (hud) {
      hud->powerupUpgrade2(kScoreBagPoints);
      hud->imageanim(kScoreIcon);
      hud->playPowercatch();
    }
  } else {
    // An unknown name is neither counted nor credited.
    engine::Log::debug("no match with powerups : " + name);
  }
}

void PWRcollectable::magnettouch() { magnetforce = true; }

bool PWRcollectable::receiveMessage(std::string_view message) {
  if (message != "magnettouch") return false;
  magnettouch();
  return true;
}

void PWRcollectable::update() {
  if (!magnetforce) return;
  // The step itself grows, so the pull speeds up: at 60 frames a second it gains 0.5 / 60, about
  // 0.0083 units, every frame, and after one second the root moves about 0.5 units a frame.
  magnetforceValue += engine::Time::deltaTime() * pullGrowth;
  engine::GameObject* root = gameObject().parent();
  if (!root || !chara2) return;
  engine::Transform& at = root->transform();
  at.setPosition(engine::Vec2::moveTowards(at.position(), chara2->transform().position(), magnetforceValue));
}
