#pragma once
// A fresh engine with its physics, small builders for pieces and bodies, and a behaviour that
// writes every contact it hears as "<object>:<event>:<other object>".
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace physics_test {

using namespace engine;

class ContactLog : public Behaviour {
 public:
  ContactLog(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

  /// Called after each entry is written, with the event name and the other collider.
  std::function<void(const std::string& event, Collider& other)> hook;
  Collision lastCollision;

 protected:
  void onTriggerEnter(Collider& other) override { note("enter", other); }
  void onTriggerStay(Collider& other) override { note("stay", other); }
  void onTriggerExit(Collider& other) override { note("exit", other); }
  void onCollisionEnter(const Collision& c) override {
    lastCollision = c;
    note("hit", *c.collider);
  }
  void onCollisionExit(const Collision& c) override { note("unhit", *c.collider); }

 private:
  void note(const std::string& event, Collider& other) {
    log_.push_back(name_ + ":" + event + ":" + other.gameObject().name());
    if (hook) hook(event, other);
  }

  std::vector<std::string>& log_;
  std::string name_;
};

class PhysicsTest : public testing_support::EngineTest {
 protected:
  static constexpr double kStep = 0.02;

  Physics& physics = engine.system<Physics>();

  ~PhysicsTest() override {
    // The layer matrix is process-wide: leave it as a new launch finds it.
    for (int a = 0; a < Physics::kLayerCount; ++a)
      for (int b = 0; b < Physics::kLayerCount; ++b) Physics::ignoreLayerCollision(a, b, false);
  }

  /// Frames of exactly one fixed step each.
  void steps(int n) { frames(n, kStep); }

  /// Opens a fresh scene; the builders below fill it while `build` runs.
  void openScene(const std::function<void()>& build) {
    engine.openScene(0, "physics test", [&](Scene& scene) {
      building_ = &scene;
      build();
      building_ = nullptr;
    });
  }
  GameObject& make(const std::string& name, GameObject* parent = nullptr) {
    return building_ ? building_->createObject(name, parent) : engine.createObject(name, parent);
  }

  GameObject& box(const std::string& name, Vec2 position, Vec2 size, int layer = 0, GameObject* parent = nullptr) {
    GameObject& o = make(name, parent);
    o.setLayer(layer);
    o.transform().setPosition(position);
    o.addComponent<BoxCollider>(size);
    return o;
  }
  GameObject& ball(const std::string& name, Vec2 position, float radius, int layer = 0, GameObject* parent = nullptr) {
    GameObject& o = make(name, parent);
    o.setLayer(layer);
    o.transform().setPosition(position);
    o.addComponent<CircleCollider>(radius);
    return o;
  }
  Rigidbody& body(GameObject& o, BodyType type = BodyType::Dynamic) {
    Rigidbody& rb = o.addComponent<Rigidbody>();
    rb.setBodyType(type);
    return rb;
  }
  ContactLog& listen(GameObject& o) { return o.addComponent<ContactLog>(log, o.name()); }

 private:
  Scene* building_ = nullptr;

 protected:

  int count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
  bool heard(const std::string& entry) const { return count(entry) > 0; }
  int countPrefix(const std::string& prefix) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](auto& e) { return e.rfind(prefix, 0) == 0; }));
  }
};

}  // namespace physics_test
