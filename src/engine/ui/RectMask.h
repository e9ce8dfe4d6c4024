#pragma once
// Clips the widgets below its object to its rect, in drawing and in hit testing: a scrolling
// list shows, and can be pressed, only inside its window.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class RectMask final : public Component {
 protected:
  void liveChanged(bool) override { transform().treeChanged(); }
};

}  // namespace engine
