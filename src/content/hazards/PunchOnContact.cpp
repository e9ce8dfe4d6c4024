#include "content/hazards/PunchOnContact.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hazards/playpunch.h"

namespace content::hazards {

void PunchOnContact::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  if (auto* punch = gameObject().getComponent<playpunch>()) punch->playPunch();
}

}  // namespace content::hazards
