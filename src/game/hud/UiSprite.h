#pragma once
// The look an image widget shows, handed around as a value: its shape, its convex polygons (in
// rect coordinates, 0..1) and its colour. The HUD's icons are sprites of this kind: a boost
// slot's icon takes one, the boost badge another, and a slot moved left takes its neighbour's.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

struct UiSprite {
  engine::ImageShape shape = engine::ImageShape::Rectangle;
  std::vector<std::vector<engine::Vec2>> polygons;
  engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
  float cornerRadius = 0.0f;

  /// What `image` shows now.
  static UiSprite of(const engine::Image& image);
  /// Makes `image` show this sprite; its fill method and amount are left as they are.
  void applyTo(engine::Image& image) const;

  bool operator==(const UiSprite&) const = default;
};
