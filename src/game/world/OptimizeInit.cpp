/*
 * Recycles a background tile by comparing its right end with a line left of the camera's view.
 * Size and view half-width are taken once in start, so later changes to zoom or collider go
 * unnoticed. Without a camera object the tile stays put.
 */
#include "game/world/OptimizeInit.h"

#include "engine/core/Log.h"
#include "game/world/TileMeasure.h"
#include "game/world/positioncorrector.h"

void OptimizeInit::start() {
  size = tilemeasure::width(gameObject());
  if (middleAnchor) size *= 0.5f;
  // Must follow the width reading above, which needs the collider.
  if (!colliderPersists && !correctPosition) tilemeasure::dropStick(gameObject());
  campos.reset(tilemeasure::cameraObject());
  camera.reset(campos ? campos->getComponent<engine::Camera>() : nullptr);
  if (engine::Camera* cam = camera.get()) cameraHalfWidth = cam->orthographicSize() * cam->aspect() + viewMargin;
}

void OptimizeInit::update() {
  engine::GameObject* cam = campos.get();
  if (!cam) return;
  clampPosition = cam->transform().position().x - cameraHalfWidth;
  const float x = transform().position().x;
  if (debug)
    engine::Log::debug("position: " + tilemeasure::text(x + size) + " / " + tilemeasure::text(clampPosition));
  if (x + size < clampPosition) jump();
}

void OptimizeInit::jump() {
  // Undoes the halving from start: a centred tile 10 wide has size 5 and width 10, so without a
  // leader it jumps from 0 to 20, or 20.5 with the seam gap.
  const float width = middleAnchor ? size * 2.0f : size;
  const float gap = correctPosition ? seamGap : 0.0f;
  engine::Vec2 at = transform().position();
  if (engine::GameObject* leader = succeederObject.get())
    at.x = leader->transform().position().x + width + gap;
  else
    at.x += 2.0f * width + gap;  // a row of two tiles taking turns
  transform().setPosition(at);
  // One corrector at a time: a second would double the slide.
  if (correctPosition && !gameObject().getComponent<positioncorrector>()) gameObject().addComponent<positioncorrector>();
}
