/*
 * Draws a text block as one textured quad per line and measures it for bounds. Layout and
 * measuring use a fixed pixel size scaled by fontSize_, while the textures are rasterised for the
 * size the text covers on screen. Changing the text or weight clears measured_, and size()
 * measures again when next asked.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextCache.h"
#include "engine/render/ViewMapping.h"

namespace engine {
namespace {
// Text is measured for bounds at this size and scaled: sizes in pixels differ per window.
constexpr float kMeasurePixels = 64.0f;

float alignedLeft(TextAlign align, float blockWidth, float lineWidth) {
  switch (align) {
    case TextAlign::Left: return 0.0f;
    case TextAlign::Center: return (blockWidth - lineWidth) * 0.5f;
    case TextAlign::Right: return blockWidth - lineWidth;
  }
  return 0.0f;
}
}  // namespace

void TextMesh::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  measured_ = false;
}

// Zero, negative and NaN sizes all become 0, which draw skips. The cached measurement is for size
// 1, so it stays valid.
void TextMesh::setFontSize(float size) { fontSize_ = size > 0.0f ? size : 0.0f; }

void TextMesh::setBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  measured_ = false;
}

Vec2 TextMesh::size() const {
  if (!measured_) {
    TextStyle style;
    style.size = kMeasurePixels;
    style.bold = bold_;
    unitSize_ = Fonts::measure(text_, style, 0.0f) / kMeasurePixels;
    measured_ = true;
  }
  return unitSize_ * fontSize_;
}

Rect TextMesh::localBlock() const {
  Vec2 s = size();
  // The object's position falls on the block's left edge, middle or right edge. A centred block 4
  // wide and 2 high gives {-2, -1, 4, 2}.
  float x = align_ == TextAlign::Left ? 0.0f : align_ == TextAlign::Center ? -s.x * 0.5f : -s.x;
  return {x, -s.y * 0.5f, s.x, s.y};
}

Rect TextMesh::measureBounds() const { return transformBounds(localBlock(), transform().worldMatrix()); }

void TextMesh::draw(DrawContext& context) const {
  if (!context.texts || text_.empty() || fontSize_ <= 0.0f || color_.a <= 0.0f) return;
  const Affine world = transform().worldMatrix();
  // The root of the determinant is the average scale: factors 2 and 8 give 4. Mirroring makes the
  // determinant negative, hence fabs.
  const float pixels = fontSize_ * context.mapping.pixelsPerUnit * std::sqrt(std::fabs(world.determinant()));
  if (pixels < 2.0f) return;
  const int raster = Fonts::rasterSize(pixels);
  const Rect block = localBlock();
  const float lineHeight = Fonts::lineHeight(kMeasurePixels, bold_) / kMeasurePixels * fontSize_;
  const SDL_Color tint = DrawList::toSdl(color_);

  context.list.begin(sortingLayer(), orderInLayer(), this);
  float top = block.yMax();
  for (const std::string& text : Fonts::layout(text_, kMeasurePixels, bold_, 0.0f)) {
    const TextCache::Line* line = context.texts->line(text, raster, bold_);
    if (line) {
      // The texture's pixels in world units at the font size asked for.
      float unitsPerTexel = fontSize_ / static_cast<float>(raster);
      float w = static_cast<float>(line->width) * unitsPerTexel;
      float h = static_cast<float>(line->height) * unitsPerTexel;
      float left = block.x + alignedLeft(align_, block.width, w);
      // Centres the quad in its line's slot, y up: top 1, line height 0.5 and h 0.4 put the bottom
      // at 0.55.
      float bottom = top - lineHeight + (lineHeight - h) * 0.5f;
      SDL_FPoint corners[4] = {
          context.mapping.toPixels(world.apply({left, bottom + h})),
          context.mapping.toPixels(world.apply({left + w, bottom + h})),
          context.mapping.toPixels(world.apply({left + w, bottom})),
          context.mapping.toPixels(world.apply({left, bottom})),
      };
      context.list.addTexturedQuad(line->texture, corners, tint);
    }
    // Runs without a texture too, so an empty line still takes up its height.
    top -= lineHeight;
  }
}

}  // namespace engine
