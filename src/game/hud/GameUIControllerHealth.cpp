// The health display, the health pack and full-health operations, and the obstacle-hit penalty.
#include "game/hud/GameUIController.h"
#include "game/hud/HudHooks.h"
#include "game/run/charscript.h"
#include "game/state/BoostIndex.h"
#include "game/state/playerinfo.h"

namespace {

/// Below this health the heartbeat warns.
constexpr float kLowHealth = 30.0f;
constexpr float kMaxHealth = 100.0f;
constexpr float kHitPenalty = 5.0f;

}  // namespace

void GameUIController::setHealth() {
  charscript* character = charscript::script.get();
  if (!character) return;
  const float h = character->health;

  const mainfile* controller = mainscript.get();
  const bool runGoesOn = !controller || (!controller->levelfailed && !controller->levelpassed);
  if (heartbeat) {
    if (h < kLowHealth && runGoesOn) {
      // The warning is a sound first: with sound effects off it is left as it is.
      if (playerinfo::data.efx) heartbeat->setActive(true);
    } else {
      heartbeat->setActive(false);
    }
  }

  if (engine::Animator* bar = healthAnimator.get()) healthParameter.setFloat(*bar, h);
  if (helathbar) helathbar->setFillAmount(h / kMaxHealth);
  if (healthIndic) {
    a = healthIndic->color();
    a.a = engine::clamp01(1.0f - h / kMaxHealth);
    healthIndic->setColor(a);
  }
}

void GameUIController::healthupdate(float val) {
  int& packs = playerinfo::data.stock[BoostIndex::healthPack];
  if (packs <= 0) return;
  packs -= 1;
  playPowercatch();
  if (charscript* character = charscript::script.get()) character->health = val;
  if (HudHooks::stockPanelCheck) HudHooks::stockPanelCheck(BoostIndex::healthPack);
}

void GameUIController::norhealthupdate(float val) {
  if (charscript* character = charscript::script.get()) character->health = val;
  playPowercatch();
}

void GameUIController::obshitoccured() {
  playerinfo::realpoint -= kHitPenalty;
  if (playerinfo::realpoint < 0.0f) playerinfo::realpoint = 0.0f;
  setTrigger(score, "hitoccured");
}
