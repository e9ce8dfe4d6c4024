#pragma once
// An orthographic camera. It looks at its object's world position; the view is
// 2 x orthographicSize units high and as wide as the screen's aspect allows (16:9 after
// letterboxing). The main camera is the one on the object named "Main Camera", else the first
// camera made.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera final : public Component {
 public:
  Camera() = default;

  /// The main camera of the open scene, or null.
  static Camera* main();

  /// Half the view's height in world units.
  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight > 1e-4f ? halfHeight : 1e-4f; }
  /// Width over height of the view: the screen's.
  float aspect() const;
  Color backgroundColor() const { return background_; }
  void setBackgroundColor(Color color) { background_ = color; }

  /// What the camera sees, in world units.
  Rect viewRect() const;
  /// World point to screen pixels of the game viewport (y up, origin bottom-left), and back.
  Vec2 worldToScreen(Vec2 world) const;
  Vec2 screenToWorld(Vec2 screen) const;
  /// World point to the view's unit square (0,0 bottom-left .. 1,1 top-right), and back.
  Vec2 worldToViewport(Vec2 world) const;
  Vec2 viewportToWorld(Vec2 viewport) const;

 protected:
  void awake() override;

 private:
  float orthographicSize_ = 5.0f;
  Color background_ = Color::hex(0x1b2838);
};

}  // namespace engine
