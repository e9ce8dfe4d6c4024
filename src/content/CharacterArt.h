#pragma once
// The runner's flat vector parts. The pose's origin is between the feet, so that squash and
// stretch scale about the ground contact.
#include <memory>

#include "engine/render/Shape.h"

namespace content::character_art {

/// Body, belly, scarf band, eye and cheek, drawn on the pose object.
std::shared_ptr<const engine::Shape> body();
/// The scarf's free end, pivoting at the neck and streaming backwards.
std::shared_ptr<const engine::Shape> scarfTail();
/// A leg with its foot, hanging from the hip at the origin; the back one a shade darker.
std::shared_ptr<const engine::Shape> leg(bool back);
/// The shield bubble and the magnet's orbiting sparks of the aura.
std::shared_ptr<const engine::Shape> shieldBubble();
std::shared_ptr<const engine::Shape> magnetSparks();

}  // namespace content::character_art
