#pragma once
// The closing set of the cave finale: places each of its slots once, slot k on layer 11 + k
// when that line is clear, and removes itself (the behaviour, not its object) once every slot
// is in place. `ok` tells the climax stream that slot 4, the first piece of its ground, is in.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/world/CoverMemo.h"

class instantiatercavecon : public engine::Behaviour {
 public:
  /// Work index.
  int i = 0;
  /// Slots still unplaced after the current pass.
  int count = 0;
  /// Number of template slots, taken from `obj` at start.
  int arsize = 0;
  /// Scene-set, not read.
  int no = 0;
  /// Per slot: its piece has been placed.
  std::vector<bool> allset = std::vector<bool>(6, false);
  /// Slot 4 has been placed; process-wide, lowered again by the first pass of a fresh spawner.
  static inline bool ok = false;
  /// The end of the probe line; set by the scene.
  engine::Ref<engine::GameObject> endI;
  /// Slot 0 is not used; an empty slot stays unplaced, so the spawner never finishes.
  std::vector<engine::TemplatePtr> obj = std::vector<engine::TemplatePtr>(6);

 protected:
  void start() override;

 private:
  engine::Routine instantiating();
  void pass();
  std::vector<worldstream::CoverMemo> cover_;
};
