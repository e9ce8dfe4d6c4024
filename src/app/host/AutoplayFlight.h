#pragma once
// The autoplay player's picture of how the runner moves: a look prepared for quick questions
// (AutoplayStage), and the runner followed along it one physics step at a time (AutoplayFlight),
// with the jump, the second jump, the dive, the hurt hop, the health bar and the raised bases as
// the player has learned them.
#include <cstdint>
#include <vector>

#include "app/host/AutoplaySight.h"

namespace app::autoplay {

/// The runner's movement as the player has learned it (world units and seconds).
struct Moves {
  float gravity = 9.81f * 4.3f;
  float jumpSpeed = 14.6f;
  /// A jump from ordinary ground while the double-jump boost runs; from a raised base it is the
  /// plain jump.
  float boostedJumpSpeed = 17.0f;
  float secondJumpSpeed = 11.0f;
  float diveSpeed = 12.0f;
  float hurtHopSpeed = 9.0f;
  float radius = 0.32f;
  /// From the decision to the jump's physics step: the swipe's frames and the next step.
  float latency = 0.06f;
  /// The second jump needs more health than this when the swipe arrives.
  float secondJumpHealth = 60.0f;
  /// What a hit costs; a hit at this much health or less is the end of the run.
  float hitDamage = 21.0f;
  /// The health bar is redrawn every eleventh frame: what it shows may be this old.
  float healthShownLag = 11.0f / 60.0f;
  /// A runner under a raised base (or just short of its end) is in its pass-through zone: it
  /// rises through the slab rather than stopping at its underside or its end, and lands on the
  /// top once it has risen above it.
  bool risesThroughBases = true;
};

/// A look, prepared once for the many tries of one decision: the ground as an indexed table and
/// only what the runner can reach within the look ahead.
class Stage {
 public:
  Stage(const Sight& sight, const Moves& moves, float horizon);

  const Sight& sight() const { return sight_; }
  /// Whether a top of the ground or of a raised base is under feet at this height at x; with
  /// `bodies`, the top of an obstacle's solid body too.
  bool supported(float x, float feet, bool bodies = false) const;
  /// The ground under x has no top at all (a gap, or outside the look).
  bool overGap(float x) const;
  /// The top of the ground whose end the runner's front meets moving from `frontBefore` to
  /// `front`, a top between `above` and `below` (above the feet, below the head); none: -1e9.
  float endAhead(float frontBefore, float front, float above, float below) const;
  /// The highest top at x crossed by feet going from `before` down to `after`; none: -1e9.
  float landingTop(float x, float before, float after, bool& onBase, bool& onBody) const;

  /// A raised base, or an obstacle's solid body (which the pass-through zones do not open).
  struct Slab {
    engine::Rect bounds;
    bool body = false;
  };
  struct Mover {
    engine::Rect bounds;
    engine::Vec2 velocity;
    float xMin = 0.0f, xMax = 0.0f;  ///< the stretch it sweeps within the look ahead
    float energy = 0.0f;
    bool boost = false;
    bool spent = false;
    bool round = false;
  };
  const std::vector<Slab>& slabs() const { return slabs_; }
  const std::vector<Mover>& hazards() const { return hazards_; }
  const std::vector<Mover>& pickups() const { return pickups_; }

  /// At most this many hazards and pick-ups each are followed: the nearest.
  static constexpr std::size_t kMaxMovers = 64;

 private:
  const std::vector<float>* topsAt(float x) const;

  const Sight& sight_;
  float firstX_;
  float inverseStep_;
  std::vector<Slab> slabs_;
  std::vector<Mover> hazards_;
  std::vector<Mover> pickups_;
};

/// The runner as a try moves it, one physics step at a time. Plain data: a flight is copied to
/// branch one try off another.
class Flight {
 public:
  Flight(const Stage& stage, const Moves& moves, bool secondJumpLeft);

  bool grounded() const { return grounded_; }
  engine::Vec2 position() const { return p_; }
  float feet() const { return p_.y - moves_->radius; }
  bool dead() const { return dead_; }
  float health() const { return health_; }

  /// Whether the game would take a swipe reaching it at `t` as a jump from the ground.
  bool canJumpFromGround(float t) const;
  /// A swipe up reaching the game at `t`: a jump if it has seen the runner on the ground, else
  /// the second jump if one is left and health allows it, else nothing (nothing at all during
  /// the hurt flash).
  void swipeUp(float t);
  void dive();
  /// Whether the runner, left to itself, would jump now: from the ground where the ground ends
  /// just ahead or a hazard on its path would be under the top of a jump; in the air, with its
  /// second jump, where it would otherwise come down in a gap and the second jump lands it.
  bool wouldJump(float t) const;

  /// The same flight judged with other moves (a swipe's timing a little off).
  void useMoves(const Moves& moves) { moves_ = &moves; }

  /// One physics step from `t`; returns the score it earns.
  float step(float t);

  int hazardsHit = 0;
  float energy = 0.0f;
  int boosts = 0;
  /// When the run ended in this flight (a fall, or health run out).
  float diedAt = -1.0f;

  /// Seconds of one physics step.
  static constexpr float kStep = 0.02f;

 private:
  void takeOff(float speed);
  void land(float feetBefore, float t);
  void bumpHead(float headBefore);
  /// Whether the runner passes through this slab from below or from its end.
  bool opens(const Stage::Slab& slab) const;
  /// Held at the end of higher ground it runs into.
  void meetGroundEnds(float xBefore);
  /// Held at the end of a raised base it runs into; lifted onto its top once over the corner.
  void meetSlabEnds(float xBefore, float t);
  bool endsAhead(float reach) const;
  bool hazardUnderApex(float t) const;
  /// Whether the runner, rising or falling at `vy` from here, comes down on a top.
  bool arcLands(float vy) const;
  /// The arc comes down in a gap and a second jump from here would not.
  bool secondJumpSaves() const;
  float meet(float t);
  float healthForRules(float t) const;

  const Stage* stage_;
  const Moves* moves_;
  engine::Vec2 p_;
  float vy_;
  float vx_;
  bool grounded_;
  bool onBase_;
  /// Standing on an obstacle's body: the game does not see ground under the feet.
  bool onBody_ = false;
  float groundedSince_;
  bool second_;
  bool armed_ = true;  ///< a hit disarms damage until the runner has touched ground again
  bool dead_ = false;
  float health_;
  float hurtUntil_;
  std::uint64_t hit_ = 0;
  std::uint64_t taken_ = 0;
  /// The present arc has been looked along for a gap.
  mutable bool arcChecked_ = false;
};

}  // namespace app::autoplay
