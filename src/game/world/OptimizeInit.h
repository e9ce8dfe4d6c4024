#pragma once
// A background tile that leapfrogs the camera, checked every frame against the real view: once
// its right end is 2 units behind the view's left edge it jumps to the front of its row, right
// behind the tile it follows or, without one, two widths ahead. With `correctPosition` it lands
// half a unit beyond and slides back against its neighbour, so no seam shows.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class OptimizeInit : public engine::Behaviour {
 public:
  /// The tile's extent right of its pivot: its width, or half of it with `middleAnchor`.
  float size = 0.0f;
  /// Not read.
  float point = 0.0f;
  /// Scene-set: keep the measuring collider.
  bool colliderPersists = false;
  /// Scene-set: after a jump, close the seam with a slide-back.
  bool correctPosition = false;
  /// Scene-set: the pivot is the tile's centre rather than its left edge.
  bool middleAnchor = false;
  /// Scene-set: log the culling test every frame.
  bool debug = false;
  /// The culling line of the current frame.
  float clampPosition = 0.0f;
  /// Scene-set, optional: the tile this one follows.
  engine::Ref<engine::GameObject> succeederObject;
  /// Half the view's width plus a margin of 2 units.
  float cameraHalfWidth = 0.0f;
  /// The camera object (only its x is read) and its camera.
  engine::Ref<engine::GameObject> campos;
  engine::Ref<engine::Camera> camera;

  /// The gap left before a slide-back.
  static constexpr float seamGap = 0.5f;
  static constexpr float viewMargin = 2.0f;

 protected:
  void start() override;
  void update() override;

 private:
  void jump();
};
