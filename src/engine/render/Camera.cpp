/*
 * Maps points between world, viewport and screen space for an orthographic view centred on its
 * object. The view rectangle is worked out afresh on each call from the transform, the size and
 * the screen's aspect, so a moved camera or resized screen needs no notification. Pixel
 * conversions pass through the unit square.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Camera::main() {
  if (!Engine::exists()) return nullptr;
  return Engine::current().system<Renderer>().mainCamera();
}

void Camera::awake() { engine().system<Renderer>().add(*this); }

float Camera::aspect() const { return Screen::aspect(); }

// At half height 5 and aspect 2, centred on (0,0), this gives x -10, y -5, width 20, height 10.
Rect Camera::viewRect() const {
  Vec2 c = transform().position();
  float h = orthographicSize_ * 2.0f;
  float w = h * aspect();
  return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

Vec2 Camera::worldToViewport(Vec2 world) const {
  Rect v = viewRect();
  return {(world.x - v.x) / v.width, (world.y - v.y) / v.height};
}

Vec2 Camera::viewportToWorld(Vec2 viewport) const {
  Rect v = viewRect();
  return {v.x + viewport.x * v.width, v.y + viewport.y * v.height};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  Vec2 v = worldToViewport(world);
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height())};
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
  return viewportToWorld({screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height())});
}

}  // namespace engine
