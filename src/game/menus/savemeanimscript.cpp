/*
 * Credits the score and settles the record when the panel is enabled; the later count-up is
 * display only. update() waits for both stopNow, set in start(), and scoreUpdate, set by the
 * animation.
 */
#include "game/menus/savemeanimscript.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "game/hud/GameUIController.h"
#include "game/state/NumberText.h"
#include "game/state/playerinfo.h"

void savemeanimscript::start() {
  stopNow = true;
  audioSource.reset(gameObject().getComponent<engine::AudioSource>());
  time = 0.0f;
}

void savemeanimscript::onEnable() {
  playerinfo::showad = true;
  finalscore = std::max(playerinfo::realpoint, 0.0f);
  // The whole run counts here: a run that ends in a game over is not carried on.
  playerinfo::data.score += finalscore;
  GameUIController::tally.pointsCredited += finalscore;
  // Equalling the record does not count as beating it. The result is kept because the record is
  // raised on the next line, and the badge needs it only when the count ends.
  beatHighScore = finalscore > playerinfo::data.highscore;
  if (beatHighScore) playerinfo::data.highscore = finalscore;
  if (playerinfo* info = playerinfo::PlayerInfo()) info->bannerAdShow(playerinfo::SAVEME_SCREEN, false);
}

void savemeanimscript::onDisable() {
  playerinfo::showad = false;
  if (playerinfo* info = playerinfo::PlayerInfo()) info->removebanner();
  stopNow = false;
}

void savemeanimscript::update() {
  if (!scoreUpdate || !stopNow) return;
  time += engine::Time::unscaledDeltaTime() * countRate;
  if (txt) txt->setText(std::to_string(static_cast<long long>(time)));
  if (playerinfo::data.efx && audioSource) audioSource->play();
  if (time > finalscore) {
    scoreUpdate = false;
    // Replaces the running figure, which may have overshot, with the exact score.
    if (txt) txt->setText(NumberText::general(finalscore));
    if (beatHighScore && highscore) highscore->setActive(true);
  }
  // Tested after the end of the count, so the update that finishes the count can still ask; the
  // flag is not reset when the panel is shown again.
  if (time > interstitialAt && !interstitialAsked) {
    interstitialAsked = true;
    if (playerinfo* info = playerinfo::PlayerInfo()) info->intestrialAdShow();
  }
}
