#include "game/hud/magnetArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/hud/NamedMessage.h"

void magnetArea::onTriggerEnter(engine::Collider& other) {
  if (other.layer() != engine::Physics::layerNamed("powerups")) return;
  engine::GameObject& pickup = other.gameObject();
  // The pick-up's behaviour sits on the first child of its root.
  if (pickup.childCount() > 0) sendMessage(pickup.child(0), "magnettouch");
}
