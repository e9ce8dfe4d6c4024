/*
 * Turns drawing calls in screen units (y up) into triangles in target pixels (y down) and queues
 * them in one DrawList. Curved shapes are built as points in `outline_`, which `fill` maps through
 * `toTarget` into `scratch_` and queues with a soft rim; plain rectangles go in without one, and
 * text becomes one textured quad per line. The queue reaches SDL in `flush`, which runs on clip
 * changes and on destruction, so the SDL renderer and the text cache must outlive the painter. The
 * clip stack starts with the whole screen, and its top entry is the one in force.
 */
#include "engine/render/ScreenPainter.h"

#include <cmath>

#include "engine/render/Fonts.h"
#include "engine/render/TextCache.h"

namespace engine {
namespace {

// Arc points with edges of about 4 target pixels.
int arcSegments(float radiusPixels, float sweepDegrees) {
  float length = std::fabs(radiusPixels * sweepDegrees * kDegToRad);
  // At least one edge per 20 degrees, so tiny arcs stay round. A 10 pixel radius over 90 degrees
  // is 15.7 pixels long, which asks for 4 edges, but the minimum of 5 wins. Sweeps here reach at
  // most 360 degrees (minimum 18), which keeps the lower clamp bound under 160.
  int minimum = std::max(3, static_cast<int>(std::ceil(std::fabs(sweepDegrees) / 20.0f)));
  return std::clamp(static_cast<int>(std::ceil(length / 4.0f)), minimum, 160);
}

void arc(std::vector<Vec2>& out, Vec2 c, float r, float fromDeg, float sweepDeg, int segments) {
  // Both ends are included, so `segments` edges give `segments` + 1 points.
  for (int i = 0; i <= segments; ++i) {
    float a = (fromDeg + sweepDeg * static_cast<float>(i) / static_cast<float>(segments)) * kDegToRad;
    out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
}

Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that don't overlap give a size of zero, not a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

ScreenPainter::ScreenPainter(SDL_Renderer* renderer, TextCache& texts, SDL_FRect viewport, Vec2 screenSize)
    : renderer_(renderer), texts_(texts), viewport_(viewport),
      scale_(screenSize.y > 0.0f ? viewport.h / screenSize.y : 1.0f),
      scaleX_(screenSize.x > 0.0f ? viewport.w / screenSize.x : 1.0f) {
  // The bottom entry keeps `clips_.back()` valid for `pushClip` and `applyClip`.
  clips_.push_back({0.0f, 0.0f, screenSize.x, screenSize.y});
  applyClip();
}

ScreenPainter::~ScreenPainter() { flush(); }

SDL_FPoint ScreenPainter::toTarget(Vec2 p) const {
  // Flips y: with a viewport at y 0 that is 540 high and a screen 1080 high, `scale_` is 0.5, so
  // screen y 1080 lands on 0 and screen y 0 on 540.
  return {viewport_.x + p.x * scaleX_, viewport_.y + viewport_.h - p.y * scale_};
}

void ScreenPainter::flush() {
  if (list_.empty()) return;
  drawCalls_ += list_.submit(renderer_);
  list_.clear();
}

void ScreenPainter::fill(std::span<const Vec2> outline, Color color) {
  if (outline.size() < 3 || color.a <= 0.0f) return;
  // `scratch_` has to be a different buffer from `outline_`, which is often what `outline` points
  // into.
  scratch_.clear();
  for (Vec2 p : outline) scratch_.push_back(toTarget(p));
  SDL_Color c = DrawList::toSdl(color);
  list_.begin(0, 0, nullptr);
  list_.addConvex(scratch_, c);
  list_.addFeather(scratch_, std::span<const SDL_Color>(&c, 1));
}

void ScreenPainter::fillPolygon(std::span<const Vec2> convexPoints, Color color) { fill(convexPoints, color); }

void ScreenPainter::fillRect(const Rect& r, Color color) {
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  // Rectangles are the bulk of panels: their edges sit on pixel lines, so no rim is needed.
  const Vec2 pts[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
  scratch_.clear();
  for (Vec2 p : pts) scratch_.push_back(toTarget(p));
  list_.begin(0, 0, nullptr);
  list_.addConvex(scratch_, DrawList::toSdl(color));
}

void ScreenPainter::fillRoundedRect(const Rect& r, float radius, Color color) {
  float rad = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  // A corner under half a target pixel would not show, so the cheaper rectangle is drawn.
  if (rad * scale_ < 0.5f) {
    fillRect(r, color);
    return;
  }
  int seg = arcSegments(rad * scale_, 90.0f);
  outline_.clear();
  // Counter-clockwise from the bottom right; the straight sides come from joining one arc's end to
  // the next one's start. For a 100 x 40 rectangle at the origin with radius 10, this arc runs
  // from (90, 0) to (100, 10) and the next starts at (100, 30).
  arc(outline_, {r.xMax() - rad, r.y + rad}, rad, -90.0f, 90.0f, seg);
  arc(outline_, {r.xMax() - rad, r.yMax() - rad}, rad, 0.0f, 90.0f, seg);
  arc(outline_, {r.x + rad, r.yMax() - rad}, rad, 90.0f, 90.0f, seg);
  arc(outline_, {r.x + rad, r.y + rad}, rad, 180.0f, 90.0f, seg);
  fill(outline_, color);
}

void ScreenPainter::fillCircle(Vec2 center, float radius, Color color) {
  if (radius <= 0.0f) return;
  int seg = arcSegments(radius * scale_, 360.0f);
  outline_.clear();
  arc(outline_, center, radius, 0.0f, 360.0f, seg);
  outline_.pop_back();  // the last point repeats the first
  fill(outline_, color);
}

void ScreenPainter::fillSector(Vec2 center, float radius, float startDegrees, float sweepDegrees, Color color) {
  if (radius <= 0.0f || sweepDegrees == 0.0f) return;
  if (std::fabs(sweepDegrees) >= 360.0f) {
    fillCircle(center, radius, color);
    return;
  }
  // A fan from the centre covers any sweep, also past half a turn.
  outline_.clear();
  outline_.push_back(center);
  // A negative sweep steps clockwise; the segment count uses its magnitude.
  arc(outline_, center, radius, startDegrees, sweepDegrees, arcSegments(radius * scale_, sweepDegrees));
  fill(outline_, color);
}

Vec2 ScreenPainter::measureText(std::string_view utf8, const TextStyle& style, float wrapWidth) {
  return Fonts::measure(utf8, style, wrapWidth);
}

void ScreenPainter::drawText(std::string_view utf8, const Rect& box, const TextStyle& style) {
  if (utf8.empty() || style.size <= 0.0f || style.color.a <= 0.0f) return;
  const auto lines = Fonts::layout(utf8, style.size, style.bold, style.wrap ? box.width : 0.0f);
  const float lineHeight = Fonts::lineHeight(style.size, style.bold);
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  float top = box.yMax();  // y up: the block's top edge
  // Centres the block: a box at y 0 of height 100 with a 40 high block gives top 70, so the text
  // spans 70 down to 30. A block taller than the box sticks out equally at both ends.
  if (style.valign == TextVAlign::Middle) top = box.y + (box.height + blockHeight) * 0.5f;
  if (style.valign == TextVAlign::Bottom) top = box.y + blockHeight;

  const int raster = Fonts::rasterSize(style.size * scale_);
  const float screenPerTexel = style.size / static_cast<float>(raster);
  const SDL_Color tint = DrawList::toSdl(style.color);
  for (const std::string& text : lines) {
    if (const TextCache::Line* line = texts_.line(text, raster, style.bold)) {
      float w = static_cast<float>(line->width) * screenPerTexel;
      float h = static_cast<float>(line->height) * screenPerTexel;
      float left = box.x;
      if (style.align == TextAlign::Center) left = box.x + (box.width - w) * 0.5f;
      if (style.align == TextAlign::Right) left = box.xMax() - w;
      float bottom = top - lineHeight + (lineHeight - h) * 0.5f;
      // Whole target pixels keep small text crisp.
      SDL_FPoint tl = toTarget({left, bottom + h});
      tl = {std::round(tl.x), std::round(tl.y)};
      float tw = static_cast<float>(line->width) * screenPerTexel * scaleX_;
      float th = static_cast<float>(line->height) * screenPerTexel * scale_;
      SDL_FPoint corners[4] = {tl, {tl.x + tw, tl.y}, {tl.x + tw, tl.y + th}, {tl.x, tl.y + th}};
      list_.begin(0, 0, nullptr);
      list_.addTexturedQuad(line->texture, corners, tint);
    }
    // Runs also when the cache gave no line, so the lines below keep their places.
    top -= lineHeight;
  }
}

void ScreenPainter::pushClip(const Rect& rect) {
  // What is queued belongs to the old clip and must be submitted before SDL's clip changes.
  flush();
  // Intersecting with the current top means a nested clip can only narrow the area.
  clips_.push_back(intersect(clips_.back(), rect));
  applyClip();
}

void ScreenPainter::popClip() {
  if (clips_.size() <= 1) return;  // the viewport itself is never popped
  flush();
  clips_.pop_back();
  applyClip();
}

void ScreenPainter::applyClip() {
  const Rect& c = clips_.back();
  SDL_FPoint tl = toTarget({c.x, c.yMax()});
  SDL_FPoint br = toTarget({c.xMax(), c.y});
  SDL_Rect r{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)), 0, 0};
  // Rounds outwards so partly covered pixels stay in: edges at 10.3 and 20.2 give x 10 and width
  // 11.
  r.w = std::max(0, static_cast<int>(std::ceil(br.x)) - r.x);
  r.h = std::max(0, static_cast<int>(std::ceil(br.y)) - r.y);
  if (r.w == 0 || r.h == 0) r = {-1, -1, 1, 1};  // an empty clip shows nothing
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine
