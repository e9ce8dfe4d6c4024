#pragma once
// Puts a mile sign's text in front of the scenery: sorting layer "Default", order 9.
#include "engine/core/Behaviour.h"

class miletextCorrecter : public engine::Behaviour {
 public:
  static constexpr int order = 9;

 protected:
  void start() override;
};
