#pragma once
// The normal bonus formation, ready inside a level piece: up to eleven energy dots (its
// children, inactive in the template). It fills in 3 to 11 of them only if the run HUD has
// raised `timeData` since the last normal formation; otherwise it removes itself.
#include "engine/core/Behaviour.h"

class bonusscriptnormal : public engine::Behaviour {
 public:
  /// A normal formation is due: raised by the run HUD every 12 s of play, lowered here.
  static inline bool timeData = false;

  static constexpr int kDots = 11;

 protected:
  void start() override;
};
