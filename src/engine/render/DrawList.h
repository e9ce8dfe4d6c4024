#pragma once
// One frame's geometry in target pixels, gathered item by item and submitted to SDL in as few
// SDL_RenderGeometry calls as the order allows: after sorting by (sorting layer, order in
// layer, submission), neighbouring items that share a texture (or have none) form one batch.
#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DrawList {
 public:
  /// One drawable's (or one overlay call's) share of the geometry.
  struct Item {
    int layer = 0;
    int order = 0;
    std::uint32_t sequence = 0;
    const void* source = nullptr;  ///< who asked for it (inspection only)
    SDL_Texture* texture = nullptr;
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;  ///< indices are relative to firstVertex
  };
  /// A run of sorted items submitted with one call.
  struct Batch {
    SDL_Texture* texture = nullptr;
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
    std::uint32_t itemCount = 0;
  };

  void clear();
  /// Starts a new item; geometry added next belongs to it.
  void begin(int layer, int order, const void* source);

  /// Filled triangles: `points` with `indices` into them, one colour per point or one for all.
  void addTriangles(std::span<const SDL_FPoint> points, std::span<const std::uint16_t> indices,
                    std::span<const SDL_Color> colors);
  /// A convex fan from points[0].
  void addConvex(std::span<const SDL_FPoint> points, SDL_Color color);
  /// A feathered rim along a closed outline (either winding), from half `width` inside it to
  /// `width` outside, fading from the colour to transparent: it smooths the fill's edge.
  void addFeather(std::span<const SDL_FPoint> outline, std::span<const SDL_Color> colors, float width = 1.0f);
  /// A textured quad; corners in the order of the texture's top-left, top-right, bottom-right,
  /// bottom-left.
  void addTexturedQuad(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color color);

  /// Stable sort by layer, then order, then submission.
  void sort();
  /// Builds the batches of the items in their current order.
  void buildBatches();
  /// Submits the batches (building them first if needed) and returns the number of calls.
  int submit(SDL_Renderer* renderer);

  const std::vector<Item>& items() const { return items_; }
  const std::vector<Batch>& batches() const { return batches_; }
  std::size_t vertexCount() const { return vertices_.size(); }
  std::size_t triangleCount() const { return indices_.size() / 3; }
  bool empty() const { return items_.empty(); }

  static SDL_Color toSdl(Color c);

 private:
  Item& current(SDL_Texture* texture);
  std::uint32_t appendVertex(Item& item, SDL_FPoint p, SDL_Color c, SDL_FPoint uv = {0, 0});

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Item> items_;
  std::vector<Batch> batches_;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  std::uint32_t nextSequence_ = 0;
  bool open_ = false;
  bool batched_ = false;
  Item pending_;
};

}  // namespace engine
