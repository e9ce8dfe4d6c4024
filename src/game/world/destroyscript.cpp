/*
 * Destroys the entering collider's whole object, not the collider alone.
 */
#include "game/world/destroyscript.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

void destroyscript::onTriggerEnter(engine::Collider& other) { engine::destroy(other.gameObject()); }
