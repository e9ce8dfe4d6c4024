#pragma once
// The level-selection panel's locks: when the panel first starts, every level above the highest
// one unlocked (`reallevel`) has its button switched off and its lock image shown. The locks are
// set once per menu visit.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class levellocker : public engine::Behaviour {
 public:
  static constexpr int levelCount = 8;
  /// The level buttons, index = level (each carries a button).
  std::array<engine::Ref<engine::GameObject>, levelCount> images;
  /// The lock images, same indexing; hidden in the scene.
  std::array<engine::Ref<engine::GameObject>, levelCount> HideImages;

 protected:
  void start() override;
};
