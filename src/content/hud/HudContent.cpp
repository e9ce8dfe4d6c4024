/*
 * Connects the HUD's pick-up behaviour and the device services to their hooks.
 */
#include "content/hud/HudContent.h"

#include "content/hazards/PickupTemplates.h"
#include "content/hud/DeviceServiceHooks.h"
#include "engine/core/GameObject.h"
#include "game/hud/PWRcollectable.h"

namespace content {

void installHudBehaviours() {
  // Pick-ups built before this carry no behaviour.
  hazards::setPickupBehaviourMaker([](engine::GameObject& carrier) { carrier.addComponent<PWRcollectable>(); });
  installDeviceServiceHooks();
}

}  // namespace content
