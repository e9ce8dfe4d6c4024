#include "app/host/AutoplayWatch.h"

#include <algorithm>
#include <string>

#include "app/host/AutoplayFlight.h"
#include "engine/core/Log.h"

namespace app::autoplay {
namespace {

constexpr float kFramesPerSecond = 60.0f;
/// Rising faster than this right after a take-off: a jump from the ground (14.6 or 17 at the
/// take-off, a step or two of gravity less when seen), not the second jump (11).
constexpr float kGroundTakeOff = 11.8f;
/// Rising faster than this, suddenly: a take-off, seen up to two physics steps after it (the
/// second jump's 11 is 9.3 by then; the hurt hop's 9 is 8.2 a step after it).
constexpr float kTakeOffRise = 8.4f;
/// A second jump needs more health than this; with a margin for the bar's redraws.
constexpr float kSecondJumpHealth = 60.0f + 1.0f;
/// The drain is measured over at least this long, so the bar's redraws matter little.
constexpr float kDrainWindow = 1.0f;
/// A fall of the bar larger than this between two readings is a hit, not the drain.
constexpr float kNotDrain = 5.0f;

}  // namespace

void Watch::newRunner() {
  secondJumpLeft_ = false;
  runSpeed_ = 0.0f;
  jumpSwipedAt_ = -1;
  touched_.clear();
}

void Watch::swipedUp(std::int64_t frame, const Runner& runner) {
  jumpSwipedAt_ = frame;
  refusalTells_ = runner.hurtFor <= 0.0f && runner.health > kSecondJumpHealth;
}

void Watch::learn(Sight& sight, std::int64_t frame) {
  Runner& runner = sight.runner;
  learnDrain(runner, frame);
  // The run only speeds up: the fastest pace seen lately is the pace of the run.
  if (runner.velocity.x > 1.0f) runSpeed_ = runner.velocity.x;
  runner.runSpeed = runSpeed_;
  // In the air, the top last stood on still decides how strong a jump from it was.
  if (runner.grounded)
    lastOnBase_ = runner.onBase;
  else
    runner.onBase = lastOnBase_;
  learnTakeOff(runner, frame);
  learnTouches(sight);
}

void Watch::learnTouches(Sight& sight) {
  // The middle of the runner's two circles, as the planner follows it.
  const Runner& runner = sight.runner;
  const engine::Vec2 centre{runner.position.x, runner.position.y + 0.03f};
  const float radius = Moves{}.radius;
  std::vector<engine::Ref<engine::Collider>> touching;
  for (Thing& hazard : sight.hazards) {
    const engine::Rect& r = hazard.bounds;
    const engine::Vec2 nearest{std::clamp(centre.x, r.x, r.xMax()), std::clamp(centre.y, r.y, r.yMax())};
    if ((centre - nearest).lengthSquared() > radius * radius) continue;
    const bool before = hazard.collider && std::find(touched_.begin(), touched_.end(), hazard.collider) != touched_.end();
    hazard.spent = runner.hurtFor > 0.0f || before;
    if (hazard.collider) touching.push_back(hazard.collider);
  }
  touched_ = std::move(touching);
}

void Watch::learnDrain(Runner& runner, std::int64_t frame) {
  const float seconds = static_cast<float>(frame - shownHealthAt_) / kFramesPerSecond;
  if (shownHealth_ < 0.0f || runner.health > shownHealth_ || shownHealth_ - runner.health > kNotDrain) {
    shownHealth_ = runner.health;  // a first look, energy taken or a hit: measure again from here
    shownHealthAt_ = frame;
  } else if (runner.health < shownHealth_ && seconds >= kDrainWindow) {
    drainPerSecond_ += ((shownHealth_ - runner.health) / seconds - drainPerSecond_) * 0.3f;
    shownHealth_ = runner.health;
    shownHealthAt_ = frame;
  }
  runner.drainPerSecond = drainPerSecond_;
}

void Watch::learnTakeOff(const Runner& runner, std::int64_t frame) {
  // A take-off shows as a sudden rise against what gravity alone would have left.
  const float vy = runner.velocity.y;
  const float expected = lastRise_ - Moves{}.gravity * static_cast<float>(frame - lastLookAt_) / kFramesPerSecond;
  if (jumpSwipedAt_ >= 0) {
    if (vy > kTakeOffRise && vy - expected > 1.0f) {
      secondJumpLeft_ = vy > kGroundTakeOff;
      jumpSwipedAt_ = -1;
      engine::Log::debug(std::string("autoplay: took off ") + (secondJumpLeft_ ? "from the ground" : "in the air") +
                         " rising " + std::to_string(vy));
    } else if (frame - jumpSwipedAt_ > kTakeOffSeenWithin) {
      jumpSwipedAt_ = -1;
      if (refusalTells_) secondJumpLeft_ = false;
      engine::Log::debug("autoplay: the swipe up was refused");
    }
  }
  lastRise_ = vy;
  lastLookAt_ = frame;
}

}  // namespace app::autoplay
