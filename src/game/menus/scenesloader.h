#pragma once
// Takes the player from the menu into a level scene: saves the record, covers the menu with an
// overlay that fades in while the music fades out, shows a random loading tip, and loads the
// level scene in the background while the progress bar fills. The loaded scene takes over as
// soon as the engine holds it back finished (progress 0.9). Sits on the menu controller's
// object; audio source 1 there is the menu music.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class SceneLoad;
class Text;
}  // namespace engine

class scenesloader : public engine::Behaviour {
 public:
  // Scene data, in declared order.
  engine::Ref<engine::Image> fadeOverlay;
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::Image> loadlogo;

  /// The progress from which the engine is holding a finished scene back.
  static constexpr float heldBack = 0.89f;
  /// Overlay alpha added per frame (not per second) while loading.
  static constexpr float fadeStep = 0.03f;

  /// Loads the scene of index `levelNo` (a level button passes its level + 1).
  void loadlevel(int levelNo);
  /// Loads the level played last: index data.level + 1 (the play button).
  void loadPresentlevel();

  bool loading() const { return load; }
  float overlayAlpha() const { return alpha; }

 protected:
  void start() override;
  void update() override;

 private:
  engine::Routine loading(int levelNo);
  void setOverlayAlpha(float a);
  void setBar(float progress);

  float alpha = 0.0f;
  bool load = false;
  std::shared_ptr<engine::SceneLoad> op;
};
