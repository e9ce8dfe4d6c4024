#pragma once
// Softens the health overlay into a vignette: the overlay's own image is the thin outer rim,
// and each shade below it, a wider and fainter band, follows the rim's opacity with its share.
// The group fades in as the rim passes a threshold, so the warning only shows once health is low.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace content {

class OverlayShades final : public engine::Behaviour {
 public:
  struct Shade {
    engine::Ref<engine::Image> image;
    float share = 1.0f;
  };
  engine::Ref<engine::Image> rim;
  std::vector<Shade> shades;
  /// The group over the whole vignette.
  engine::Ref<engine::CanvasGroup> group;
  float maxOpacity = 0.85f;
  /// The rim's opacity (1 - health / 100) below which nothing shows: the warning starts below
  /// health 38 and grows to its full strength at 0.
  static constexpr float kUnseenBelow = 0.62f;

 protected:
  void update() override;
};

}  // namespace content
