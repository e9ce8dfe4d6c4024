/*
 * Copies three run figures into the panel's texts on every enable, skipping a text that is not
 * assigned.
 */
#include "game/menus/gamestatuspanelScript.h"

#include "game/run/mainfile.h"
#include "game/state/NumberText.h"
#include "game/state/playerinfo.h"

void gamestatuspanelScript::onEnable() {
  const mainfile* controller = mainfile::MainFile.get();
  if (txt[0]) txt[0]->setText(NumberText::general(playerinfo::pwrcollected));
  // With no run controller the distance shows as zero.
  if (txt[1]) txt[1]->setText(NumberText::miles(controller ? controller->distance : 0.0f));
  if (txt[2]) txt[2]->setText(NumberText::general(playerinfo::obstaclehit));
}
