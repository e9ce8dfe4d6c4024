#include "app/host/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app::autoplay {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kStep = 0.02f;
/// This far down a gap there is no way back: the walls of the next piece stop the runner.
constexpr float kLostBelow = -3.0f;
/// A top counts as under the feet within this much.
constexpr float kFooting = 0.08f;
/// The runner's upper circle sits 0.06 above the lower one: its top is this far above the centre.
constexpr float kHeadAbove = 0.38f;
/// The jump at a gap's edge that every try ends with: this long after its last swipe, once the
/// gap is this many seconds of running ahead.
constexpr float kReflexAfter = 0.25f;
constexpr float kReflexReach = 0.12f;
/// Hazards whose foot is this close above the feet stand on the path; a jump tops out this long
/// after take-off.
constexpr float kLowHazard = 1.0f;
/// The game sees a landing within three frames.
constexpr float kLandingSeen = 0.05f;
constexpr float kApexTime = 0.33f;
/// How far a swipe's effect may fall from its planned time, seconds.
constexpr float kTimingSpread = 0.025f;
/// Hazards are given this much room.
constexpr float kHazardMargin = 0.05f;

// What each outcome is worth.
constexpr float kDeath = -1000.0f;
constexpr float kHazard = -45.0f;
constexpr float kBoost = 9.0f;
constexpr float kSwipeCost = 0.4f;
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


bool onGround(const Column* column, float feet) {
  if (!column) return false;
  for (float top : column->tops)
    if (std::fabs(top - feet) <= kFooting) return true;
  return false;
}

bool onPlatform(const std::vector<Thing>& platforms, float x, float feet) {
  for (const Thing& p : platforms)
    if (x >= p.bounds.x && x <= p.bounds.xMax() && std::fabs(p.bounds.yMax() - feet) <= kFooting) return true;
  return false;
}

bool supported(const Sight& sight, float x, float feet) {
  return onGround(sight.columnAt(x), feet) || onPlatform(sight.platforms, x, feet);
}

/// Whether the ground or base under the runner ends within `reach` ahead.
bool supportEndsWithin(const Sight& sight, Vec2 p, float r, float reach) {
  for (float d = 0.0f; d <= reach; d += sight.columnStep)
    if (!supported(sight, p.x + d, p.y - r)) return true;
  return !supported(sight, p.x + reach, p.y - r);
}

/// Whether a hazard standing on the runner's path would be under the top of a jump decided now.
bool hazardUnderApex(const Sight& sight, Vec2 p, float r, float vx, float t, float latency) {
  const float feet = p.y - r;
  for (const Thing& h : sight.hazards) {
    const Rect at = movedBy(h.bounds, h.velocity * t);
    if (at.xMax() < p.x - r || at.y > feet + kLowHazard || at.yMax() < feet) continue;
    if (at.center().x - p.x <= vx * (kApexTime + latency)) return true;
  }
  return false;
}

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
  const Runner& start = sight.runner;
  Outcome outcome;
  Vec2 p = start.position;
  float vy = start.velocity.y;
  const float vx = std::max(start.velocity.x, 0.5f);
  bool grounded = start.grounded && vy < 0.5f;
  bool second = secondJumpLeft;
  bool dived = false;
  std::vector<bool> hit(sight.hazards.size(), false);
  std::vector<bool> taken(sight.pickups.size(), false);
  std::size_t nextUp = 0;
  const int swipes = static_cast<int>(plan.ups.size()) + (plan.dive >= 0.0f ? 1 : 0);
  const float r = moves_.radius;

  const float lastCommand = std::max(plan.ups.empty() ? 0.0f : plan.ups.back(), plan.dive);
  float groundedSince = grounded ? -1.0f : 1e9f;
  float reflexAt = -1.0f;  // when a jump the runner would surely make takes effect
  for (float t = 0.0f; t < kHorizon; t += kStep) {
    // Commands take effect after the latency; a jump from the ground needs the game to have
    // seen the landing. Beyond the try's own swipes the runner is taken to jump at the end of
    // the ground or base it runs on and over every hazard on its path, as it surely would, so
    // a try is not judged by what comes after its last swipe.
    const bool canJumpFromGround = grounded && t - groundedSince >= kLandingSeen;
    if (reflexAt < 0.0f && grounded && t > lastCommand + kReflexAfter &&
        (supportEndsWithin(sight, p, r, vx * (kReflexReach + moves_.latency)) ||
         hazardUnderApex(sight, p, r, vx, t, moves_.latency)))
      reflexAt = t + moves_.latency;
    if (reflexAt >= 0.0f && t >= reflexAt) {
      reflexAt = -1.0f;
      if (canJumpFromGround) {
        vy = moves_.jumpSpeed;
        grounded = false;
        second = true;
      }
    } else if (nextUp < plan.ups.size() && t >= plan.ups[nextUp] + moves_.latency) {
      if (canJumpFromGround) {
        vy = moves_.jumpSpeed;
        grounded = false;
        second = true;
        ++nextUp;
      } else if (!grounded && second && start.health > moves_.secondJumpHealth) {
        vy = moves_.secondJumpSpeed;
        second = false;
        ++nextUp;
      }
      // Otherwise the swipe waits for the ground.
    }
    if (!dived && plan.dive >= 0.0f && t >= plan.dive + moves_.latency) {
      dived = true;
      if (!grounded) vy -= moves_.diveSpeed;
    }

    const float feetBefore = p.y - r;
    const float headBefore = p.y + kHeadAbove;
    p.x += vx * kStep;
    if (grounded) {
      if (!supported(sight, p.x, p.y - r)) {
        grounded = false;  // ran off an edge
        vy = 0.0f;
      }
    } else {
      vy -= moves_.gravity * kStep;
      p.y += vy * kStep;
      if (vy <= 0.0f) {
        // Landing: on the ground of this column, or on a base's slab.
        if (const Column* column = sight.columnAt(p.x)) {
          for (float top : column->tops) {
            if (feetBefore >= top - 0.02f && p.y - r <= top) {
              p.y = top + r;
              vy = 0.0f;
              grounded = true;
              groundedSince = t;
              break;
            }
          }
        }
        for (const Thing& slab : sight.platforms) {
          if (grounded) break;
          const float top = slab.bounds.yMax();
          if (p.x >= slab.bounds.x && p.x <= slab.bounds.xMax() && feetBefore >= top - 0.02f &&
              p.y - r <= top) {
            p.y = top + r;
            vy = 0.0f;
            grounded = true;
            groundedSince = t;
          }
        }
      } else {
        // Rising into a base's underside stops the rise.
        for (const Thing& slab : sight.platforms) {
          const float bottom = slab.bounds.y;
          if (p.x >= slab.bounds.x - r && p.x <= slab.bounds.xMax() + r && headBefore <= bottom + 0.02f &&
              p.y + kHeadAbove > bottom) {
            p.y = bottom - kHeadAbove;
            vy = 0.0f;
          }
        }
      }
    }
    // Running into a slab's end: the runner slides down it.
    for (const Thing& slab : sight.platforms)
      if (overlaps({p.x, p.y}, r, slab.bounds) && p.y - r < slab.bounds.yMax() - kFooting && vy > 0.0f) vy = 0.0f;

    if (std::getenv("PLANNER_TRACE")) std::printf("  t %.2f x %.3f y %.3f vy %.2f %s\n", t, p.x, p.y, vy, grounded ? "G" : "A");
    if (p.y - r < kLostBelow) {
      outcome.dies = true;
      outcome.score += kDeath + t * 100.0f;  // later is a little better than sooner
      break;
    }

    // The middle of the runner's two circles.
    const Vec2 centre{p.x, p.y + 0.03f};
    for (std::size_t i = 0; i < sight.hazards.size(); ++i) {
      if (hit[i]) continue;
      const Thing& h = sight.hazards[i];
      if (overlaps(centre, r + kHazardMargin, movedBy(h.bounds, h.velocity * t))) {
        hit[i] = true;
        ++outcome.hazardsHit;
      }
    }
    for (std::size_t i = 0; i < sight.pickups.size(); ++i) {
      if (taken[i]) continue;
      const Thing& k = sight.pickups[i];
      if (overlaps(centre, r, movedBy(k.bounds, k.velocity * t))) {
        taken[i] = true;
        outcome.energy += k.energy;
        if (k.boost) ++outcome.boosts;
      }
    }
  }

  if (!outcome.dies && !grounded) {
    const Column* column = sight.columnAt(p.x);
    if (!column || column->tops.empty()) outcome.score += kOpenEnd;
  }
  // Energy matters more the lower the health.
  const float energyWorth = start.health < 50.0f ? 4.0f : (start.health < 80.0f ? 2.5f : 1.2f);
  outcome.score += outcome.energy * energyWorth + static_cast<float>(outcome.boosts) * kBoost +
                   static_cast<float>(outcome.hazardsHit) * kHazard - static_cast<float>(swipes) * kSwipeCost;
  return outcome;
}

float Planner::worstCase(const Sight& sight, const Plan& plan, bool secondJumpLeft) const {
  // A swipe lands a frame or a physics step earlier or later than planned: a try must hold up
  // whichever way its timing falls.
  Planner early(moves_), late(moves_);
  early.moves_.latency -= kTimingSpread;
  late.moves_.latency += kTimingSpread;
  const float nominal = follow(sight, plan, secondJumpLeft).score;
  const float worst = std::min(early.follow(sight, plan, secondJumpLeft).score, late.follow(sight, plan, secondJumpLeft).score);
  return (nominal + worst) * 0.5f;
}

Swipe Planner::decide(const Sight& sight, bool secondJumpLeft) {
  const bool airborne = !sight.runner.grounded;
  float bestNow = -1e9f, bestLater = -1e9f;
  Swipe now = Swipe::None;
  for (const Plan& plan : tries(airborne)) {
    const float score = worstCase(sight, plan, secondJumpLeft);
    const bool upNow = !plan.ups.empty() && plan.ups.front() == 0.0f;
    const bool diveNow = plan.dive == 0.0f && plan.ups.empty();
    if (upNow || diveNow) {
      if (score > bestNow) {
        bestNow = score;
        now = upNow ? Swipe::Up : Swipe::Down;
      }
    } else if (score > bestLater) {
      bestLater = score;
      lastLaterPlan_ = plan;
    }
  }
  // Waiting wins ties: a swipe is made only when it is better than anything that waits.
  lastNow_ = bestNow;
  lastLater_ = bestLater;
  return bestNow > bestLater + 0.5f ? now : Swipe::None;
}

}  // namespace app::autoplay
