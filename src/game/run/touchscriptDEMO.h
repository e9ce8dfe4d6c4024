#pragma once
// Swipes read from the drag events of a screen widget (a swipe area): up is a jump, down a
// slide. One drag gives at most one command.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

class touchscriptDEMO : public engine::Behaviour, public engine::DragHandler {
 public:
  /// Where the current drag began, screen pixels (y up).
  engine::Vec2 beg{};
  /// A drag is in progress and has not produced a command yet.
  bool run = false;
  /// The smallest vertical travel that counts: screen height / 20, in whole pixels.
  float yMin = 0.0f;

  void onBeginDrag(const engine::PointerEventData& event) override;
  void onDrag(const engine::PointerEventData& event) override;
  void onEndDrag(const engine::PointerEventData& event) override;

 protected:
  void start() override;
};
