#include "app/host/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>

namespace app::autoplay {
namespace {

using engine::Rect;
using engine::Vec2;

/// The physics' own step: the runner is followed as the physics moves it.
constexpr float kStep = 0.02f;
/// This far down a gap there is no way back: the walls of the next piece stop the runner.
constexpr float kLostBelow = -3.0f;
/// A top counts as under the feet within this much.
constexpr float kFooting = 0.08f;
/// The runner's upper circle sits 0.06 above the lower one: its top is this far above the centre.
constexpr float kHeadAbove = 0.38f;
/// The game sees a landing within three frames.
constexpr float kLandingSeen = 0.05f;
/// Within this much of the end of the ground a jump may come too late: the runner may be over
/// the edge by the time the game sees the swipe, and its jump is then the weak one in the air.
constexpr float kEdgeMargin = 0.3f;
/// How far a swipe's effect may fall from its planned time, seconds.
constexpr float kTimingSpread = 0.025f;
/// Hazards are given this much room.
constexpr float kHazardMargin = 0.05f;

// The jumps every try ends with: this long after its last swipe, the runner is taken to jump
// when the ground ends this many seconds of running ahead, or when a hazard standing on its path
// (its foot this close above the feet) would be under the top of a jump.
constexpr float kReflexAfter = 0.25f;
constexpr float kReflexReach = 0.12f;
constexpr float kLowHazard = 1.0f;
constexpr float kApexTime = 0.33f;

// What each outcome is worth.
constexpr float kDeath = -1000.0f;
constexpr float kHazard = -45.0f;
constexpr float kBoost = 9.0f;
constexpr float kSwipeCost = 0.4f;
/// Running off the ground's end into a gap: only the weak jump in the air can still save it.
constexpr float kRanOff = -40.0f;
/// Still in the air over nothing at the end of the look: an unknown that is best avoided.
constexpr float kOpenEnd = -30.0f;

bool overlaps(Vec2 centre, float radius, const Rect& r) {
  const float cx = std::clamp(centre.x, r.x, r.xMax());
  const float cy = std::clamp(centre.y, r.y, r.yMax());
  return (centre - Vec2{cx, cy}).lengthSquared() <= radius * radius;
}

Rect movedBy(Rect r, Vec2 d) {
  r.x += d.x;
  r.y += d.y;
  return r;
}

bool within(float x, const Rect& r) { return x >= r.x && x <= r.xMax(); }

bool onGround(const Column* column, float feet) {
  if (!column) return false;
  for (float top : column->tops)
    if (std::fabs(top - feet) <= kFooting) return true;
  return false;
}

bool onPlatform(const std::vector<Thing>& platforms, float x, float feet) {
  for (const Thing& p : platforms)
    if (within(x, p.bounds) && std::fabs(p.bounds.yMax() - feet) <= kFooting) return true;
  return false;
}

bool supported(const Sight& sight, float x, float feet) {
  return onGround(sight.columnAt(x), feet) || onPlatform(sight.platforms, x, feet);
}

bool overGap(const Sight& sight, float x) {
  const Column* below = sight.columnAt(x);
  return !below || below->tops.empty();
}

/// The runner as a try moves it, one physics step at a time.
class Flight {
 public:
  Flight(const Sight& sight, const Moves& moves, bool secondJumpLeft)
      : sight_(sight), moves_(moves), p_(sight.runner.position), vy_(sight.runner.velocity.y),
        vx_(std::max(sight.runner.velocity.x, 0.5f)), grounded_(sight.runner.grounded && vy_ < 0.5f),
        groundedSince_(grounded_ ? -1.0f : 1e9f), second_(secondJumpLeft), hit_(sight.hazards.size(), false),
        taken_(sight.pickups.size(), false) {}

  bool grounded() const { return grounded_; }
  Vec2 position() const { return p_; }
  float feet() const { return p_.y - moves_.radius; }
  bool lost() const { return feet() < kLostBelow; }

  /// Whether the game would take a swipe now as a jump from the ground.
  bool canJumpFromGround(float t) const {
    return grounded_ && t - groundedSince_ >= kLandingSeen && supported(sight_, p_.x + kEdgeMargin, feet());
  }
  /// A swipe up reaching the game at `t`: a jump if it has seen the runner on the ground, else
  /// the second jump if one is left and health allows it, else nothing.
  void swipeUp(float t) {
    if (canJumpFromGround(t)) {
      takeOff(moves_.jumpSpeed);
      second_ = true;
    } else if (second_ && sight_.runner.health > moves_.secondJumpHealth) {
      takeOff(moves_.secondJumpSpeed);
      second_ = false;
    }
  }
  void dive() {
    if (!grounded_) vy_ -= moves_.diveSpeed;
  }
  /// Whether the runner, left to itself, would jump now: the ground ends just ahead, or a
  /// hazard on its path would be under the top of a jump.
  bool wouldJump(float t) const {
    return grounded_ && (endsAhead(vx_ * (kReflexReach + moves_.latency)) || hazardUnderApex(t));
  }

  /// One physics step; returns the score it earns.
  float step(float t) {
    float score = 0.0f;
    const float feetBefore = feet();
    const float headBefore = p_.y + kHeadAbove;
    p_.x += vx_ * kStep;
    if (grounded_) {
      if (!supported(sight_, p_.x, feet())) {
        grounded_ = false;
        vy_ = 0.0f;
        if (overGap(sight_, p_.x)) score += kRanOff;
      }
    } else {
      vy_ -= moves_.gravity * kStep;
      p_.y += vy_ * kStep;
      if (vy_ <= 0.0f)
        land(feetBefore, t);
      else
        bumpHead(headBefore);
    }
    slideDownSlabEnds();
    return score + meet(t);
  }

 private:
  void takeOff(float speed) {
    vy_ = speed;
    grounded_ = false;
  }

  void land(float feetBefore, float t) {
    auto crossed = [&](float top) { return feetBefore >= top - 0.02f && feet() <= top; };
    float landing = -1e9f;
    if (const Column* column = sight_.columnAt(p_.x))
      for (float top : column->tops)
        if (crossed(top)) landing = std::max(landing, top);
    for (const Thing& slab : sight_.platforms)
      if (within(p_.x, slab.bounds) && crossed(slab.bounds.yMax())) landing = std::max(landing, slab.bounds.yMax());
    if (landing <= -1e9f) return;
    p_.y = landing + moves_.radius;
    vy_ = 0.0f;
    grounded_ = true;
    groundedSince_ = t;
  }

  /// Rising into a base's underside stops the rise.
  void bumpHead(float headBefore) {
    for (const Thing& slab : sight_.platforms) {
      const float bottom = slab.bounds.y;
      if (p_.x >= slab.bounds.x - moves_.radius && p_.x <= slab.bounds.xMax() + moves_.radius &&
          headBefore <= bottom + 0.02f && p_.y + kHeadAbove > bottom) {
        p_.y = bottom - kHeadAbove;
        vy_ = 0.0f;
      }
    }
  }

  /// Running into a slab's end, the runner slides down it.
  void slideDownSlabEnds() {
    for (const Thing& slab : sight_.platforms)
      if (overlaps(p_, moves_.radius, slab.bounds) && feet() < slab.bounds.yMax() - kFooting && vy_ > 0.0f) vy_ = 0.0f;
  }

  bool endsAhead(float reach) const {
    for (float d = 0.0f; d <= reach; d += sight_.columnStep)
      if (!supported(sight_, p_.x + d, feet())) return true;
    return !supported(sight_, p_.x + reach, feet());
  }

  bool hazardUnderApex(float t) const {
    for (const Thing& h : sight_.hazards) {
      const Rect at = movedBy(h.bounds, h.velocity * t);
      if (at.xMax() < p_.x - moves_.radius || at.y > feet() + kLowHazard || at.yMax() < feet()) continue;
      if (at.center().x - p_.x <= vx_ * (kApexTime + moves_.latency)) return true;
    }
    return false;
  }

  /// Hazards hit and pick-ups taken at this step: what they are worth.
  float meet(float t) {
    // The middle of the runner's two circles.
    const Vec2 centre{p_.x, p_.y + 0.03f};
    float score = 0.0f;
    for (std::size_t i = 0; i < sight_.hazards.size(); ++i) {
      const Thing& h = sight_.hazards[i];
      if (hit_[i] || !overlaps(centre, moves_.radius + kHazardMargin, movedBy(h.bounds, h.velocity * t))) continue;
      hit_[i] = true;
      ++hazardsHit;
      score += kHazard;
    }
    for (std::size_t i = 0; i < sight_.pickups.size(); ++i) {
      const Thing& k = sight_.pickups[i];
      if (taken_[i] || !overlaps(centre, moves_.radius, movedBy(k.bounds, k.velocity * t))) continue;
      taken_[i] = true;
      energy += k.energy;
      if (k.boost) ++boosts;
    }
    return score;
  }

 public:
  int hazardsHit = 0;
  float energy = 0.0f;
  int boosts = 0;

 private:
  const Sight& sight_;
  const Moves& moves_;
  Vec2 p_;
  float vy_;
  float vx_;
  bool grounded_;
  float groundedSince_;
  bool second_;
  std::vector<bool> hit_;
  std::vector<bool> taken_;
};

/// What energy is worth: more the lower the health.
float energyWorth(float health) { return health < 50.0f ? 4.0f : (health < 80.0f ? 2.5f : 1.2f); }

}  // namespace

std::vector<Plan> Planner::tries(bool airborne) const {
  std::vector<Plan> out;
  out.push_back({});
  const float firsts[] = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f};
  // From the ground the second swipe is a second jump; from the air, a jump once landed.
  const float seconds[] = {0.12f, 0.22f, 0.34f, 0.48f};
  const float afterLanding[] = {0.3f, 0.6f};
  for (float a : firsts) {
    out.push_back({{a}});
    if (!airborne)
      for (float d : seconds) out.push_back({{a, a + d}});
    else
      for (float d : afterLanding) out.push_back({{a, a + d}});
  }
  // Dives: straight down, to land sooner.
  for (float a : {0.0f, 0.15f, 0.3f}) out.push_back({{}, a});
  return out;
}

Outcome Planner::follow(const Sight& sight, const Plan& plan, bool secondJumpLeft) const {
  Outcome outcome;
  Flight flight(sight, moves_, secondJumpLeft);
  std::size_t nextUp = 0;
  bool dived = false;
  const float lastSwipe = std::max(plan.ups.empty() ? 0.0f : plan.ups.back(), plan.dive);
  float reflexAt = -1.0f;  // when a jump the runner would make by itself reaches the game
  for (float t = 0.0f; t < kHorizon; t += kStep) {
    // Swipes reach the game after the latency.
    if (reflexAt < 0.0f && t > lastSwipe + kReflexAfter && flight.wouldJump(t)) reflexAt = t + moves_.latency;
    if (reflexAt >= 0.0f && t >= reflexAt) {
      reflexAt = -1.0f;
      if (flight.canJumpFromGround(t)) flight.swipeUp(t);
    } else if (nextUp < plan.ups.size() && t >= plan.ups[nextUp] + moves_.latency) {
      ++nextUp;
      flight.swipeUp(t);
    }
    if (!dived && plan.dive >= 0.0f && t >= plan.dive + moves_.latency) {
      dived = true;
      flight.dive();
    }
    outcome.score += flight.step(t);
    if (flight.lost()) {
      outcome.dies = true;
      outcome.score += kDeath + t * 100.0f;  // later is a little better than sooner
      break;
    }
  }
  if (!outcome.dies && !flight.grounded() && overGap(sight, flight.position().x)) outcome.score += kOpenEnd;
  outcome.hazardsHit = flight.hazardsHit;
  outcome.energy = flight.energy;
  outcome.boosts = flight.boosts;
  const int swipes = static_cast<int>(plan.ups.size()) + (plan.dive >= 0.0f ? 1 : 0);
  outcome.score += outcome.energy * energyWorth(sight.runner.health) + static_cast<float>(outcome.boosts) * kBoost -
                   static_cast<float>(swipes) * kSwipeCost;
  return outcome;
}

float Planner::robustScore(const Sight& sight, const Plan& plan, bool secondJumpLeft) const {
  // A swipe lands a frame or a physics step earlier or later than planned: a try is judged by
  // its planned timing and by the worse of the two others.
  Planner early(moves_), late(moves_);
  early.moves_.latency -= kTimingSpread;
  late.moves_.latency += kTimingSpread;
  const float nominal = follow(sight, plan, secondJumpLeft).score;
  const float worst =
      std::min(early.follow(sight, plan, secondJumpLeft).score, late.follow(sight, plan, secondJumpLeft).score);
  return (nominal + worst) * 0.5f;
}

Swipe Planner::decide(const Sight& sight, bool secondJumpLeft) {
  float bestNow = -1e9f, bestLater = -1e9f;
  Swipe now = Swipe::None;
  for (const Plan& plan : tries(!sight.runner.grounded)) {
    const float score = robustScore(sight, plan, secondJumpLeft);
    const bool upNow = !plan.ups.empty() && plan.ups.front() == 0.0f;
    const bool diveNow = plan.ups.empty() && plan.dive == 0.0f;
    if (upNow || diveNow) {
      if (score > bestNow) {
        bestNow = score;
        now = upNow ? Swipe::Up : Swipe::Down;
      }
    } else {
      bestLater = std::max(bestLater, score);
    }
  }
  // Waiting wins ties: a swipe is made only when it is better than anything that waits.
  return bestNow > bestLater + kDecisionMargin ? now : Swipe::None;
}

}  // namespace app::autoplay
