/*
 * Each update first places the row at its starting x plus the camera's x times follow_, then tests
 * the tiles against the view, so the hop decisions use this frame's positions.
 */
#include "content/ScrollingStrip.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace content {

void ScrollingStrip::start() { originX_ = transform().position().x; }

void ScrollingStrip::update() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const float cameraX = camera->transform().position().x;
  engine::Vec2 at = transform().position();
  transform().setPosition({originX_ + cameraX * follow_, at.y});

  const float viewLeft = camera->viewRect().x;
  // The hop equals the whole row, so four tiles of width 10 jump 40 and land flush.
  const float rowWidth = tileWidth_ * static_cast<float>(gameObject().childCount());
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    engine::Transform& tile = gameObject().child(i).transform();
    // A tile wholly behind the view moves to the front of the row.
    if (tile.position().x + tileWidth_ * 0.5f < viewLeft - 1.0f)
      tile.setLocalPosition(tile.localPosition() + engine::Vec2{rowWidth, 0.0f});
  }
}

}  // namespace content
