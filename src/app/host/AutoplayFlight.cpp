#include "app/host/AutoplayFlight.h"

#include <algorithm>
#include <cmath>

namespace app::autoplay {
namespace {

using engine::Rect;
using engine::Vec2;

/// This far down a gap there is no way back: the walls of the next piece stop the runner.
constexpr float kLostBelow = -3.0f;
/// A top counts as under the feet within this much.
constexpr float kFooting = 0.08f;
/// The runner's upper circle sits 0.06 above the lower one: its top is this far above the centre.
constexpr float kHeadAbove = 0.38f;
/// A runner coming down with its centre this far past the end of a slab still lands on its corner.
constexpr float kCornerCatch = 0.2f;
/// The game sees a landing within three frames.
constexpr float kLandingSeen = 0.05f;
/// The game takes a swipe as a jump from the ground while its last look at the ground (every
/// third frame, straight down from the centre) found some: the centre may be this far past the
/// end of the ground.
constexpr float kEdgeGrace = 0.0f;
/// Ground whose top is this much above the feet is a wall to the runner; a lower step is
/// rolled over.
constexpr float kStepUp = 0.25f;
/// Hazards are given this much room.
constexpr float kHazardMargin = 0.05f;
/// The hurt flash, during which jumps are refused.
constexpr float kHurtSeconds = 0.45f;
/// A hit's toll beyond the health it costs: points, and the hurt hop's loss of control.
constexpr float kHitToll = -20.0f;

// The jumps the runner makes by itself: from the ground when the ground ends this many seconds
// of running ahead, or when a hazard standing on its path (its foot this close above the feet)
// would be under the top of a jump.
constexpr float kReflexReach = 0.12f;
constexpr float kLowHazard = 1.0f;
constexpr float kApexTime = 0.33f;

/// Each step the runner is held back by an end it runs against: the run does not stand still.
constexpr float kHeld = -0.5f;
/// Running off the ground's end into a gap: only the weak jump in the air can still save it.
constexpr float kRanOff = -40.0f;

bool overlaps(Vec2 centre, float radius, const Rect& r, bool round = false) {
  if (round) {
    const float reach = radius + std::min(r.width, r.height) * 0.5f;
    return (centre - r.center()).lengthSquared() <= reach * reach;
  }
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

Stage::Mover moverOf(const Thing& thing, float horizon) {
  Stage::Mover m;
  m.bounds = thing.bounds;
  m.velocity = thing.velocity;
  const float drift = thing.velocity.x * horizon;
  m.xMin = thing.bounds.x + std::min(0.0f, drift);
  m.xMax = thing.bounds.xMax() + std::max(0.0f, drift);
  m.energy = thing.energy;
  m.boost = thing.boost;
  m.spent = thing.spent;
  m.round = thing.round;
  return m;
}

/// The things that sweep across [from, to] within the look ahead, the nearest first.
std::vector<Stage::Mover> reachable(const std::vector<Thing>& things, float from, float to, float horizon) {
  std::vector<Stage::Mover> out;
  for (const Thing& thing : things) {
    Stage::Mover m = moverOf(thing, horizon);
    if (m.xMax >= from && m.xMin <= to) out.push_back(m);
  }
  std::sort(out.begin(), out.end(), [](const Stage::Mover& a, const Stage::Mover& b) { return a.xMin < b.xMin; });
  if (out.size() > Stage::kMaxMovers) out.resize(Stage::kMaxMovers);
  return out;
}

}  // namespace

// Stage ------------------------------------------------------------------------------------------

Stage::Stage(const Sight& sight, const Moves& moves, float horizon)
    : sight_(sight), firstX_(sight.firstColumnX), inverseStep_(1.0f / sight.columnStep) {
  const float from = sight.runner.position.x - 1.0f;
  const float to = sight.runner.position.x + std::max(sight.runner.velocity.x, 0.5f) * horizon + 2.0f;
  for (const Thing& p : sight.platforms)
    if (p.bounds.xMax() >= from && p.bounds.x <= to) slabs_.push_back({p.bounds, false});
  // The shield lets obstacles pass through the runner.
  if (!sight.runner.shielded)
    for (const Thing& b : sight.solids)
      if (b.bounds.xMax() >= from && b.bounds.x <= to) slabs_.push_back({b.bounds, true});
  hazards_ = reachable(sight.hazards, from - moves.radius, to, horizon);
  pickups_ = reachable(sight.pickups, from - moves.radius, to, horizon);
}

const std::vector<float>* Stage::topsAt(float x) const {
  const float at = (x - firstX_) * inverseStep_ + 0.5f;
  if (at < 0.0f) return nullptr;
  const auto i = static_cast<std::size_t>(at);
  if (i >= sight_.columns.size()) return nullptr;
  return &sight_.columns[i].tops;
}

bool Stage::supported(float x, float feet, bool bodies) const {
  if (const std::vector<float>* tops = topsAt(x))
    for (float top : *tops)
      if (std::fabs(top - feet) <= kFooting) return true;
  for (const Slab& s : slabs_)
    if ((bodies || !s.body) && within(x, s.bounds) && std::fabs(s.bounds.yMax() - feet) <= kFooting) return true;
  return false;
}

bool Stage::overGap(float x) const {
  const std::vector<float>* tops = topsAt(x);
  return !tops || tops->empty();
}

float Stage::endAhead(float frontBefore, float front, float above, float below) const {
  const std::vector<float>* ahead = topsAt(front);
  const std::vector<float>* before = topsAt(frontBefore);
  if (!ahead || ahead == before) return -1e9f;
  float found = -1e9f;
  for (float top : *ahead) {
    if (top <= above || top >= below) continue;
    const bool begins = !before || std::none_of(before->begin(), before->end(),
                                                [&](float t) { return std::fabs(t - top) < 0.05f; });
    if (begins) found = std::max(found, top);
  }
  return found;
}

float Stage::landingTop(float x, float before, float after, bool& onBase, bool& onBody) const {
  auto crossed = [&](float top) { return before >= top - 0.02f && after <= top; };
  float landing = -1e9f;
  if (const std::vector<float>* tops = topsAt(x))
    for (float top : *tops)
      if (crossed(top) && top > landing) {
        landing = top;
        onBase = onBody = false;
      }
  // Coming down just past a slab's end, the runner's circle catches its corner: it stops there
  // and drops off the end from the top, later than a clean miss would have it down.
  for (const Slab& s : slabs_)
    if (x >= s.bounds.x && x <= s.bounds.xMax() + kCornerCatch && crossed(s.bounds.yMax()) && s.bounds.yMax() > landing) {
      landing = s.bounds.yMax();
      onBase = !s.body;
      onBody = s.body;
    }
  return landing;
}

// Flight -----------------------------------------------------------------------------------------

Flight::Flight(const Stage& stage, const Moves& moves, bool secondJumpLeft)
    : stage_(&stage), moves_(&moves), p_(stage.sight().runner.position), vy_(stage.sight().runner.velocity.y),
      vx_(std::max({stage.sight().runner.velocity.x, stage.sight().runner.runSpeed, 0.5f})), grounded_(stage.sight().runner.grounded && vy_ < 0.5f),
      onBase_(stage.sight().runner.onBase), groundedSince_(grounded_ ? -1.0f : 1e9f), second_(secondJumpLeft),
      health_(stage.sight().runner.health), hurtUntil_(stage.sight().runner.hurtFor) {
  // A hazard that has had its say hurts again only once left.
  const auto& hazards = stage.hazards();
  for (std::size_t i = 0; i < hazards.size(); ++i)
    if (hazards[i].spent) hit_ |= std::uint64_t{1} << i;
}

float Flight::healthForRules(float) const {
  // The bar may be a redraw behind the health the game tests.
  return health_ - stage_->sight().runner.drainPerSecond * moves_->healthShownLag;
}

bool Flight::canJumpFromGround(float t) const {
  return grounded_ && !onBody_ && t - groundedSince_ >= kLandingSeen && stage_->supported(p_.x - kEdgeGrace, feet());
}

void Flight::swipeUp(float t) {
  if (t < hurtUntil_) return;
  if (canJumpFromGround(t)) {
    const bool boosted = stage_->sight().runner.boostedJump && !onBase_;
    takeOff(boosted ? moves_->boostedJumpSpeed : moves_->jumpSpeed);
    second_ = true;
  } else if (second_ && healthForRules(t) > moves_->secondJumpHealth) {
    takeOff(moves_->secondJumpSpeed);
    second_ = false;
  }
}

void Flight::dive() {
  if (grounded_) return;
  vy_ -= moves_->diveSpeed;
  arcChecked_ = false;
}

bool Flight::wouldJump(float t) const {
  if (t < hurtUntil_) return false;
  if (grounded_) return endsAhead(vx_ * (kReflexReach + moves_->latency)) || hazardUnderApex(t);
  return second_ && vy_ < 0.0f && healthForRules(t) > moves_->secondJumpHealth && secondJumpSaves();
}

void Flight::takeOff(float speed) {
  vy_ = speed;
  grounded_ = false;
  arcChecked_ = false;
}

float Flight::step(float t) {
  float score = 0.0f;
  health_ -= stage_->sight().runner.drainPerSecond * kStep;
  if (health_ <= 0.0f) {
    dead_ = true;
    diedAt = t;
    return score;
  }
  const float feetBefore = feet();
  const float headBefore = p_.y + kHeadAbove;
  const float xBefore = p_.x;
  p_.x += vx_ * kStep;
  meetGroundEnds(xBefore);
  if (grounded_) {
    if (!stage_->supported(p_.x, feet(), true)) {
      grounded_ = false;
      vy_ = 0.0f;
      if (stage_->overGap(p_.x)) score += kRanOff;
    }
  } else {
    vy_ -= moves_->gravity * kStep;
    p_.y += vy_ * kStep;
    if (vy_ <= 0.0f)
      land(feetBefore, t);
    else
      bumpHead(headBefore);
  }
  meetSlabEnds(xBefore, t);
  if (p_.x < xBefore + vx_ * kStep * 0.5f) score += kHeld;
  if (grounded_) armed_ = true;
  score += meet(t);
  if (feet() < kLostBelow) {
    dead_ = true;
    diedAt = t;
  }
  return score;
}

void Flight::land(float feetBefore, float t) {
  bool onBase = false, onBody = false;
  const float landing = stage_->landingTop(p_.x, feetBefore, feet(), onBase, onBody);
  if (landing <= -1e9f) return;
  p_.y = landing + moves_->radius;
  vy_ = 0.0f;
  grounded_ = true;
  onBase_ = onBase;
  onBody_ = onBody;
  groundedSince_ = t;
}

bool Flight::opens(const Stage::Slab& slab) const { return !slab.body && moves_->risesThroughBases; }

void Flight::bumpHead(float headBefore) {
  for (const Stage::Slab& slab : stage_->slabs()) {
    if (opens(slab)) continue;
    const float bottom = slab.bounds.y;
    if (p_.x >= slab.bounds.x && p_.x <= slab.bounds.xMax() && headBefore <= bottom + 0.02f &&
        p_.y + kHeadAbove > bottom) {
      p_.y = bottom - kHeadAbove;
      vy_ = 0.0f;
    }
  }
}

void Flight::meetGroundEnds(float xBefore) {
  // Against the end of ground whose top is more than a step above the feet and below the head:
  // held there, the runner slides down it. A lower step is rolled over.
  const float r = moves_->radius;
  if (stage_->endAhead(xBefore + r, p_.x + r, feet() + kStepUp, p_.y + kHeadAbove) > -1e9f) p_.x = xBefore;
}

void Flight::meetSlabEnds(float xBefore, float t) {
  const float r = moves_->radius;
  for (const Stage::Slab& slab : stage_->slabs()) {
    if (opens(slab)) continue;
    const Rect& b = slab.bounds;
    // Pressed against it already counts: the runner may sit a little into the end.
    const bool cameFromTheLeft = xBefore + r <= b.x + 0.15f && p_.x + r > b.x && p_.x < b.x;
    const bool level = feet() < b.yMax() - kFooting && p_.y + kHeadAbove > b.y;
    if (!cameFromTheLeft || !level) continue;
    if (p_.y >= b.yMax()) {
      // Over the corner: the push to the right rolls the runner up onto the top.
      p_.y = b.yMax() + r;
      if (vy_ <= 0.0f) {
        vy_ = 0.0f;
        grounded_ = true;
        onBase_ = !slab.body;
        onBody_ = slab.body;
        groundedSince_ = t;
      }
    } else {
      // Against the end: held there, it slides up (or down) the end.
      p_.x = b.x - r;
    }
  }
}

bool Flight::endsAhead(float reach) const {
  const float step = stage_->sight().columnStep;
  for (float d = 0.0f; d <= reach; d += step)
    if (!stage_->supported(p_.x + d, feet())) return true;
  return !stage_->supported(p_.x + reach, feet());
}

bool Flight::hazardUnderApex(float t) const {
  for (const Stage::Mover& h : stage_->hazards()) {
    const Rect at = movedBy(h.bounds, h.velocity * t);
    if (at.xMax() < p_.x - moves_->radius || at.y > feet() + kLowHazard || at.yMax() < feet()) continue;
    if (at.center().x - p_.x <= vx_ * (kApexTime + moves_->latency)) return true;
  }
  return false;
}

bool Flight::arcLands(float vy) const {
  constexpr float dt = 0.04f;
  Vec2 p = p_;
  for (int i = 0; i < 40; ++i) {
    const float feetBefore = p.y - moves_->radius;
    p.x += vx_ * dt;
    vy -= moves_->gravity * dt;
    p.y += vy * dt;
    bool onBase = false, onBody = false;
    if (stage_->landingTop(p.x, feetBefore, p.y - moves_->radius, onBase, onBody) > -1e9f) return true;
    if (p.y - moves_->radius < kLostBelow) return false;
  }
  return true;
}

bool Flight::secondJumpSaves() const {
  // Looked at once per descent: the arc does not change until the next swipe or hit.
  if (arcChecked_) return false;
  arcChecked_ = true;
  return !arcLands(vy_) && arcLands(moves_->secondJumpSpeed);
}

float Flight::meet(float t) {
  // The middle of the runner's two circles.
  const Vec2 centre{p_.x, p_.y + 0.03f};
  const float reach = moves_->radius + kHazardMargin;
  float score = 0.0f;
  const auto& hazards = stage_->hazards();
  for (std::size_t i = 0; i < hazards.size(); ++i) {
    const Stage::Mover& h = hazards[i];
    const std::uint64_t bit = std::uint64_t{1} << i;
    if ((hit_ & bit) || centre.x + reach < h.xMin || centre.x - reach > h.xMax) continue;
    if (!overlaps(centre, reach, movedBy(h.bounds, h.velocity * t), h.round)) continue;
    hit_ |= bit;
    // A second hazard touched before landing again costs nothing; the shield makes them all harmless.
    if (!armed_ || stage_->sight().runner.shielded) continue;
    armed_ = false;
    ++hazardsHit;
    score += kHitToll;
    health_ -= moves_->hitDamage;
    if (healthForRules(t) <= 0.0f) {
      dead_ = true;
      diedAt = t;
      return score;
    }
    // The hurt hop, and no jumps during the hurt flash.
    vy_ = moves_->hurtHopSpeed;
    grounded_ = false;
    hurtUntil_ = t + kHurtSeconds;
    arcChecked_ = false;
  }
  const auto& pickups = stage_->pickups();
  for (std::size_t i = 0; i < pickups.size(); ++i) {
    const Stage::Mover& k = pickups[i];
    const std::uint64_t bit = std::uint64_t{1} << i;
    if ((taken_ & bit) || centre.x + moves_->radius < k.xMin || centre.x - moves_->radius > k.xMax) continue;
    if (!overlaps(centre, moves_->radius, movedBy(k.bounds, k.velocity * t))) continue;
    taken_ |= bit;
    energy += k.energy;
    health_ += k.energy;
    if (k.boost) ++boosts;
  }
  return score;
}

}  // namespace app::autoplay
