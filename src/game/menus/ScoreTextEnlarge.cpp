/*
 * Looks its text up once at start and resizes it on each update while the switch is set.
 */
#include "game/menus/ScoreTextEnlarge.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void ScoreTextEnlarge::start() { txt.reset(gameObject().getComponent<engine::Text>()); }

void ScoreTextEnlarge::update() {
  if (!activatechange) return;
  // The fraction is cut toward zero, so 41.9 gives size 41.
  if (engine::Text* text = txt.get()) text->setFontSize(std::trunc(val));
}
