/*
 * Puts the HUD in place; its own object goes even without a template.
 */
#include "game/hud/canvasInit.h"

#include "engine/core/Engine.h"

void canvasInit::awake() {
  if (canvas) engine::instantiate(canvas, {0.0f, 0.0f}, 0.0f).setName("Canvas");
  engine::destroy(gameObject());
}
