#pragma once
// What the autoplay player learns by watching over many looks, which one look cannot tell: how
// fast the health bar falls, the kind of top the runner last stood on, and whether a second
// jump is left. The game keeps its own ground flag, which can disagree with what a look shows
// (it looks at the ground only every third frame), so the player judges the second jump by the
// take-off its swipe up produced: a jump from the ground leaves one, the second jump spends it,
// and a swipe refused while neither the hurt flash nor the health forbade a jump shows that none
// was left.
#include <cstdint>
#include <vector>

#include "app/host/AutoplaySight.h"

namespace app::autoplay {

class Watch {
 public:
  /// Learns from a look taken at `frame` (60 a second) and fills in what the look lacks.
  void learn(Sight& sight, std::int64_t frame);
  /// A swipe up was made at `frame`, the runner as the last look saw it.
  void swipedUp(std::int64_t frame, const Runner& runner);
  /// A new runner: no second jump in hand, nothing pending.
  void newRunner();

  bool secondJumpLeft() const { return secondJumpLeft_; }
  float drainPerSecond() const { return drainPerSecond_; }

  /// The take-off of a swipe up shows within this many frames, or the swipe was refused.
  static constexpr std::int64_t kTakeOffSeenWithin = 10;

 private:
  void learnDrain(Runner& runner, std::int64_t frame);
  void learnTakeOff(const Runner& runner, std::int64_t frame);
  /// Marks the hazards that have had their say.
  void learnTouches(Sight& sight);

  bool secondJumpLeft_ = false;
  std::int64_t jumpSwipedAt_ = -1;
  /// Only a spent second jump refuses that swipe: no hurt flash, health to spare.
  bool refusalTells_ = false;
  float lastRise_ = 0.0f;
  std::int64_t lastLookAt_ = 0;
  bool lastOnBase_ = false;
  float shownHealth_ = -1.0f;
  std::int64_t shownHealthAt_ = 0;
  float drainPerSecond_ = 1.5f;
  float runSpeed_ = 0.0f;
  std::vector<engine::Ref<engine::Collider>> touched_;
};

}  // namespace app::autoplay
