#pragma once
// Base of the widgets the player operates (Button, Slider, Scrollbar): the interactable flag and
// the tint they lay over their target graphic: normal, highlighted while the pointer is over
// them, pressed while held down on them, disabled while not interactable. Tints fade over a
// short real-time span, so they move while the game is paused.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {


struct ColorTint {
  Color normal{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlighted{0.92f, 0.92f, 0.92f, 1.0f};
  Color pressed{0.74f, 0.74f, 0.74f, 1.0f};
  Color disabled{0.7f, 0.7f, 0.7f, 0.5f};
  float fadeSeconds = 0.08f;
};

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) {
    interactable_ = interactable;
    tintSettled_ = false;
  }
  /// Interactable, and every canvas group above lets it be.
  bool isInteractable() const;

  /// The graphic that shows the tint; the graphic on the same object unless set.
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* graphic) {
    target_.reset(graphic);
    tintSettled_ = false;
  }
  const ColorTint& colors() const { return colors_; }
  void setColors(const ColorTint& colors) {
    colors_ = colors;
    tintSettled_ = false;
  }

  /// Held down by the pointer (it may have slid off since).
  bool isPressed() const { return pressed_; }

  void onPointerDown(const PointerEventData& event) override;
  void onPointerUp(const PointerEventData& event) override;

  /// Moves the target's tint toward the colour of the current state; the widget system calls
  /// this once a frame with the real frame time (0 snaps).
  void updateTint(float realSeconds);

  /// What a tint depends on beyond the selectable itself, its object and its target: the
  /// widget under the pointer, the parents above, the canvas groups, the graphics it may fall
  /// back on (counters that grow with every change).
  struct TintSource {
    std::uint64_t hover = 0;
    std::uint64_t parents = 0;
    std::uint64_t groups = 0;
    std::uint64_t graphics = 0;
    bool operator==(const TintSource&) const = default;
  };
  /// The tint reached its state's colour and nothing it depends on changed since `shared` was
  /// last recorded with settleTint: another update would write the same colour.
  /// The selectable's own object counts its components and the changes below it (its target
  /// graphic coming or going); an explicit target that is destroyed reads as gone.
  bool tintSettled(const TintSource& shared) const {
    return tintSettled_ && shared == tintShared_ && transform().treeVersion() == tintTreeVersion_ &&
           target_.get() == tintTarget_;
  }
  /// Records what the tint was just worked out from.
  void settleTint(const TintSource& shared);

 protected:
  Selectable() = default;
  void onEnable() override;
  void onDisable() override;

 private:
  Color stateColor() const;

  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> target_;
  ColorTint colors_;
  Color fadeFrom_{1, 1, 1, 1};
  Color fadeGoal_{1, 1, 1, 1};
  float fadeElapsed_ = 0.0f;
  bool tintSettled_ = false;
  TintSource tintShared_;
  unsigned tintTreeVersion_ = 0;
  const Graphic* tintTarget_ = nullptr;
};

}  // namespace engine
