#pragma once
// The root of a scene's screen widgets. The canvas covers the game viewport and measures it in
// reference pixels: the viewport's height is always the reference height (1080), its width
// follows the aspect (1920 on a 16:9 screen), so one reference pixel is Screen::height() / 1080
// screen pixels. Widgets are the objects below the canvas, each with a RectTransform.
//
// The canvas places its own object at the centre of the screen with the reference-to-screen
// scale, so widget transforms map straight to screen pixels: a widget's world position is its
// pivot on the screen. A canvas belongs on a root object (its parent's transform is not undone).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/WidgetRaycaster.h"

namespace engine {

class GameObject;
class Graphic;

class Canvas final : public Component {
 public:
  Canvas() = default;
  explicit Canvas(Vec2 referenceResolution) : reference_(referenceResolution) {}

  Vec2 referenceResolution() const { return reference_; }
  void setReferenceResolution(Vec2 reference);
  /// Canvases with a higher order draw later (on top) and are hit first.
  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order);

  /// Screen pixels per reference pixel.
  float scale() const;
  /// The canvas rect in its own space (origin at the screen centre), reference pixels.
  Rect rect() const;
  /// Places the canvas on the screen and lays out every widget below it.
  void layout();
  /// The same, when anything it depends on changed since the last layout: the screen size, the
  /// reference resolution, or a transform, object or component below the canvas. (A widget's
  /// own setters lay its subtree out at once.)
  void layoutIfChanged();
  /// The topmost raycast target below the canvas at a screen point, or null.
  Graphic* raycast(Vec2 screenPoint) const { return raycaster_.raycast(*this, screenPoint); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  /// What the last layout saw.
  struct LaidOut {
    int screenWidth = -1;
    int screenHeight = -1;
    Vec2 reference{};
    unsigned treeVersion = 0;
  };

  /// A widget right below the canvas as the last layout left it.
  struct LaidOutChild {
    const GameObject* object;  ///< compared with, never read through
    unsigned treeVersion;
  };

  Vec2 reference_{1920.0f, 1080.0f};
  int sortOrder_ = 0;
  LaidOut laidOut_;
  Rect childrenRect_{};
  std::vector<LaidOutChild> laidOutChildren_;
  mutable WidgetRaycaster raycaster_;
};

}  // namespace engine
