#pragma once
// Lets the runner fade as one: the character's own sprite draws nothing and carries the
// opacity that the death sequence fades and the revive restores; every part below it follows
// that opacity, each keeping its own share of it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

class CharacterFade final : public engine::Behaviour {
 protected:
  void start() override;
  void update() override;

 private:
  struct Part {
    engine::Ref<engine::SpriteRenderer> sprite;
    float alpha;
  };
  engine::Ref<engine::SpriteRenderer> master_;
  std::vector<Part> parts_;
  float applied_ = 1.0f;
};

}  // namespace content
