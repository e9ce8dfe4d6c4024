#pragma once
// The rendering service. Each frame it
//   - simulates particle systems (animate phase, game time),
//   - updates which drawables the main camera sees and raises became visible / became
//     invisible on the behaviours of their objects (visibility phase; also headless, with no
//     target at all),
//   - draws, when it has a target: black bars, the 16:9 viewport in the camera's background
//     colour, the world through the main camera sorted by sorting layer and order, then the
//     overlays in their order (render phase).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

struct SDL_Window;

namespace engine {

class Camera;
class ParticleSystem;
class RenderTarget;
class TextCache;
struct ViewMapping;

/// A rectangle of whole target pixels, y down.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

/// What the last drawn frame cost.
struct FrameStats {
  int drawCalls = 0;
  std::size_t triangles = 0;
  int drawables = 0;  ///< world drawables drawn
};

class Renderer final : public System {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer() override;

  // Targets -------------------------------------------------------------------------------
  /// Draws into the window from now on (vsync when the driver offers it). False on failure.
  bool useWindow(SDL_Window* window, bool vsync = true);
  /// Draws into an offscreen surface of width x height (no display needed). False on failure.
  bool useOffscreen(int width, int height);
  /// Drops the target (and every texture made for it); the renderer then only runs visibility.
  void releaseTarget();
  bool hasTarget() const { return target_ != nullptr; }
  /// Whether presenting waits for the display's refresh.
  bool hasVsync() const;
  /// Size in pixels of the target's output (0 x 0 without a target).
  void outputSize(int& width, int& height) const;

  /// With auto draw off, only frames with a capture request are drawn (headless runs).
  void setAutoDraw(bool on) { autoDraw_ = on; }
  bool autoDraw() const { return autoDraw_; }
  /// Writes the next drawn frame to a PNG file (drawing it even with auto draw off).
  void requestCapture(std::string path);
  bool capturePending() const { return !capturePath_.empty(); }
  /// How the last capture went: true when written; the error otherwise.
  bool lastCaptureSucceeded() const { return lastCaptureOk_; }
  const std::string& lastCaptureError() const { return lastCaptureError_; }

  /// The largest 16:9 rectangle centred in width x height: the game viewport.
  static PixelRect letterbox(int width, int height);

  // Overlays -------------------------------------------------------------------------------
  /// Adds a screen-space drawing pass, called after the world in ascending order (ties in the
  /// order added). Returns an id for removeOverlay.
  int addOverlay(int order, std::function<void(Painter&)> draw);
  void removeOverlay(int id);
  /// Size in pixels a text takes (SDL2_ttf, DejaVu Sans); works without a window.
  static Vec2 measureText(std::string_view utf8, const TextStyle& style, float wrapWidth = 0.0f);

  // Cameras and drawables --------------------------------------------------------------------
  /// The camera on the active object named "Main Camera", else the first live camera, or null.
  Camera* mainCamera();
  void add(Drawable& drawable);
  /// Takes a drawable that is going off the list.
  void forget(Drawable& drawable);
  void add(Camera& camera);
  void add(ParticleSystem& particles);
  /// Collects the world's geometry as the main camera sees it into `list`, sorted (also
  /// without a target: textured text is then left out). False when there is no camera.
  bool collectWorld(DrawList& list, const PixelRect& viewport);

  /// Draws a frame now, whether or not it is due (benchmarks).
  void drawFrame();
  const FrameStats& lastFrame() const { return stats_; }

  // System ---------------------------------------------------------------------------------
  void animate(Engine& engine, float dt) override;
  void visibility(Engine& engine) override;
  void render(Engine& engine) override;

 private:
  friend class Drawable;

  struct Overlay {
    int id;
    int order;
    std::function<void(Painter&)> draw;
  };

  /// What the visibility walk reads of a listed drawable, side by side with the others so that
  /// a still or unseen drawable costs a look at its slot and its transform's stamp.
  struct Slot {
    Drawable* drawable = nullptr;  // null where the drawable has gone since the last compact
    const Transform* transform = nullptr;
    std::uint64_t boundsStamp = 0;  // the pose stamp the kept bounds were worked out for
    Rect bounds{};
    CarriedRect carried{};  // the drawable's carried rectangle, where `carries`
    bool live = false;     // the drawable's isActiveAndEnabled()
    bool visible = false;  // the drawable's isVisible()
    bool followsPose = false;
    bool boundsKnown = false;  // false also when the carried rectangle must be asked again
    bool carries = false;
    // Its object has a behaviour, which may listen to its visibility: the walk keeps `visible`
    // for it. Another is worked out when asked, as the last walk would have found it.
    bool heard = false;
    std::uint64_t listedAtPass = 0;  // passes_ when listed: the walks after it may see it
  };

  // Told by drawables.
  void drawableLiveChanged(std::size_t slot, bool live) { slots_[slot].live = live; }
  void drawableBoundsChanged(std::size_t slot) { slots_[slot].boundsKnown = false; }
  Rect boundsOf(std::size_t slot);
  bool isVisible(std::size_t slot);
  /// What the last walk would have found of a slot it passed over.
  bool seenByLastPass(Slot& slot);
  void noteListeners();
  /// The slot's bounds brought up to date (kept in the slot).
  const Rect& currentBounds(Slot& slot);
  /// Works the bounds of a slot whose pose or shape changed out again, for the pose `stamp`.
  [[gnu::noinline]] void rememberBounds(Slot& slot, std::uint64_t stamp);

  void collect(DrawList& list, const ViewMapping& mapping, TextCache* texts);
  void drawOverlays(const PixelRect& viewport);
  void compact();

  Engine& engine_;
  std::unique_ptr<RenderTarget> target_;
  std::unique_ptr<TextCache> texts_;
  std::vector<Slot> slots_;  // the drawables in the order they were listed
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<ParticleSystem>> particles_;
  Ref<Camera> mainCache_;
  std::vector<Overlay> overlays_;
  int nextOverlayId_ = 1;
  DrawList world_;
  FrameStats stats_;
  bool autoDraw_ = true;
  std::string capturePath_;
  bool lastCaptureOk_ = false;
  std::string lastCaptureError_;
  int compactCountdown_ = 0;
  std::uint64_t passes_ = 0;  // walks made with a camera
  bool inPass_ = false;
  Rect lastView_{};           // what the last of them saw
  std::uint64_t behavioursSeen_ = 0;  // BehaviourCallbacks::behavioursMade() when `heard` was last looked over
};

}  // namespace engine
