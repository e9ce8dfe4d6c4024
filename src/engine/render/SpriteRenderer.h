#pragma once
// Draws a vector shape at its object's world transform, tinted by a colour (the colour's alpha
// fades the whole shape), optionally mirrored, in its sorting layer and order.
#include <cstdint>
#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Shape.h"

namespace engine {

class SpriteRenderer final : public Drawable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Shape shape) { setShape(std::move(shape)); }
  explicit SpriteRenderer(std::shared_ptr<const Shape> shape) : shape_(std::move(shape)) {}

  const Shape* shape() const { return shape_.get(); }
  void setShape(Shape shape) { setShape(std::make_shared<const Shape>(std::move(shape))); }
  /// Shares one shape between many sprites (templates copied hundreds of times).
  void setShape(std::shared_ptr<const Shape> shape) {
    shape_ = std::move(shape);
    boundsOf_ = nullptr;
  }

  /// Multiplies every part's colour.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void setAlpha(float alpha) { color_.a = alpha; }

  /// Mirrors the shape about its object's local y axis (flipX) or x axis (flipY).
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void setFlipX(bool flip) { flipX_ = flip; }
  void setFlipY(bool flip) { flipY_ = flip; }

  Rect worldBounds() const override;
  void draw(DrawContext& context) const override;

 private:
  Affine localToWorld() const;

  std::shared_ptr<const Shape> shape_;
  mutable const Shape* boundsOf_ = nullptr;  // the shape localBounds_ was measured from
  mutable Rect localBounds_{};
  // The world bounds as last worked out, for the pose stamp and mirror flips they were made with.
  mutable Rect worldBounds_{};
  mutable std::uint64_t worldBoundsStamp_ = 0;
  mutable bool worldBoundsFlipX_ = false;
  mutable bool worldBoundsFlipY_ = false;
  Color color_{1, 1, 1, 1};
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
