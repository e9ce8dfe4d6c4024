#pragma once
// The screen-widget service. In the input phase of every frame it lays out every canvas, reads
// the first pointer (claimed or not) from the input service, hit-tests it against the widgets
// and delivers pointer events (see PointerRouter); a press taken by a widget is claimed from
// game code (Input::consumePress). It then updates the hover and press tints of buttons,
// sliders and scroll bars. When a renderer exists it draws every canvas as a screen overlay,
// after the world. Everything except drawing works without a window.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Graphic;
class Input;
class Painter;
class Renderer;
class Selectable;

class UiSystem final : public System {
 public:
  /// Drawing order of the widget overlay among the renderer's overlays.
  static constexpr int kOverlayOrder = 100;

  explicit UiSystem(Engine& engine);
  ~UiSystem() override;

  /// The topmost raycast-target graphic under a screen point, over every canvas, or null.
  Graphic* raycast(Vec2 screenPoint) const;
  /// Whether the pointer (a finger held down, or the desktop mouse) is over this object or a
  /// widget below it.
  bool isPointerOver(const GameObject& object) const;
  /// Brings every canvas's layout up to date now (also done at the start of each frame and before
  /// drawing); a canvas with nothing changed since its last layout is left as it is.
  void layout();
  /// Draws every canvas, lowest sort order first.
  void draw(Painter& painter);

  PointerRouter& router() { return router_; }

  // Called by canvases and selectables as they are switched on and off.
  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);
  /// A switched-on canvas's sort order changed.
  void canvasOrderChanged();
  void addSelectable(Selectable& selectable);
  void removeSelectable(Selectable& selectable);

  void frameBegin(Engine& engine) override;
  void sceneUnloading(Engine& engine, Scene& scene) override;

 private:
  /// A switched-on canvas and the number of its switching on; by sort order, then by that.
  struct ListedCanvas {
    Ref<Canvas> canvas;
    std::uint64_t listedAs = 0;
  };
  /// The canvases to draw and hit, lowest sort order first.
  template <class F>
  void forEachCanvas(F&& visit) const;
  void sortCanvases();
  void attachOverlay();
  void routeFirstPointer();
  void updateHover();
  void noteHover();
  void updateTints();

  Engine& engine_;
  Input& input_;
  PointerRouter router_;
  std::vector<ListedCanvas> canvases_;
  std::uint64_t canvasesListed_ = 0;
  std::vector<Ref<Selectable>> selectables_;
  Ref<GameObject> hover_;
  /// Counts the changes of the hovered object (one destroyed counts too).
  std::uint64_t hoverChanges_ = 0;
  const GameObject* lastHover_ = nullptr;
  Ref<GameObject> lastHoverRef_;
  Vec2 mouseAtLastLift_{};
  Renderer* renderer_ = nullptr;
  int overlayId_ = 0;
};

}  // namespace engine
