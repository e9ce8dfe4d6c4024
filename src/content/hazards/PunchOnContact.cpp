#include "content/hazards/PunchOnContact.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hazards/playpunch.h"
#include "game/state/playerinfo.h"

namespace content::hazards {

void PunchOnContact::start() { hitsBefore_ = playerinfo::obstaclehit; }

void PunchOnContact::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("Player")) watching_ = true;
}

// The runner may count the hit before or after this trigger hears of the contact: compare with
// the count as it stood at the last frame.
void PunchOnContact::update() {
  const bool hit = watching_ && playerinfo::obstaclehit > hitsBefore_;
  watching_ = false;
  hitsBefore_ = playerinfo::obstaclehit;
  if (!hit) return;
  if (auto* punch = gameObject().getComponent<playpunch>()) punch->playPunch();
}

}  // namespace content::hazards
