/*
 * Counts down on unscaled time from each enable and swaps to the game-over panel at the end. The
 * static msgactive, set through the playerinfo::showMsg callback and cleared in onEnable(), makes
 * update() show the message instead.
 */
#include "game/menus/reviveScreenScript.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "game/state/playerinfo.h"

void reviveScreenScript::awake() {
  // The flag is static, so the callback captures nothing and does not depend on this object's
  // lifetime.
  playerinfo::showMsg = [] { msgactive = true; };
}

void reviveScreenScript::onEnable() {
  curtime = 0.0f;
  msgactive = false;
}

void reviveScreenScript::update() {
  // Time also adds up while a message is shown, so the countdown is not paused by it.
  curtime += engine::Time::unscaledDeltaTime();
  if (msgactive) {
    if (timeText) timeText->setText(playerinfo::msg);
    return;
  }
  if (curtime >= countdownSeconds) {
    closeWindow();
    return;
  }
  // Rounded to the nearest whole number: 10 at first, 0 in the last half second.
  const long left = std::lround(countdownSeconds - curtime);
  if (timeText) timeText->setText(std::to_string(left) + " SECONDS LEFT");
}

void reviveScreenScript::closeWindow() {
  if (savemescreen) savemescreen->setActive(true);
  gameObject().setActive(false);
}

void reviveScreenScript::refresh() {
  if (playerinfo* info = playerinfo::PlayerInfo()) info->refresh();
}
