/*
 * Start binds the HUD to its scene and resets shared state left by an earlier one. From then on
 * update polls: texts, health and bonus timers run at different frame rates, while a passed level
 * is followed each frame. The level's end moves through flags: `levelpassed` on the level
 * controller gets the board placed, then `showlevelpassed` opens the panel and both are cleared.
 */
#include "game/hud/GameUIController.h"

#include <bit>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/hazards/bonusscript.h"
#include "game/hazards/bonusscriptnormal.h"
#include "game/hud/HudHooks.h"
#include "game/state/NumberText.h"
#include "game/run/touchInputScript.h"
#include "game/state/DataSaver.h"
#include "game/state/playerinfo.h"

namespace {

constexpr int kCharacterLayer = 0;
constexpr int kSolidObstacleLayer = 19;
constexpr int kHazardLayer = 22;

// Bonus periods, seconds of play: a normal formation may fill in every 12 s, a large one
// every 35 s.
constexpr float kNormalBonusPeriod = 12.0f;
constexpr float kLargeBonusPeriod = 35.0f;

// Where the level-complete board stands: 13 units ahead of the character, its centre at this
// height.
constexpr float kBoardLead = 13.0f;
constexpr float kBoardHeight = 1.78f;

// The hook is optional; while it is empty the request is dropped.
void silenceHazards(bool deactivate) {
  if (HudHooks::silenceHazards) HudHooks::silenceHazards(deactivate);
}

}  // namespace

// Start -------------------------------------------------------------------------------------------

void GameUIController::start() {
  // Lifts the silence that showLevelCompleted asks for at the end of a level.
  silenceHazards(false);

  if (BrightnessControl::create) {
    brightnessController = BrightnessControl::create(brightnessSlider.get(), brightnessValueText.get());
    if (brightnessController) brightnessController->updateBrightness();
  }

  bonus1 = bonus2 = 0.0f;
  x2img.reset(x2 ? x2->gameObject().getComponent<engine::Image>() : nullptr);
  // Static, so without this reset a board placed in an earlier scene would keep this one from
  // placing its own.
  showcompletedboard = false;
  healthAnimator.reset(helathbar ? helathbar->gameObject().getComponent<engine::Animator>() : nullptr);

  // A shield or a death sequence of an earlier scene may have left these off.
  engine::Physics::ignoreLayerCollision(kCharacterLayer, kSolidObstacleLayer, false);
  engine::Physics::ignoreLayerCollision(kCharacterLayer, kHazardLayer, false);

  buttonAudio.reset(gameObject().getComponent<engine::AudioSource>());
  nextsavecall = true;
  // Puts the first revive at 1 * 2 = 2 lives, see reviveCost.
  chance = 1;

  engine::GameObject* camera = engine::findObject("Main Camera");
  // May end up empty: refreshTexts and update test it first, and the HUD then runs without
  // distance or level end.
  mainscript.reset(camera && camera->childCount() > 0 ? camera->child(0).getComponent<mainfile>() : nullptr);

  // The tutorial runs over a frozen game.
  engine::Time::setTimeScale(playerinfo::data.firstplay ? 0.0f : 1.0f);
  engine().setKeepScreenAwake(true);

  Power = power{};
  globalTime = 0.0f;
  charcter.reset(engine::findObject("CHARACTER"));
  // The scene's player-info object is built before the HUD exists: the HUD makes itself known.
  if (playerinfo* info = playerinfo::PlayerInfo()) info->controller.reset(this);

  applySettingsIndicators();
  if (fadeOverlay) fadeOverlay->setActive(false);
  while (!parent.empty()) parent.pop();

  startRoutine(slotRoutine());
  startRoutine(musicRoutine());
  // A level entered with carried points shows them from its first frame.
  refreshTexts();
}

void GameUIController::applySettingsIndicators() {
  if (music) music->setActive(playerinfo::data.music);
  if (efx) efx->setActive(playerinfo::data.efx);
  if (vibration) vibration->setActive(playerinfo::data.vibration);
}

// The run music is the second audio source on this object; callers must expect null when there are
// fewer than two.
engine::AudioSource* GameUIController::runMusic() const {
  auto sources = gameObject().getComponents<engine::AudioSource>();
  return sources.size() > 1 ? sources[1] : nullptr;
}

// The clock and the frame -------------------------------------------------------------------------

void GameUIController::fixedUpdate() { globalTime += engine::Time::fixedDeltaTime(); }

void GameUIController::update() {
  // The divisors are different primes, so all three jobs meet on one frame only every 23 * 11 * 7
  // = 1771 frames. At 60 frames a second the texts refresh about every 0.38 s.
  const std::int64_t frame = engine::Time::frameCount();
  if (frame % intervalVERYLOW == 0) refreshTexts();
  if (frame % intervalLOW == 0) setHealth();
  if (frame % intervalHIGH == 0) runBonusTimers();
  if (mainscript && mainscript->levelpassed) followLevelPassed();
  readBackKey();
}

void GameUIController::onGui() { setHealth(); }

void GameUIController::refreshTexts() {
  if (mainfile* controller = mainscript.get()) {
    const float distance = controller->distance;
    if (bottomDistance)
      shownDistance_.show(*bottomDistance, distance, [](float v) { return NumberText::twoDecimals(v) + " m"; });
    // Levels count from 0 here: level 2 starts at 2 * milesPerLevel, and half a level further the
    // bar reads 0.5. The clamp holds it within 0..1 when the distance lies outside the level.
    const float levelStart = static_cast<float>(playerinfo::data.level) * mainfile::milesPerLevel;
    if (distanceScroll)
      distanceScroll->setValueWithoutNotify(engine::clamp01((distance - levelStart) / mainfile::milesPerLevel));
  }
  if (score) shownPoints_.show(*score, playerinfo::realpoint, [](float v) { return NumberText::general(v); });
}

template <class Format>
void GameUIController::ShownNumber::show(engine::Text& widget, float value, Format format) {
  // Comparing bits instead of floats lets an unchanged NaN count as equal, where a float
  // comparison would format it on each refresh.
  const auto valueBits = std::bit_cast<std::uint32_t>(value);
  // `written` is needed because `bits` starts as the pattern of 0.0f: without it, a first value of
  // 0 would be skipped on an empty widget.
  if (written && valueBits == bits && widget.text() == text) return;
  text = format(value);
  bits = valueBits;
  written = true;
  widget.setText(text);
}

void GameUIController::runBonusTimers() {
  // The time of seven frames, estimated from this one; game time, so a pause holds them.
  const float elapsed = engine::Time::deltaTime() * static_cast<float>(intervalHIGH);
  // At a steady 0.02 s per frame a call adds 0.14 s, so a normal bonus falls due on the 86th call.
  bonus1 += elapsed;
  bonus2 += elapsed;
  if (bonus1 > kNormalBonusPeriod) {
    bonus1 = 0.0f;
    // A flag, not a count: if it is still set when the next period ends, the periods do not add
    // up.
    bonusscriptnormal::timeData = true;
  }
  if (bonus2 > kLargeBonusPeriod) {
    bonus2 = 0.0f;
    bonusscript::timeData = true;
  }
}

// The level-passed sequence ---------------------------------------------------------------------

void GameUIController::followLevelPassed() {
  // Placing the board and opening the panel take separate calls, so the panel follows a frame
  // later at the earliest, even if `showlevelpassed` is already true.
  if (!showcompletedboard) {
    if (levelComplete) {
      const float x = charcter ? charcter->transform().position().x : 0.0f;
      aa.reset(&engine::instantiate(levelComplete, {x + kBoardLead, kBoardHeight}, 0.0f, gameObject().parent()));
    }
    // Set even when there is no board template, so the sequence can still reach the panel.
    showcompletedboard = true;
  } else if (showlevelpassed) {
    showLevelCompleted();
  }
}

void GameUIController::showLevelCompleted() {
  silenceHazards(true);
  // Stops update from entering the sequence again. The reference is used unchecked because update
  // has just tested it on the way here.
  mainscript->levelpassed = false;
  engine::Time::setTimeScale(0.0f);
  setSwipeReader(healthIndic ? &healthIndic->gameObject() : nullptr, false);
  if (heartbeat) heartbeat->setActive(false);
  // Ending the loop lets the current pass play out instead of cutting the music off.
  if (engine::AudioSource* source = runMusic()) source->setLoop(false);
  if (levelcompleted) levelcompleted->setActive(true);
  // Start does not reset this static flag; left true, it would open the next passed level's panel
  // one frame after its board is placed.
  showlevelpassed = false;
}

// Switches the reader component alone, because its object also carries the health overlay, which
// must stay active.
void GameUIController::setSwipeReader(engine::GameObject* holder, bool on) {
  if (!holder) return;
  if (auto* reader = holder->getComponent<touchInputScript>()) reader->setEnabled(on);
}

// The screens built on the HUD -----------------------------------------------------------------

void GameUIController::onApplicationQuit() { DataSaver::saveData(playerinfo::data); }
