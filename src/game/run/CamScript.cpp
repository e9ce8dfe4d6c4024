/*
 * Replaces only x each frame: a character at 10 puts the camera at 12.5.
 */
#include "game/run/CamScript.h"

void CamScript::update() {
  if (!player) return;
  engine::Vec2 at = transform().position();
  transform().setPosition({player->transform().position().x + lead, at.y});
}
