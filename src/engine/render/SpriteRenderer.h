#pragma once
// Draws a vector shape at its object's world transform, tinted by a colour (the colour's alpha
// fades the whole shape), optionally mirrored, in its sorting layer and order.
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
    localBoundsKnown_ = false;
    boundsChanged();
  }

  /// Multiplies every part's colour.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void setAlpha(float alpha) { color_.a = alpha; }

  /// Mirrors the shape about its object's local y axis (flipX) or x axis (flipY).
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void setFlipX(bool flip) {
    if (flip != flipX_) boundsChanged();
    flipX_ = flip;
  }
  void setFlipY(bool flip) {
    if (flip != flipY_) boundsChanged();
    flipY_ = flip;
  }

  void draw(DrawContext& context) const override;

 protected:
  Rect measureBounds() const override;
  bool boundsFollowPose() const override { return true; }
  bool carriedRect(CarriedRect& out) const override;

 private:
  Affine localToWorld() const;
  /// Looks up, once per shape, whether it has parts and its local bounds.
  void learnShape() const;

  // A shared shape never changes, so whether it has parts, and its local bounds, are looked up
  // once per shape, not per frame.
  mutable bool localBoundsKnown_ = false;
  mutable bool hasArea_ = false;
  bool flipX_ = false;
  bool flipY_ = false;
  mutable Rect localBounds_{};
  std::shared_ptr<const Shape> shape_;
  Color color_{1, 1, 1, 1};
};

}  // namespace engine
