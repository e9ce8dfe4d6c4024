#include "game/services/PuseMenuScript.h"

#include "engine/core/Random.h"
#include "game/state/playerinfo.h"

void PuseMenuScript::onEnable() {
  playerinfo::showad = true;
  // A whole number from 0 to 9 above 4: five chances in ten.
  if (engine::Random::range(0, 10) > 4)
    if (playerinfo* info = playerinfo::PlayerInfo()) info->bannerAdShow(playerinfo::PAUSE_SCREEN, false);
}

void PuseMenuScript::onDisable() {
  playerinfo::showad = false;
  if (playerinfo* info = playerinfo::PlayerInfo()) info->removebanner();
}
