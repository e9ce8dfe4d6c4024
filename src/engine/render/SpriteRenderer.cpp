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

Rect SpriteRenderer::worldBounds() const {
  if (!shape_ || shape_->empty()) {
    Vec2 p = transform().position();
    return {p.x, p.y, 0, 0};
  }
  // A shared shape never changes, so its local bounds are measured once per shape, not per frame.
  const std::uint64_t stamp = transform().poseStamp();
  if (boundsOf_ != shape_.get()) {
    localBounds_ = shape_->bounds();
    boundsOf_ = shape_.get();
  } else if (stamp == worldBoundsStamp_ && flipX_ == worldBoundsFlipX_ && flipY_ == worldBoundsFlipY_) {
    return worldBounds_;
  }
  worldBounds_ = transformBounds(localBounds_, localToWorld());
  worldBoundsStamp_ = stamp;
  worldBoundsFlipX_ = flipX_;
  worldBoundsFlipY_ = flipY_;
  return worldBounds_;
}

void SpriteRenderer::draw(DrawContext& context) const {
  if (!shape_ || color_.a <= 0.0f) return;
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
