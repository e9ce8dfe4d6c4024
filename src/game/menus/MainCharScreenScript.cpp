/*
 * Moves a pupil one small step a frame toward a target chosen afresh each time: the boost last
 * reported in the trigger, else the parent's position. The trigger events only record what to look
 * at; the frame update does the squashing, limiting and moving. Blinking runs apart from this, on
 * a fixed-step timer.
 */
#include "game/menus/MainCharScreenScript.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

// The limit is an arch, highest in the middle: 0.12 above yMin at dx = 0, and about 0.092 above it
// at dx = 0.17.
float MainCharScreenScript::upperLimit(float yMin, float dx) { return yMin + 0.12f * std::cos(std::abs(dx) / 0.244f); }

void MainCharScreenScript::start() {
  timecount = 0.0f;
  timelimit = firstBlink;
  follow = false;
  engine::GameObject* pupil = eye.get();
  if (!pupil) return;
  InitPos = pupil->transform().position();
  yMin = InitPos.y;
  xMin = InitPos.x - sideReach;
  xMax = InitPos.x + sideReach;
  yMax = InitPos.y + upReach;
}

void MainCharScreenScript::fixedUpdate() {
  timecount += engine::Time::fixedDeltaTime();
  if (timecount <= timelimit) return;
  // A random head start varies the gap: from 1.5 the next blink comes about 8.5 seconds later.
  timecount = engine::Random::range(0.0f, 2.0f);
  if (engine::GameObject* pupil = eye.get())
    if (auto* animator = pupil->getComponent<engine::Animator>()) animator->setTrigger("closeEye");
}

void MainCharScreenScript::update() {
  engine::GameObject* pupil = eye.get();
  if (!pupil) return;
  engine::Transform& t = pupil->transform();
  diff = t.position() - InitPos;
  t.setLocalScale({1.0f - std::abs(diff.x / 1.1f), 1.0f - 0.5f * diff.y});
  yMax = upperLimit(yMin, diff.x);
  // The inner max keeps the bounds in order, because std::clamp is undefined when the upper one is
  // below the lower.
  t.setPosition({std::clamp(t.position().x, xMin, xMax), std::clamp(t.position().y, yMin, std::max(yMin, yMax))});
  engine::GameObject* looked = follow ? followObj.get() : nullptr;
  const engine::Vec2 target = looked ? looked->transform().position()
                              : pupil->parent() ? pupil->parent()->transform().position()
                                                : InitPos;
  t.setPosition(engine::Vec2::moveTowards(t.position(), target, step));
}

bool MainCharScreenScript::isBoost(const engine::Collider& other) {
  return other.layer() == engine::Physics::layerNamed("powerups");
}

void MainCharScreenScript::onTriggerStay(engine::Collider& other) {
  if (!isBoost(other)) return;
  followObj.reset(&other.gameObject());
  follow = true;
}

void MainCharScreenScript::onTriggerExit(engine::Collider& other) {
  // If another boost is still inside, its next stay event turns the following on again.
  if (isBoost(other)) follow = false;
}
