#pragma once
// Settings for a whole subtree of widgets: an opacity multiplied into everything below (for
// fading panels in and out), whether its selectables react, and whether presses can land on it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/WidgetRaycaster.h"

namespace engine {

class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = clamp01(alpha); }
  /// When clear, no button, slider or scroll bar below reacts (they show their disabled tint).
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) {
    if (interactable_ != interactable) ++changes_;
    interactable_ = interactable;
  }
  /// When clear, presses pass through the whole subtree.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool blocks) {
    if (blocksRaycasts_ == blocks) return;
    blocksRaycasts_ = blocks;
    // What is hit below changed: the subtree is looked at again, and nothing else.
    if (attached()) transform().treeChanged();
  }

  /// Counts the changes of any group's interactable flag and of groups switched on or off: lets
  /// a selectable tell that whether it may react may have changed.
  static std::uint64_t changes() { return changes_; }

 protected:
  void liveChanged(bool) override {
    ++changes_;
    transform().treeChanged();
  }

 private:
  static inline std::uint64_t changes_ = 0;
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
