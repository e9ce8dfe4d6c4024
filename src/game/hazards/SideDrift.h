#pragma once
// The pick-ups' sideways drift (`sidemovement`) belongs to the moving hazards, built on top of
// the spawners. The large bonus formation only needs to switch it off on the pick-ups it holds
// still: the drift behaviour implements this marker, and the formation disables whatever
// component carries it.
namespace engine {
class GameObject;
}

class SideDrift {
 public:
  virtual ~SideDrift() = default;

  /// Disables every drift behaviour on `object`, so that it never starts. Returns how many.
  static int disableOn(engine::GameObject& object);
};
