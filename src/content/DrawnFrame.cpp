/*
 * Asks the current engine's renderer whether this frame gets a picture; with no renderer or no
 * target, it does not.
 */
#include "content/DrawnFrame.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace content {

bool frameIsDrawn() {
  const engine::Renderer* renderer = engine::Engine::current().findSystem<engine::Renderer>();
  return renderer && renderer->hasTarget() && (renderer->autoDraw() || renderer->capturePending());
}

}  // namespace content
