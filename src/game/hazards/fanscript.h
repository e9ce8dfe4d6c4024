#pragma once
// A fan: its animator plays at a random pace from 1 to 6, drawn anew every 10 s.
#include "engine/core/Behaviour.h"

class fanscript : public engine::Behaviour {
 public:
  static constexpr float slowest = 1.0f;
  static constexpr float fastest = 6.0f;
  static constexpr float period = 10.0f;

 protected:
  void start() override;

 private:
  void newPace();
};
