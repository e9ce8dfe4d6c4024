/*
 * Fixed steps advance three timers and each frame compares them with their thresholds. A timer
 * past its threshold places one item and restarts at a random value, which varies the gap to the
 * next. The placers take their heights straight from drawHeight, while calc probes the physics
 * world and redraws until the height falls in a clear band.
 */
#include "game/hazards/powerupinit.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/HeightBands.h"
#include "game/hazards/PickupEnergy.h"

namespace {

constexpr float kBandBottom = -1.96f;
constexpr float kBandTop = 1.7f;
constexpr float kBoostScale = 0.6f;
constexpr float kDotPush = 40.0f;

}  // namespace

void powerupinit::start() {
  maxlow = low = kBandBottom;
  maxhigh = high1 = kBandTop;
  enegryno = usualpwr = obstacleno = 0.0f;
}

void powerupinit::fixedUpdate() {
  // Timers gain 0.5 per second, so the thresholds are in half seconds' worth: from zero, 15 takes
  // 30 s.
  const float grow = engine::Time::fixedDeltaTime() * 0.5f;
  enegryno += grow;
  usualpwr += grow;
  obstacleno += grow;
}

void powerupinit::update() {
  if (enegryno > 1.0f) placeEnergyDot();
  if (usualpwr > 15.0f) placeBoost();
  if (obstacleno > 10.0f) releaseAirHazard();
}

float powerupinit::drawHeight() const { return engine::Random::range(maxlow, maxhigh); }

void powerupinit::placeEnergyDot() {
  // The restart comes before the template check, so a missing template still waits out a new
  // interval. Starting from 0 the next dot is due after 2 s, from 0.9 after 0.2 s.
  enegryno = engine::Random::range(0.0f, 0.9f);
  const float y = drawHeight();
  if (!energyDot) return;
  engine::GameObject& dot = engine::instantiate(energyDot, {transform().position().x, y}, transform().rotation());
  const float s = engine::Random::range(0.25f, 0.5f);
  dot.transform().setLocalScale({s, s});
  // The scale that sizes the dot also determines its energy, so both must use the same `s`.
  PickupEnergy::setOn(dot, PickupEnergy::ofSpawnerDot(s));
  const float pushX = engine::Random::range(0.0f, 3.0f);
  const float pushY = engine::Random::range(-0.2f, 0.2f);
  if (auto* body = dot.getComponent<engine::Rigidbody>()) body->addForce(engine::Vec2{pushX, pushY} * kDotPush);
}

void powerupinit::placeBoost() {
  // A restart between 0.1 and 6 leaves 14.9 to 9 units to go, about 30 to 18 s.
  usualpwr = engine::Random::range(0.1f, 6.0f);
  const float y = drawHeight();
  const engine::TemplatePtr& chosen = usualpwrObj[static_cast<std::size_t>(engine::Random::range(0, 11))];
  if (!chosen) return;
  engine::GameObject& boost = engine::instantiate(chosen, {transform().position().x, y}, transform().rotation());
  boost.transform().setLocalScale({kBoostScale, kBoostScale});
}

void powerupinit::releaseAirHazard() {
  // Leaves 10 to 7 units, so air hazards come 20 to 14 s apart.
  obstacleno = engine::Random::range(0.0f, 3.0f);
  const float y = drawHeight();
  const engine::TemplatePtr& chosen = airHurt[static_cast<std::size_t>(engine::Random::range(0, 5))];
  if (!chosen) return;
  engine::GameObject& hazard = engine::instantiate(chosen, {transform().position().x, y}, transform().rotation());
  engine::Log::debug("AIR HURT ENABLED");
  if (auto* sound = hazard.getComponent<engine::AudioSource>()) {
    sound->setEnabled(true);
    sound->play();
  }
}

float powerupinit::calc() {
  engine::Physics& physics = engine::Physics::current();
  const float x = transform().position().x;
  const engine::Vec2 top{x, maxhigh};
  const engine::Vec2 bottom{x, maxlow};
  const float first = drawHeight();

  // The line runs downwards, and the code below relies on the front hit being the one nearest the
  // top.
  const auto obstacles = physics.linecastAll(top, bottom, engine::LayerMask::named({"obstacles"}));
  if (!obstacles.empty()) {
    // Above the highest obstacle.
    low = obstacles.front().point.y;
    return HeightBands{{low, maxhigh}}.redrawUntilInside(first, [this] { return drawHeight(); });
  }

  low = maxlow;
  const engine::LayerMask bases = engine::LayerMask::named({"2ndbase"});
  // The upward cast meets a base's underside and the downward one its top. A base from -0.5 to 0.2
  // gives the bands -1.96..-0.5 and 0.2..1.7.
  const auto underside = physics.linecast(bottom, top, bases);
  if (underside) {
    high1 = underside->point.y;
    const auto topside = physics.linecast(top, bottom, bases);
    high2 = topside ? topside->point.y : high1;
  } else {
    // Without a base both bands span the full height range, so the first draw already fits.
    high1 = maxhigh;
    high2 = low;
  }
  // Under the base or above it; any height when there is none.
  return HeightBands{{low, high1}, {high2, maxhigh}}.redrawUntilInside(first, [this] { return drawHeight(); });
}
