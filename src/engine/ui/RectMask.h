#pragma once
// Clips the widgets below its object to its rect, in drawing and in hit testing: a scrolling
// list shows, and can be pressed, only inside its window.
#include "engine/core/Component.h"

namespace engine {

class RectMask final : public Component {};

}  // namespace engine
