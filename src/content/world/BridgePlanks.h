#pragma once
// A bridge deck of loose planks: each plank is a kinematic body on the ground layer that waits
// for the runner's heel (the plank sensor) and then gives way or holds for good. Timber bridges
// keep their rope rails when planks fall.
#include <functional>

#include "content/world/WorldFamily.h"

namespace engine {
class GameObject;
}

namespace content::world {

/// How wide a plank is, gaps between planks included.
inline constexpr float kPlankPitch = 0.6f;

/// Dressing for a bridge piece: planks from x0 to x1 (piece coordinates) at the surface, every
/// fourth one bound to fall.
std::function<void(engine::GameObject&)> plankDeck(Family family, float x0, float x1);

/// Gives the runner its heel: a small trigger just behind and under it that sets off the planks
/// it has passed, so a bridge crumbles behind the runner rather than under it.
engine::GameObject& addPlankSensor(engine::GameObject& runner);

}  // namespace content::world
