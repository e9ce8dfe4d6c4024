#include "app/host/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>

namespace app::autoplay {
namespace {

constexpr float kStep = Flight::kStep;
constexpr int kSteps = static_cast<int>(Planner::kHorizon / kStep + 0.5f);
/// How far a swipe's effect may fall from its planned time, seconds.
constexpr float kTimingSpread = 0.025f;
/// The jumps every try ends with start this long after its last swipe.
constexpr float kReflexAfter = 0.25f;
/// A try is followed one step longer for each step the runner stands held back, up to this many:
/// every try then looks as far along the world, and a swipe put off while the runner stands
/// still does not push the trouble beyond the look ahead (which made waiting seem better at
/// every look, and left a pressed runner standing for good).
constexpr int kMostHeldSteps = static_cast<int>(1.0f / kStep + 0.5f);

// What each outcome is worth.
constexpr float kDeath = -1000.0f;
constexpr float kBoost = 9.0f;
constexpr float kSwipeCost = 0.4f;
/// Below this every usual try takes a hit (its toll and health) or ends the run.
constexpr float kHitLine = -40.0f;
/// Still in the air over nothing at the end of the look: an unknown that is best avoided.
constexpr float kOpenEnd = -30.0f;

/// What a unit of health is worth: more the lower the health.
float healthWorth(float health) {
  if (health < 30.0f) return 8.0f;
  if (health < 50.0f) return 5.0f;
  if (health < 80.0f) return 2.5f;
  return 1.2f;
}

/// The tries made at every look. From the ground the second swipe is a second jump; from the
/// air, a jump once landed.
std::vector<Plan> usualTries(bool airborne) {
  std::vector<Plan> out;
  out.push_back({});
  const float firsts[] = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f};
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

/// The many more tries of a hard look: every timing a few frames apart, dives followed by jumps.
std::vector<Plan> hardTries(bool airborne) {
  std::vector<Plan> out;
  for (float a = 0.0f; a < 1.25f; a += 0.04f) {
    out.push_back({{a}});
    for (float d = 0.08f; d < 0.95f; d += 0.04f) out.push_back({{a, a + d}});
  }
  if (airborne)
    for (float d = 0.0f; d < 0.65f; d += 0.05f) {
      out.push_back({{}, d});
      for (float a = d + 0.1f; a < d + 1.0f; a += 0.06f) out.push_back({{a}, d});
    }
  return out;
}

bool swipesNow(const Plan& plan) {
  return (!plan.ups.empty() && plan.ups.front() == 0.0f) || (plan.ups.empty() && plan.dive == 0.0f);
}

/// One decision's tries, all followed along one look. The runner's way before a try's first
/// swipe is the same for every try, so it is followed once and each try branches off it.
class Search {
 public:
  Search(const Sight& sight, const Moves& moves, bool secondJumpLeft)
      : stage_(sight, moves, Planner::kHorizon + static_cast<float>(kMostHeldSteps) * kStep), nominal_(moves),
        early_(moves), late_(moves) {
    early_.latency -= kTimingSpread;
    late_.latency += kTimingSpread;
    Flight flight(stage_, nominal_, secondJumpLeft);
    float score = 0.0f;
    int held = 0;
    way_.reserve(kSteps + 1);
    for (int k = 0; k <= kSteps; ++k) {
      way_.push_back({flight, score, held});
      if (k < kSteps && !flight.dead()) {
        const float xBefore = flight.position().x;
        score += flight.step(static_cast<float>(k) * kStep);
        if (heldBack(flight, xBefore)) ++held;
      }
    }
  }

  Outcome follow(const Plan& plan, const Moves& moves) {
    ++followed;
    const float lastSwipe = std::max(plan.ups.empty() ? 0.0f : plan.ups.back(), plan.dive);
    const int from = branchStep(plan, moves.latency, lastSwipe);
    const Waypoint& branch = way_[static_cast<std::size_t>(from)];
    Flight flight = branch.flight;
    flight.useMoves(moves);
    Outcome outcome;
    outcome.score = branch.score;
    int end = kSteps + std::min(branch.held, kMostHeldSteps);
    std::size_t nextUp = 0;
    bool dived = false;
    float reflexAt = -1.0f;  // when a jump the runner would make by itself reaches the game
    for (int k = from; k < end && !flight.dead(); ++k) {
      const float t = static_cast<float>(k) * kStep;
      // Swipes reach the game after the latency.
      if (reflexAt < 0.0f && t > lastSwipe + kReflexAfter && flight.wouldJump(t)) reflexAt = t + moves.latency;
      if (reflexAt >= 0.0f && t >= reflexAt) {
        reflexAt = -1.0f;
        flight.swipeUp(t);
      } else if (nextUp < plan.ups.size() && t >= plan.ups[nextUp] + moves.latency) {
        ++nextUp;
        flight.swipeUp(t);
      }
      if (!dived && plan.dive >= 0.0f && t >= plan.dive + moves.latency) {
        dived = true;
        flight.dive();
      }
      const float xBefore = flight.position().x;
      outcome.score += flight.step(t);
      if (heldBack(flight, xBefore) && end < kSteps + kMostHeldSteps) ++end;
    }
    const float health = stage_.sight().runner.health;
    if (flight.dead()) {
      outcome.dies = true;
      outcome.score += kDeath + flight.diedAt * 100.0f;  // later is a little better than sooner
    } else if (!flight.grounded() && stage_.overGap(flight.position().x)) {
      outcome.score += kOpenEnd;
    }
    outcome.hazardsHit = flight.hazardsHit;
    outcome.energy = flight.energy;
    outcome.boosts = flight.boosts;
    const int swipes = static_cast<int>(plan.ups.size()) + (plan.dive >= 0.0f ? 1 : 0);
    outcome.score += (outcome.energy - static_cast<float>(outcome.hazardsHit) * moves.hitDamage) * healthWorth(health) +
                     static_cast<float>(outcome.boosts) * kBoost - static_cast<float>(swipes) * kSwipeCost;
    return outcome;
  }

  /// The try's score with its swipes landing as planned, held against the worst of that and of
  /// them landing a little early or a little late. Never more than the planned score.
  float robust(const Plan& plan, float nominal) {
    const float worst = std::min({nominal, follow(plan, early_).score, follow(plan, late_).score});
    return (nominal + worst) * 0.5f;
  }

  const Moves& nominal() const { return nominal_; }
  int followed = 0;

 private:
  /// The first step at which the try can differ from the way without swipes.
  int branchStep(const Plan& plan, float latency, float lastSwipe) const {
    for (int k = 0; k < kSteps; ++k) {
      const float t = static_cast<float>(k) * kStep;
      if (t > lastSwipe + kReflexAfter) return k;
      if (!plan.ups.empty() && t >= plan.ups.front() + latency) return k;
      if (plan.dive >= 0.0f && t >= plan.dive + latency) return k;
    }
    return kSteps;
  }

  /// The step went (almost) nowhere: the runner stands against something.
  static bool heldBack(const Flight& flight, float xBefore) { return flight.position().x < xBefore + 0.02f; }

  struct Waypoint {
    Flight flight;
    float score;
    int held;  ///< steps held back so far
  };
  Stage stage_;
  Moves nominal_, early_, late_;
  std::vector<Waypoint> way_;
};

/// The best robust score among tries, with the try: the tries go best planned score first, and
/// none whose planned score is below the best robust one found can do better.
struct Best {
  float score = -1e9f;
  const Plan* plan = nullptr;
};

Best bestOf(Search& search, std::vector<std::pair<float, const Plan*>> scored) {
  std::sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  Best best;
  for (const auto& [nominal, plan] : scored) {
    if (nominal <= best.score) break;
    const float score = search.robust(*plan, nominal);
    if (score > best.score) best = {score, plan};
  }
  return best;
}

struct Choice {
  Best now, later;
  float nowPlanned = -1e9f;
};

Choice choose(Search& search, const std::vector<Plan>& plans, float margin) {
  std::vector<std::pair<float, const Plan*>> now, later;
  for (const Plan& plan : plans) {
    const float nominal = search.follow(plan, search.nominal()).score;
    (swipesNow(plan) ? now : later).push_back({nominal, &plan});
  }
  Choice choice;
  choice.later = bestOf(search, later);
  for (const auto& [nominal, plan] : now) choice.nowPlanned = std::max(choice.nowPlanned, nominal);
  // A swipe now that cannot beat waiting even as planned need not be judged further.
  if (choice.nowPlanned > choice.later.score + margin) choice.now = bestOf(search, now);
  return choice;
}

}  // namespace

Outcome Planner::follow(const Sight& sight, const Plan& plan, bool secondJumpLeft) const {
  Search search(sight, moves_, secondJumpLeft);
  return search.follow(plan, moves_);
}

Swipe Planner::decide(const Sight& sight, bool secondJumpLeft) {
  Search search(sight, moves_, secondJumpLeft);
  const bool airborne = !sight.runner.grounded;
  const std::vector<Plan> usual = usualTries(airborne);
  Choice choice = choose(search, usual, kDecisionMargin);
  std::vector<Plan> hard;
  const float deathLine = kDeath * 0.5f;
  if (choice.later.score < deathLine && choice.nowPlanned < deathLine) {
    // Every usual try ends the run: look over many more timings before accepting that.
    hard = hardTries(airborne);
    hard.insert(hard.end(), usual.begin(), usual.end());
    choice = choose(search, hard, kDecisionMargin);
  } else if (choice.later.score < kHitLine && choice.nowPlanned < kHitLine) {
    // Every usual try takes a hit, whose hurt hop can end the run after the look ahead: a swipe
    // now that a harder look finds to miss it is taken; waiting stays as the usual tries judged.
    hard = hardTries(airborne);
    hard.insert(hard.end(), usual.begin(), usual.end());
    const Choice harder = choose(search, hard, kDecisionMargin);
    if (harder.now.plan && harder.now.score > kHitLine && harder.now.score > harder.later.score + kDecisionMargin)
      choice = harder;
  }
  lastEffort_ = search.followed;
  // Waiting wins ties: a swipe is made only when it is better than anything that waits.
  if (!choice.now.plan || choice.now.score <= choice.later.score + kDecisionMargin) {
    lastExpected_ = choice.later.score;
    return Swipe::None;
  }
  lastExpected_ = choice.now.score;
  return choice.now.plan->ups.empty() ? Swipe::Down : Swipe::Up;
}

}  // namespace app::autoplay
