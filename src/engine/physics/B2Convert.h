#pragma once
// Conversions between the engine's types and Box2D's, shared by the physics sources only.
#include <cstdint>

#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace engine {

class Collider;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 toVec(const b2Vec2& v) { return {v.x, v.y}; }

/// The collider a fixture was made for (its user data).
inline Collider* colliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

inline std::uintptr_t userData(const void* owner) { return reinterpret_cast<std::uintptr_t>(owner); }

}  // namespace engine
