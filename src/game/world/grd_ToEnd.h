#pragma once
// The end-of-game switch: when the closing climax takes over, the last scenery stops. Enabling
// it stops the listed objects' leapfrogging and side drift; removeBodies() takes the physics
// off the first four of them.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class grd_ToEnd : public engine::Behaviour {
 public:
  /// The switch that started last; kept for the rest of the process.
  static inline engine::Ref<grd_ToEnd> instance;
  /// The scenery to freeze; removeBodies() reads the first four.
  std::vector<engine::Ref<engine::GameObject>> obj;

  /// Removes the side-drift behaviour from an object. The moving hazards fill it; until then
  /// objects have no drift to remove.
  static inline std::function<void(engine::GameObject&)> removeSideMovement;

  /// Removes the rigid body of obj[0..3], so that physics no longer moves them. Entries that
  /// are missing or have no body are passed over.
  void removeBodies();

 protected:
  void start() override;
  void onEnable() override;
};
