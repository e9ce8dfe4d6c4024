// The boost slots, the energy-dot reward and the points bonus of the run HUD.
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "game/hud/GameUIController.h"
#include "game/hud/HudHooks.h"
#include "game/run/charVelocityController.h"
#include "game/run/charscript.h"
#include "game/state/BoostIndex.h"
#include "game/state/playerinfo.h"

namespace {

// The same layer pair that setHazardContacts switches during death and revive, so both places
// write one shared collision setting.
constexpr int kCharacterLayer = 0;
constexpr int kSolidObstacleLayer = 19;

/// Every boost lasts this long at upgrade level 0, one second more per level bought.
constexpr float kMagnetRadius = 2.8f;
// Ending the magnet puts the circle back to this radius; the collider itself stays in place.
constexpr float kMagnetIdleRadius = 0.4f;
constexpr float kSpeedRunBonus = 2.5f;
constexpr float kBoostPoints = 5.0f;

// A slot object must have its icon as child 0 and its draining fill as child 1, since both are
// found by position.
constexpr std::size_t kIconChild = 0;
constexpr std::size_t kFillChild = 1;

// Null when the character has no magnet object or the object has no circle, so callers check
// before setting a radius.
engine::CircleCollider* magnetCircle(charscript& character) {
  return character.magnet ? character.magnet->getComponent<engine::CircleCollider>() : nullptr;
}

}  // namespace

// Starting a boost ------------------------------------------------------------------------------------

void GameUIController::generate(int no) {
  // Numbers outside the timed kinds are dropped here, before no is used as an index into the saved
  // duration levels.
  if (no < 0 || no >= BoostIndex::timedKinds) return;
  powerupUpgrade2(kBoostPoints);
  playPowercatch();

  // The first slot that is free or already holds this boost; with all three busy, the boost in
  // the last slot gives way.
  int slot = -1;
  // closeGap keeps running boosts packed to the left, so a slot already holding this boost is met
  // before any free one. Without that packing, one boost could fill two slots.
  for (int i = 0; i < power::slots && slot < 0; ++i)
    if (!Power.isact[static_cast<std::size_t>(i)] || Power.item[static_cast<std::size_t>(i)] == no) slot = i;
  if (slot < 0) {
    // The old effect must be undone before applyBoost runs. If a speed run gives way to double
    // score, cancelling afterwards would clear the doublescore flag just set.
    cancelPrevious(power::slots - 1);
    slot = power::slots - 1;
  }

  const auto s = static_cast<std::size_t>(slot);
  // Picking up a running boost restarts it and does not add time: with 10 seconds of duration and
  // 7 used, it has 10 left again, not 17 or 13.
  Power.duration[s] = static_cast<float>(BoostIndex::seconds(playerinfo::data.duration[static_cast<std::size_t>(no)]));
  Power.time[s] = globalTime;
  Power.isact[s] = true;
  Power.item[s] = no;
  showInSlot(slot, no);
  applyBoost(no);
}

// Only the display is set up here. If the slot's object is missing, the boost still runs and ends
// on time.
void GameUIController::showInSlot(int slot, int no) {
  const auto s = static_cast<std::size_t>(slot);
  Power.obj[s] = UIobjects[s];
  engine::GameObject* object = Power.obj[s].get();
  if (!object) return;
  object->setActive(true);
  // Without a fill child the reference is cleared, so tickSlots cannot draw into a fill left from
  // earlier use.
  Power.filler[s].reset(object->childCount() > kFillChild ? &object->child(kFillChild) : nullptr);
  if (engine::Image* icon = slotImage(slot, kIconChild)) powerUpsIcon[static_cast<std::size_t>(no)].applyTo(*icon);
}

engine::Image* GameUIController::slotImage(int slot, std::size_t child) const {
  engine::GameObject* object = UIobjects[static_cast<std::size_t>(slot)].get();
  if (!object || object->childCount() <= child) return nullptr;
  return object->child(child).getComponent<engine::Image>();
}

void GameUIController::applyBoost(int no) {
  charscript* character = charscript::script.get();
  charVelocityController* speed = charVelocityController::instance.get();
  switch (no) {
    case BoostIndex::shield:
      if (character) {
        // This flag is inverted: false while the shield runs, true once cancelPrevious ends it.
        // noBandAid follows the same pattern.
        character->shield = false;
        character->shieldSet(true);
      }
      // On a revive, setHazardContacts(true) has just restored these contacts, so generate must
      // come after it for the shield to hold. The hazard layer is not touched here.
      engine::Physics::ignoreLayerCollision(kCharacterLayer, kSolidObstacleLayer, true);
      break;
    case BoostIndex::magnet:
      if (character) {
        if (engine::CircleCollider* circle = magnetCircle(*character)) circle->setRadius(kMagnetRadius);
        character->magnetSet(true);
      }
      break;
    case BoostIndex::bandAid:
      if (character) character->noBandAid = false;
      break;
    case BoostIndex::speedRun:
      if (speed) {
        speed->velocityValinc = true;
        speed->velocityVal = kSpeedRunBonus;
      }
      [[fallthrough]];  // a speed run also scores double
    case BoostIndex::doubleScore:
      if (character) character->doublescore = true;
      imageanim(BoostIndex::doubleScore);
      break;
    case BoostIndex::doubleJump:
      if (character) character->jumpojump = true;
      break;
    default: break;
  }
}

// Undoes what applyBoost did for the item in slot i, but leaves the slot's own record alone. It
// reads Power.item, so it must run before that entry is overwritten.
void GameUIController::cancelPrevious(int i) {
  charscript* character = charscript::script.get();
  charVelocityController* speed = charVelocityController::instance.get();
  switch (Power.item[static_cast<std::size_t>(i)]) {
    case BoostIndex::shield:
      engine::Physics::ignoreLayerCollision(kCharacterLayer, kSolidObstacleLayer, false);
      if (character) {
        character->shield = true;
        character->shieldSet(false);
      }
      break;
    case BoostIndex::magnet:
      if (character) {
        if (engine::CircleCollider* circle = magnetCircle(*character)) circle->setRadius(kMagnetIdleRadius);
        character->magnetSet(false);
      }
      break;
    case BoostIndex::bandAid:
      if (character) character->noBandAid = true;
      break;
    case BoostIndex::speedRun:
      if (speed) {
        speed->velocityVal = 0.0f;
        speed->velocityValinc = false;
      }
      // Double score shares the flag: whichever of the two ends first switches it off.
      if (character) character->doublescore = false;
      break;
    case BoostIndex::doubleScore:
      if (character) character->doublescore = false;
      break;
    case BoostIndex::doubleJump:
      if (character) character->jumpojump = false;
      break;
    default: break;
  }
}

// The slot routine: every frame, each running slot drains and the ones that ran out end -------------

engine::Routine GameUIController::slotRoutine() {
  for (;;) {
    tickSlots();
    co_await engine::NextFrame{};
  }
}

void GameUIController::tickSlots() {
  for (int i = 0; i < power::slots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    if (!Power.isact[s]) continue;
    const float elapsed = globalTime - Power.time[s];
    // The fill shows the share of time left: with a duration of 10 and 4 elapsed it is 0.6.
    if (engine::GameObject* fill = Power.filler[s].get())
      if (auto* image = fill->getComponent<engine::Image>())
        image->setFillAmount((Power.duration[s] - elapsed) / Power.duration[s]);
    // After an ending, slot i may already hold its right neighbour's boost. The loop moves on, so
    // that boost is next checked on the following frame.
    if (elapsed >= Power.duration[s]) endSlot(i);
  }
}

// The effect is cancelled and the slot hidden first, because closeGap may then fill the same slot
// and show it again.
void GameUIController::endSlot(int i) {
  const auto s = static_cast<std::size_t>(i);
  cancelPrevious(i);
  Power.time[s] = 0.0f;
  Power.isact[s] = false;
  if (engine::GameObject* object = Power.obj[s].get()) object->setActive(false);
  closeGap(i);
}

void GameUIController::closeGap(int i) {
  // The running boosts to the right move one slot left with their remaining times.
  for (int j = i; j <= power::slots - 2 && Power.isact[static_cast<std::size_t>(j + 1)]; ++j) {
    const auto to = static_cast<std::size_t>(j);
    const auto from = to + 1;
    Power.duration[to] = Power.duration[from];
    // The start time moves along with the duration, so the remaining time is unchanged by the
    // move.
    Power.time[to] = Power.time[from];
    Power.item[to] = Power.item[from];
    Power.isact[to] = true;
    Power.obj[to] = UIobjects[to];
    engine::GameObject* object = Power.obj[to].get();
    Power.filler[to].reset(object && object->childCount() > kFillChild ? &object->child(kFillChild) : nullptr);
    engine::Image* icon = slotImage(j, kIconChild);
    engine::Image* nextIcon = slotImage(j + 1, kIconChild);
    // The icon is copied from the neighbour before the next pass overwrites it. If slot 0 ends
    // with 1 and 2 running, 1 moves to 0, then 2 to 1, and slot 2 is left empty.
    if (icon && nextIcon) UiSprite::of(*nextIcon).applyTo(*icon);
    Power.isact[from] = false;
    if (engine::GameObject* next = Power.obj[from].get()) next->setActive(false);
    if (object) object->setActive(true);
  }
}

// Stock, energy and points ------------------------------------------------------------------------

void GameUIController::stockWithdraw(int no) {
  if (no < 0 || no >= BoostIndex::timedKinds) return;
  int& units = playerinfo::data.stock[static_cast<std::size_t>(no)];
  if (units <= 0) return;
  // The unit is spent before the panel hook runs, so the hook sees the new count. A unit used on a
  // boost already running restarts its time.
  units -= 1;
  if (HudHooks::stockPanelCheck) HudHooks::stockPanelCheck(no);
  generate(no);
}

void GameUIController::powerupUpgrade(int val) {
  charscript* character = charscript::script.get();
  // The sound takes the value before doubling, so double score does not change it.
  if (character) character->EnergycatchSound(static_cast<float>(val * 4));
  if (character && character->doublescore) {
    imageanim(BoostIndex::doubleScore);
    val *= 2;
  }
  if (character) character->health += static_cast<float>(val);
  // Integer division drops the half: a val of 3 gives 3 health and 1 point, or 6 health and 3
  // points when doubled.
  playerinfo::realpoint += static_cast<float>(val / 2);
}

// Adds the points as given; double score has no effect here.
void GameUIController::powerupUpgrade2(float val) {
  setTrigger(score, "textenlarge");
  playerinfo::realpoint += val;
}

void GameUIController::imageanim(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= powerUpsIcon.size()) return;
  if (x2img) powerUpsIcon[static_cast<std::size_t>(i)].applyTo(*x2img);
  if (x2) x2->setTrigger("fire");
}

void GameUIController::playPowercatch() {
  if (charscript* character = charscript::script.get()) character->powercatchSound();
}

void GameUIController::setTrigger(const engine::Ref<engine::Text>& widget, const char* trigger) {
  if (!widget) return;
  if (auto* animator = widget->gameObject().getComponent<engine::Animator>()) animator->setTrigger(trigger);
}
