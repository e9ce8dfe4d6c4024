#include "engine/render/Drawable.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void Drawable::setSortingLayer(std::string_view name) { sortingLayer_ = SortingLayers::value(name); }

void Drawable::awake() { engine().system<Renderer>().add(*this); }

Rect transformBounds(const Rect& local, const Affine& world) {
  Vec2 c[4] = {world.apply({local.x, local.y}), world.apply({local.xMax(), local.y}),
               world.apply({local.xMax(), local.yMax()}), world.apply({local.x, local.yMax()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
