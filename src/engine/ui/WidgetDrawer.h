#pragma once
// Draws one canvas: depth first, each object's graphics (in component order) before its
// children, children in order, so later siblings cover earlier ones. Inactive objects and
// everything below them are skipped, canvas groups fade their subtree, rect masks clip it.
namespace engine {

class Canvas;
class GameObject;
class WidgetPainter;
struct Affine;

class WidgetDrawer {
 public:
  static void draw(Canvas& canvas, WidgetPainter& painter);

 private:
  static void drawTree(GameObject& object, const Affine& parentMatrix, float alpha, WidgetPainter& painter);
};

}  // namespace engine
