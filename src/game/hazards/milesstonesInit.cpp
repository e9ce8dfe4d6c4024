/*
 * Polls the level controller's distance and plants one signboard per mile number; `val` remembers
 * the last number planted, so the many frames spent inside one window yield a single sign.
 */
#include "game/hazards/milesstonesInit.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/hazards/signboardScript.h"
#include "game/run/mainfile.h"

void milesstonesInit::start() {
  engine::GameObject* camera = engine::findObject("Main Camera");
  if (camera && camera->childCount() > 0) mainscript.reset(camera->child(0).getComponent<mainfile>());
}

void milesstonesInit::update() {
  mainfile* controller = mainscript.get();
  if (!controller) return;
  temp = controller->distance;
  if (std::fmod(temp, static_cast<float>(milesApart)) >= window) return;
  const int mile = static_cast<int>(temp);
  // At distance 6.2 the remainder is 0.2 and the mile 6; at 6.3 `val` is already 6, so nothing
  // more is planted.
  if (temp <= 1.0f || mile == val) return;
  if (!milestone) return;
  engine::GameObject& sign = engine::instantiate(milestone, {transform().position().x, 0.0f}, transform().rotation());
  if (auto* board = sign.getComponent<signboardScript>()) board->val = mile;
  val = mile;
}
