/*
 * Requests the home-screen banner on start and removes it on destruction, skipping either step
 * without a playerinfo.
 */
#include "game/services/menuscreenADS.h"

#include "game/state/playerinfo.h"

void menuscreenADS::start() {
  if (playerinfo* info = playerinfo::PlayerInfo()) info->bannerAdShow(playerinfo::HOME_SCREEN, false);
}

void menuscreenADS::onDestroy() {
  if (playerinfo* info = playerinfo::PlayerInfo()) info->removebanner();
}
