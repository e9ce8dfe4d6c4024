#pragma once
// The autoplay player's judgement: it tries out when to swipe up (a jump, and a second jump in
// the air) and when to swipe down in the air (a dive) over the next second and a half, follows
// the runner along each try with the jump it knows (and with the jumps it would surely make
// after the try's last swipe), and picks the try that keeps it alive, misses the hazards and
// takes the most energy, with its timing a little off either way. Only the first swipe of the
// best try is made now; the next look decides again.
#include <vector>

#include "app/host/AutoplaySight.h"

namespace app::autoplay {

enum class Swipe { None, Up, Down };

/// The runner's movement as the player has learned it (world units and seconds).
struct Moves {
  float gravity = 9.81f * 4.3f;
  float jumpSpeed = 14.6f;
  float secondJumpSpeed = 11.0f;
  float diveSpeed = 12.0f;
  float radius = 0.32f;
  /// From the decision to the jump's physics step: the swipe's frames and the next step.
  float latency = 0.06f;
  /// The second jump needs more health than this.
  float secondJumpHealth = 60.0f;
};

/// A try: swipe times from now, seconds.
struct Plan {
  std::vector<float> ups;
  float dive = -1.0f;  ///< when to dive, or < 0 for no dive
};

struct Outcome {
  bool dies = false;
  int hazardsHit = 0;
  float energy = 0.0f;
  int boosts = 0;
  float score = 0.0f;
};

class Planner {
 public:
  explicit Planner(Moves moves = {}) : moves_(moves) {}

  /// The swipe to make now, if any.
  Swipe decide(const Sight& sight, bool secondJumpLeft);
  /// Follows the runner along one try.
  Outcome follow(const Sight& sight, const Plan& plan, bool secondJumpLeft) const;
  const Moves& moves() const { return moves_; }

  /// Seconds looked ahead.
  static constexpr float kHorizon = 1.6f;
  /// A swipe now must beat every try that waits by this much.
  static constexpr float kDecisionMargin = 0.5f;

 private:
  std::vector<Plan> tries(bool airborne) const;
  /// The try's score with its swipes landing as planned, held against the worse of it landing a
  /// little early or a little late.
  float robustScore(const Sight& sight, const Plan& plan, bool secondJumpLeft) const;
  Moves moves_;
};

}  // namespace app::autoplay
