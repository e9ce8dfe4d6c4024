#pragma once
// The templates of what the runner collects: the energy dot, the boost pick-ups and the two
// bonus formations that level pieces carry. A pick-up's root is on "powerups" with its trigger;
// its first child bears the pick-up's name ("shield(Clone)", "energyDots(Clone)", ...) and
// carries the pick-up behaviour, which the HUD module supplies through the maker below.
#include <array>
#include <functional>

#include "content/hazards/PickupArt.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

namespace content::hazards {

/// Gives the object that carries a pick-up's behaviour (the root's first child) that behaviour.
using PickupBehaviourMaker = std::function<void(engine::GameObject& carrier)>;
/// Installed once by the module that owns the pick-up behaviour; until then pick-ups carry none
/// (the runner still collects them, to no effect).
void setPickupBehaviourMaker(PickupBehaviourMaker maker);

/// "energyDots": a dynamic body without gravity (so the spawner's push sets it drifting), a
/// trigger circle and a breathing glow.
const engine::TemplatePtr& energyDot();

/// One boost pick-up, named by boostName(kind), on a kinematic body that a drift may move.
const engine::TemplatePtr& boostPickup(BoostKind kind);

/// The 11 boost slots of the pick-up spawner and the large formation: every kind once and the
/// points bag twice, so a kind comes with a chance of 1 in 11 (points 2 in 11).
const std::array<engine::TemplatePtr, 11>& boostSlots();

/// A large formation as a child of `piece` (a level piece being built): twenty dots in an arch
/// a jump follows and three boost markers above it, with bonusscript. About 10.5 units wide,
/// starting at `local`, its lowest dots at local y -1.7.
engine::GameObject& addLargeFormation(engine::GameObject& piece, engine::Vec2 local);
/// A normal formation: eleven dots along the running line with a small rise in the middle,
/// with bonusscriptnormal. About 5 units wide.
engine::GameObject& addNormalFormation(engine::GameObject& piece, engine::Vec2 local);

/// The formations on their own ("bonusFormation", "bonusFormationNormal").
const engine::TemplatePtr& largeFormation();
const engine::TemplatePtr& normalFormation();

}  // namespace content::hazards
