#pragma once
// Fills the level-progress track behind its handle: the fill image's amount follows the scroll
// bar's value, so the distance run in this level reads as a bar, not only as a handle's place.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"

namespace content {

class ProgressFill final : public engine::Behaviour {
 public:
  engine::Ref<engine::Scrollbar> bar;
  engine::Ref<engine::Image> fill;

 protected:
  void update() override;
};

}  // namespace content
