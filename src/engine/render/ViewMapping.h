#pragma once
// How the world seen by a camera lands on the target: the camera's view rectangle (world
// units, y up) stretched over the letterboxed viewport (target pixels, y down).
#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

struct ViewMapping {
  Rect view;                 ///< world units
  SDL_FRect viewport{};      ///< target pixels
  float pixelsPerUnit = 1.0f;

  ViewMapping() = default;
  ViewMapping(const Rect& worldView, SDL_FRect targetViewport)
      : view(worldView), viewport(targetViewport),
        pixelsPerUnit(worldView.height > 0.0f ? targetViewport.h / worldView.height : 1.0f) {}

  SDL_FPoint toPixels(Vec2 world) const {
    return {viewport.x + (world.x - view.x) * pixelsPerUnit, viewport.y + (view.yMax() - world.y) * pixelsPerUnit};
  }
};

}  // namespace engine
