/*
 * Sets the text's sorting once at start; an object without a drawable is left as it is.
 */
#include "game/hazards/miletextCorrecter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Drawable.h"

void miletextCorrecter::start() {
  if (auto* renderer = gameObject().getComponent<engine::Drawable>()) {
    renderer->setSortingLayer("Default");
    renderer->setOrderInLayer(order);
  }
}
