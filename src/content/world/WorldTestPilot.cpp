#include "content/world/WorldTestPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/hud/GameUIController.h"
#include "game/run/charVelocityController.h"
#include "game/run/charscript.h"
#include "game/run/mainfile.h"

namespace content::world {
namespace {

constexpr float kRefillBelow = 75.0f;  // the second jump needs more than 60
constexpr float kFeet = 0.32f;
constexpr float kGroundLine = -2.3f;
constexpr std::int64_t kFramesBetweenJumps = 12;
constexpr std::int64_t kFramesBeforeRevive = 45;

engine::LayerMask walkable() { return engine::LayerMask::named({"ground", "2ndbase"}); }

}  // namespace

bool WorldTestPilot::groundAt(float x, float fromY, float depth) const {
  return engine::Physics::current().linecast({x, fromY}, {x, fromY - depth}, walkable()).has_value();
}

bool WorldTestPilot::landsOnGround(engine::Vec2 at, engine::Vec2 velocity, float gravityScale) const {
  // Where the feet come down to the ground line on the present arc, and whether ground is there.
  const float g = 9.81f * gravityScale;
  const float drop = std::max(at.y - kFeet - kGroundLine, 0.0f);
  const float t = (velocity.y + std::sqrt(velocity.y * velocity.y + 2.0f * g * drop)) / g;
  const float landing = at.x + velocity.x * t;
  // The round front must not meet the far wall below its top: ground from a little behind.
  return groundAt(landing - 0.2f, 0.0f, 3.0f) && groundAt(landing + 0.3f, 0.0f, 3.0f);
}

void WorldTestPilot::jump(charscript& runner) {
  const std::int64_t frame = engine::Time::frameCount();
  if (frame - lastJump_ < kFramesBetweenJumps) return;
  lastJump_ = frame;
  runner.charJump();
}

void WorldTestPilot::revive(charscript& runner) {
  // Back on its feet on the next stretch of ground, so the scene keeps showing the world.
  float x = runner.transform().position().x;
  for (int step = 0; step < 40 && !(groundAt(x, 0.0f, 3.0f) && groundAt(x + 1.0f, 0.0f, 3.0f)); ++step) x += 0.5f;
  runner.transform().setPosition({x + 0.5f, runner.transform().position().y});
  runner.resetCharacter();
  runner.generatehealth();
  if (runner.animator) runner.animator->setTrigger("afterlife");
  runner.setEnabled(true);
  if (mainfile* controller = mainfile::MainFile.get()) controller->levelfailed = false;
  revivals += 1;
}

void WorldTestPilot::update() {
  charscript* runner = charscript::script.get();
  engine::Rigidbody* body = charscript::Body();
  if (!runner || !body) return;
  const std::int64_t frame = engine::Time::frameCount();
  if (engine::Input::touchCount() > 0) handedOver_ = true;
  if (!runner->enabled()) {
    if (diedAt_ < 0) {
      diedAt_ = frame;
      const mainfile* controller = mainfile::MainFile.get();
      const float distance = controller ? controller->distance : 0.0f;
      // The scene has no HUD: the pilot counts the life for the run report itself.
      RunEndTally& tally = GameUIController::tally;
      const float life = distance - (lifeFrom_ < 0.0f ? distance : lifeFrom_);
      ++tally.deaths;
      tally.milesBanked += life;
      tally.bestSceneMiles = std::max(tally.bestSceneMiles, life);
      const engine::Vec2 at = runner->transform().position();
      engine::Log::debug("pilot: the run ended at x " + std::to_string(at.x) + " y " + std::to_string(at.y) + " health " +
                         std::to_string(runner->health));
      lifeFrom_ = distance;
    }
    if (frame - diedAt_ >= kFramesBeforeRevive) {
      revive(*runner);
      diedAt_ = -1;
    }
    return;
  }
  if (runner->health < kRefillBelow) runner->generatehealth();
  if (lifeFrom_ < 0.0f) {
    const mainfile* controller = mainfile::MainFile.get();
    lifeFrom_ = controller ? controller->distance : 0.0f;
  }
  if (handedOver_) return;
  const engine::Vec2 at = runner->transform().position();
  const engine::Vec2 velocity = body->velocity();
  if (charscript::grounded) {
    // Take off a little before an edge; the lead grows with the speed.
    const float lead = 0.35f + velocity.x * 0.06f;
    if (!groundAt(at.x + lead, at.y - kFeet + 0.2f, 0.6f)) jump(*runner);
    return;
  }
  // Past the top of a jump that would come down in a gap: spend the second jump.
  if (velocity.y < 0.5f && !landsOnGround(at, velocity, body->gravityScale())) jump(*runner);
}

void WorldRunDriver::update() {
  mainfile* controller = mainfile::MainFile.get();
  const float distance = controller ? controller->distance : 0.0f;
  const float speed = distance / charVelocityController::milesPerSpeedUnit + charVelocityController::baseSpeed;
  transform().translate({speed * engine::Time::deltaTime(), 0.0f});
  if (controller) controller->distanceAdder = speed / charVelocityController::speedPerMileStep;
}

}  // namespace content::world
