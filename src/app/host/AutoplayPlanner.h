#pragma once
// The autoplay player's judgement: it tries out when to swipe up (a jump, and a second jump in
// the air) and when to swipe down in the air (a dive) over the next second and a half, follows
// the runner along each try with the moves it knows (and with the jumps it would surely make
// after the try's last swipe), and picks the try that keeps it alive, misses the hazards and
// takes the most energy, with its timing a little off either way. Only the first swipe of the
// best try is made now; the next look decides again. When every try it usually makes ends the
// run, it looks harder, over many more timings, before it accepts that.
#include <vector>

#include "app/host/AutoplayFlight.h"
#include "app/host/AutoplaySight.h"

namespace app::autoplay {

enum class Swipe { None, Up, Down };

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

  /// Tries followed in the last decision, counting each timing checked: the work it took.
  int lastEffort() const { return lastEffort_; }
  /// What the last decision expected of the swipe it made (or of waiting).
  float lastExpected() const { return lastExpected_; }

  /// Seconds looked ahead.
  static constexpr float kHorizon = 1.6f;
  /// A swipe now must beat every try that waits by this much.
  static constexpr float kDecisionMargin = 0.5f;

 private:
  Moves moves_;
  int lastEffort_ = 0;
  float lastExpected_ = 0.0f;
};

}  // namespace app::autoplay
