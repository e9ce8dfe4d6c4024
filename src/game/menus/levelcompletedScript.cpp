/*
 * Settles the points as soon as the panel is enabled, then plays a count-up that does not change
 * the credit. update() counts only while scoreUpdate, set by the animation, and stopNow, set in
 * start(), both hold. finishCount() ends the count, from update() or skipCount(), and is where the
 * next level is unlocked.
 */
#include "game/menus/levelcompletedScript.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "game/hud/GameUIController.h"
#include "game/run/mainfile.h"
#include "game/state/NumberText.h"
#include "game/state/playerinfo.h"

void levelcompletedScript::start() {
  stopNow = true;
  audio.reset(gameObject().getComponent<engine::AudioSource>());
}

void levelcompletedScript::onEnable() {
  playerinfo::showad = true;
  finalscore = std::max(playerinfo::realpoint, 0.0f);
  const mainfile* controller = mainfile::MainFile.get();
  if (txt1[0]) txt1[0]->setText(NumberText::general(playerinfo::pwrcollected));
  if (txt1[1]) txt1[1]->setText(NumberText::miles(controller ? controller->distance : 0.0f));
  if (txt1[2]) txt1[2]->setText(NumberText::general(playerinfo::obstaclehit));
  time = 0.0f;
  // The carried part was credited when the previous level was completed; a run that fell below
  // it gives the difference back.
  const float credit = finalscore - playerinfo::carryforward;
  // With 1000 carried in, a score of 1500 adds 500, while a score of 800 takes 200 back.
  playerinfo::data.score += credit;
  GameUIController::tally.pointsCredited += credit;
  if (playerinfo* info = playerinfo::PlayerInfo()) info->intestrialAdShow();
}

void levelcompletedScript::onDisable() {
  playerinfo::showad = false;
  stopNow = false;
}

void levelcompletedScript::update() {
  if (!scoreUpdate || !stopNow) return;
  // Unscaled time keeps the count moving at time scale 0; a score of 1000 takes about 5 seconds.
  time += engine::Time::unscaledDeltaTime() * countRate;
  if (txt) txt->setText(std::to_string(static_cast<long long>(time)));
  if (playerinfo::data.efx && audio) audio->play();
  if (time > finalscore) finishCount();
}

void levelcompletedScript::finishCount() {
  if (txt) txt->setText(NumberText::general(finalscore));
  scoreUpdate = false;
  // Writes the clamped value back, so a negative run score becomes 0.
  playerinfo::realpoint = finalscore;
  const mainfile* controller = mainfile::MainFile.get();
  if (!controller) return;
  const int level = controller->level;
  // Replaying a level at or below the stored one changes nothing, and neither does a level above
  // lastLevel.
  if (level > playerinfo::data.reallevel && level <= lastLevel) {
    playerinfo::data.reallevel = level;
    if (text) text->setActive(true);
  }
}
