/*
 * Turns a shape's parts into triangles on the draw list, taking each outline point through the
 * object's mirrored world matrix and then the view mapping to pixels. Bounds take another path:
 * learnShape caches the shape's local rectangle on first need, and setShape marks it stale.
 */
#include "engine/render/SpriteRenderer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/ViewMapping.h"

namespace engine {
namespace {

Color tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// Scratch buffers reused from sprite to sprite.
struct Scratch {
  std::vector<SDL_FPoint> points;
  std::vector<SDL_Color> colors;
};

// Gives one colour for a flat part, or one per outline point, in outline order, for a gradient. A
// gradient reads outline.front(), so draw drops short outlines first.
void partColors(const ShapePart& part, Color tintColor, std::vector<SDL_Color>& out) {
  out.clear();
  if (!part.topColor) {
    out.push_back(DrawList::toSdl(tint(part.color, tintColor)));
    return;
  }
  float lo = part.outline.front().y, hi = lo;
  for (Vec2 p : part.outline) {
    lo = std::min(lo, p.y);
    hi = std::max(hi, p.y);
  }
  // A part with no height would divide by zero; a span of 1 leaves it at the lower colour. With y
  // from 2 to 6, a point at 3 blends by 0.25.
  float span = hi - lo > 1e-6f ? hi - lo : 1.0f;
  for (Vec2 p : part.outline) {
    out.push_back(DrawList::toSdl(tint(Color::lerp(part.color, *part.topColor, (p.y - lo) / span), tintColor)));
  }
}

}  // namespace

Affine SpriteRenderer::localToWorld() const {
  Affine m = transform().worldMatrix();
  if (flipX_ || flipY_) m = m * Affine{flipX_ ? -1.0f : 1.0f, 0, 0, flipY_ ? -1.0f : 1.0f, 0, 0};
  return m;
}

void SpriteRenderer::learnShape() const {
  if (localBoundsKnown_) return;
  hasArea_ = shape_ && !shape_->empty();
  if (hasArea_) localBounds_ = shape_->bounds();
  localBoundsKnown_ = true;
}

bool SpriteRenderer::carriedRect(CarriedRect& out) const {
  learnShape();
  if (!hasArea_) return false;
  out = {localBounds_, flipX_, flipY_};
  return true;
}

Rect SpriteRenderer::measureBounds() const {
  learnShape();
  if (!hasArea_) {
    Vec2 p = transform().position();
    return {p.x, p.y, 0, 0};
  }
  return carriedBounds({localBounds_, flipX_, flipY_}, transform().worldMatrix());
}

void SpriteRenderer::draw(DrawContext& context) const {
  if (!shape_ || color_.a <= 0.0f) return;
  // Shared by all sprites, so its contents last only until the next part is built.
  static Scratch scratch;
  const Affine m = localToWorld();
  context.list.begin(sortingLayer(), orderInLayer(), this);
  for (const ShapePart& part : shape_->parts()) {
    if (part.outline.size() < 3 || part.color.a * color_.a <= 0.0f) continue;
    scratch.points.clear();
    for (Vec2 p : part.outline) scratch.points.push_back(context.mapping.toPixels(m.apply(p)));
    partColors(part, color_, scratch.colors);
    context.list.addTriangles(scratch.points, part.triangles, scratch.colors);
    if (part.feather) context.list.addFeather(scratch.points, scratch.colors);
  }
}

}  // namespace engine
