/*
 * Copies an image's look into a value and writes it back to another image; polygons are written
 * only for a polygon shape that has some.
 */
#include "game/hud/UiSprite.h"

UiSprite UiSprite::of(const engine::Image& image) {
  UiSprite sprite;
  sprite.shape = image.shape();
  sprite.polygons = image.polygons();
  sprite.color = image.color();
  sprite.cornerRadius = image.cornerRadius();
  return sprite;
}

void UiSprite::applyTo(engine::Image& image) const {
  if (shape == engine::ImageShape::Polygon && !polygons.empty()) {
    image.setPolygon(polygons.front());
    for (std::size_t i = 1; i < polygons.size(); ++i) image.addPolygon(polygons[i]);
  }
  // Set after the polygons, so the sprite's own shape has the last word.
  image.setShape(shape);
  image.setCornerRadius(cornerRadius);
  image.setColor(color);
}
