#pragma once
// What the three ground selectors share. A selector is laid by the ground stream's spawner; when
// it starts it finds the level controller, lays its family's next piece at its own x in the first
// segment of its routine, and removes itself. While a multi-piece cliff is open the level-passed
// event is held back, so that no level boundary is celebrated over a gap.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class mainfile;

class GroundSelector : public engine::Behaviour {
 public:
  engine::Ref<mainfile> mainscript;

 protected:
  void start() override;
  /// Lays the next piece by the family's state table, then removes this selector.
  virtual void layNext() = 0;
  void holdLevel(bool hold);

 private:
  engine::Routine setUpdate();
};
