/*
 * Gathers triangles item by item into shared vertex and index arrays, sorts the items and hands
 * them to SDL in batches. A begin call notes layer and order; the first geometry after it creates
 * the item, and a change of texture starts another. Sorting moves the items alone: geometry stays
 * where it was appended until batching copies it out in drawing order. A frame runs clear, begin
 * and the add calls, sort, then submit, which rebuilds the batches if they are stale.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamps first so the cast cannot wrap, then rounds: 0.5 gives 127.5, stored as 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

struct V2 {
  float x, y;
};
V2 sub(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }

// Longest miter of the feather at sharp corners, in rim widths.
constexpr float kMiterLimit = 2.5f;

}  // namespace

SDL_Color DrawList::toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// The vectors keep their capacity, so a later frame of similar size need not allocate again.
void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  items_.clear();
  batches_.clear();
  batchVertices_.clear();
  batchIndices_.clear();
  nextSequence_ = 0;
  open_ = false;
  batched_ = false;
}

void DrawList::begin(int layer, int order, const void* source) {
  pending_ = Item{};
  pending_.layer = layer;
  pending_.order = order;
  pending_.source = source;
  open_ = false;  // the item is created with its first geometry
}

// Returns the item that new geometry joins. An item has one texture, so a second texture under the
// same begin makes a new item with the same layer and order but a later sequence, which keeps the
// two in submission order. The reference lasts until the next item is pushed.
DrawList::Item& DrawList::current(SDL_Texture* texture) {
  batched_ = false;
  if (open_ && !items_.empty() && items_.back().texture == texture) return items_.back();
  Item item = pending_;
  item.sequence = nextSequence_++;
  item.texture = texture;
  item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
  item.firstIndex = static_cast<std::uint32_t>(indices_.size());
  items_.push_back(item);
  open_ = true;
  return items_.back();
}

// Returns the vertex's index within its item, not in the whole array. The item must be the last
// one, since its vertices have to stay contiguous.
std::uint32_t DrawList::appendVertex(Item& item, SDL_FPoint p, SDL_Color c, SDL_FPoint uv) {
  vertices_.push_back({p, c, uv});
  return item.vertexCount++;
}

void DrawList::addTriangles(std::span<const SDL_FPoint> points, std::span<const std::uint16_t> indices,
                            std::span<const SDL_Color> colors) {
  if (points.empty() || indices.size() < 3 || colors.empty()) return;
  Item& item = current(nullptr);
  std::uint32_t base = item.vertexCount;
  // A colour list shorter than the points repeats its last entry, which is how one colour serves
  // for all.
  for (std::size_t i = 0; i < points.size(); ++i) appendVertex(item, points[i], colors[std::min(i, colors.size() - 1)]);
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    // A triangle naming a missing point is dropped whole, so a bad index never reaches another
    // item's vertices.
    if (indices[t] >= points.size() || indices[t + 1] >= points.size() || indices[t + 2] >= points.size()) continue;
    for (std::size_t k = 0; k < 3; ++k) indices_.push_back(static_cast<int>(base + indices[t + k]));
    item.indexCount += 3;
  }
}

void DrawList::addConvex(std::span<const SDL_FPoint> points, SDL_Color color) {
  if (points.size() < 3) return;
  Item& item = current(nullptr);
  std::uint32_t base = item.vertexCount;
  for (SDL_FPoint p : points) appendVertex(item, p, color);
  // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
  for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
    indices_.push_back(static_cast<int>(base));
    indices_.push_back(static_cast<int>(base + i));
    indices_.push_back(static_cast<int>(base + i + 1));
    item.indexCount += 3;
  }
}

void DrawList::addFeather(std::span<const SDL_FPoint> outline, std::span<const SDL_Color> colors, float width) {
  const std::size_t n = outline.size();
  if (n < 3 || colors.empty() || width <= 0.0f) return;
  // Twice the signed area; its sign tells the winding and so which side of an edge is outward. An
  // outline with almost no area has no outside and gets no rim.
  float area2 = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    SDL_FPoint a = outline[i], b = outline[(i + 1) % n];
    area2 += a.x * b.y - b.x * a.y;
  }
  if (std::fabs(area2) < 1e-6f) return;
  const float side = area2 > 0.0f ? 1.0f : -1.0f;

  // Outward unit normal of each edge i -> i+1; a zero-length edge borrows its predecessor's.
  std::vector<V2> normals(n, V2{0, 0});
  V2 last{0, 0};
  for (std::size_t i = 0; i < n; ++i) {
    V2 e = sub(outline[(i + 1) % n], outline[i]);
    float len = std::sqrt(e.x * e.x + e.y * e.y);
    if (len > 1e-6f) last = {side * e.y / len, -side * e.x / len};
    normals[i] = last;
  }
  // Zero-length edges at the start had no predecessor to borrow from yet; going round the outline,
  // theirs is the last real edge.
  for (std::size_t i = 0; i < n && (normals[i].x == 0 && normals[i].y == 0); ++i) normals[i] = last;

  Item& item = current(nullptr);
  const std::uint32_t base = item.vertexCount;
  for (std::size_t i = 0; i < n; ++i) {
    V2 n0 = normals[(i + n - 1) % n], n1 = normals[i];
    V2 m{n0.x + n1.x, n0.y + n1.y};
    float d = 1.0f + n0.x * n1.x + n0.y * n1.y;  // 2 cos^2 of half the turn
    // Scaling the summed normals by 1/d keeps the rim's width constant along both edges. At a
    // square corner the normals (0,-1) and (1,0) give m = (1,-1) and d = 1, so the offset is 1.41
    // widths long. Near a full reversal d approaches 0, and the limit stands in for the division.
    float scale = d > 1e-4f ? 1.0f / d : kMiterLimit;
    float ml = std::sqrt(m.x * m.x + m.y * m.y) * scale;
    if (ml > kMiterLimit) scale *= kMiterLimit / ml;
    SDL_Color inner = colors[std::min(i, colors.size() - 1)];
    SDL_Color outer = inner;
    outer.a = 0;
    // The rim starts half its width inside the fill, so the two overlap whatever rule the
    // rasteriser uses for shared edges (SDL's software one leaves gaps on exact edges).
    const float inset = 0.5f * width * scale, outset = width * scale;
    appendVertex(item, {outline[i].x - m.x * inset, outline[i].y - m.y * inset}, inner);
    appendVertex(item, {outline[i].x + m.x * outset, outline[i].y + m.y * outset}, outer);
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    std::uint32_t j = static_cast<std::uint32_t>((i + 1) % n);
    // Vertices alternate inner, outer, so corner i owns 2i and 2i + 1. The last edge wraps: with
    // four corners, i = 3 joins 6 and 7 to 0 and 1.
    int a = static_cast<int>(base + 2 * i), ao = a + 1;
    int b = static_cast<int>(base + 2 * j), bo = b + 1;
    indices_.insert(indices_.end(), {a, b, bo, a, bo, ao});
    item.indexCount += 6;
  }
}

void DrawList::addTexturedQuad(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color color) {
  if (!texture) return;
  Item& item = current(texture);
  std::uint32_t base = item.vertexCount;
  static constexpr SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) appendVertex(item, corners[i], color, kUv[i]);
  for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<int>(base) + k);
  item.indexCount += 6;
}

void DrawList::sort() {
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  // The last item may no longer be the one being filled; closing it makes later geometry start a
  // new item instead of extending the wrong one.
  open_ = false;
  batched_ = false;
}

void DrawList::buildBatches() {
  batches_.clear();
  batchVertices_.clear();
  batchIndices_.clear();
  batchVertices_.reserve(vertices_.size());
  batchIndices_.reserve(indices_.size());
  for (const Item& item : items_) {
    // Skipped before the texture test, so an item without triangles does not split a batch.
    if (item.indexCount == 0) continue;
    if (batches_.empty() || batches_.back().texture != item.texture) {
      Batch b;
      b.texture = item.texture;
      b.firstVertex = static_cast<std::uint32_t>(batchVertices_.size());
      b.firstIndex = static_cast<std::uint32_t>(batchIndices_.size());
      batches_.push_back(b);
    }
    Batch& b = batches_.back();
    // Indices count from the batch's first vertex: after an item of 4 vertices, the next item's
    // index 0 becomes 4.
    const int rebase = static_cast<int>(b.vertexCount);
    batchVertices_.insert(batchVertices_.end(), vertices_.begin() + item.firstVertex,
                          vertices_.begin() + item.firstVertex + item.vertexCount);
    for (std::uint32_t i = 0; i < item.indexCount; ++i) {
      batchIndices_.push_back(indices_[item.firstIndex + i] + rebase);
    }
    b.vertexCount += item.vertexCount;
    b.indexCount += item.indexCount;
    ++b.itemCount;
  }
  batched_ = true;
}

int DrawList::submit(SDL_Renderer* renderer) {
  if (!batched_) buildBatches();
  int calls = 0;
  for (const Batch& b : batches_) {
    SDL_RenderGeometry(renderer, b.texture, batchVertices_.data() + b.firstVertex, static_cast<int>(b.vertexCount),
                       batchIndices_.data() + b.firstIndex, static_cast<int>(b.indexCount));
    ++calls;
  }
  return calls;
}

}  // namespace engine
