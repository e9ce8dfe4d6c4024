#pragma once
// Clips the widgets below its object to its rect, in drawing and in hit testing: a scrolling
// list shows, and can be pressed, only inside its window.
#include "engine/core/Component.h"
#include "engine/ui/WidgetRaycaster.h"

namespace engine {

class RectMask final : public Component {
 protected:
  void liveChanged(bool) override { WidgetRaycaster::noteChange(); }
};

}  // namespace engine
