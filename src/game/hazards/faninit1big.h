#pragma once
// Picks one of two fan variants when it starts and sets it up as its own child.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

class faninit1big : public engine::Behaviour {
 public:
  /// The two fan templates (scene data).
  std::array<engine::TemplatePtr, 2> obj{};

 protected:
  void start() override;
};
