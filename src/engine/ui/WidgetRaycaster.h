#pragma once
// Finds the widget a screen point lands on: front to back (the reverse of drawing order), the
// first active, enabled graphic marked as a raycast target whose rect holds the point. Canvas
// groups that do not block raycasts let presses through their whole subtree; a rect mask lets
// no press reach the widgets below it outside its rect.
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
struct Affine;

class WidgetRaycaster {
 public:
  static Graphic* raycast(const Canvas& canvas, Vec2 screenPoint);

 private:
  static Graphic* hitTree(const GameObject& object, const Affine& parentMatrix, Vec2 screenPoint);
};

}  // namespace engine
