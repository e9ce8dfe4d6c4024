#pragma once
// A fresh engine with physics and audio, named layers, and small templates for the spawners'
// tests: pick-ups whose first child carries a pick-up double, obstacles that only bear a name.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "content/Layers.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/PickupEnergy.h"
#include "game/hazards/SideDrift.h"
#include "support/EngineFixture.h"
#include "support/ScriptedRandom.h"

namespace hazards_test {

/// Stands in for the pick-up behaviour: keeps the energy value it is given.
class PickupDouble : public engine::Behaviour, public PickupEnergy {
 public:
  int value = -1;
  void setEnergyValue(int v) override { value = v; }
  int energyValue() const override { return value; }
};

/// Stands in for the sideways drift: counts its starts.
class DriftDouble : public engine::Behaviour, public SideDrift {
 public:
  int starts = 0;

 protected:
  void start() override { ++starts; }
};

/// A pick-up root with a rigid body (no gravity) and a first child that carries the double.
inline engine::TemplatePtr pickupTemplate(const std::string& name, bool drifts = false) {
  return engine::makeTemplate(name, [name, drifts](engine::GameObject& root) {
    root.setLayer(content::layer::kPowerups);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setGravityScale(0.0f);
    if (drifts) root.addComponent<DriftDouble>();
    engine::GameObject& carrier = root.engine().createObject(name + "(Clone)", &root);
    carrier.addComponent<PickupDouble>();
  });
}

/// A bare template: its copies are told apart by name only.
inline engine::TemplatePtr namedTemplate(const std::string& name) {
  return engine::makeTemplate(name, [](engine::GameObject&) {});
}

inline std::vector<engine::TemplatePtr> namedTemplates(const std::string& stem, int count) {
  std::vector<engine::TemplatePtr> out;
  for (int i = 0; i < count; ++i) out.push_back(namedTemplate(stem + std::to_string(i)));
  return out;
}

/// An air hazard with a looping sound that is off in the template.
inline engine::TemplatePtr airTemplate(const std::string& name) {
  return engine::makeTemplate(name, [](engine::GameObject& root) {
    root.setTag("airhurt");
    auto clip = std::make_shared<engine::AudioClip>("buzz", std::vector<float>(441, 0.1f));
    auto& sound = root.addComponent<engine::AudioSource>(clip, 1.0f, true);
    sound.setEnabled(false);
  });
}

/// A random source that hands out queued values and records the integer ranges asked for.
class RecordingRandom final : public engine::RandomSource {
 public:
  std::deque<int> ints;
  std::deque<float> floats;
  std::vector<std::pair<int, int>> intRanges;

  int range(int minInclusive, int maxExclusive) override {
    intRanges.emplace_back(minInclusive, maxExclusive);
    // Unqueued draws walk through the range, so a redraw loop always moves on.
    if (ints.empty()) return maxExclusive > minInclusive ? minInclusive + walk_++ % (maxExclusive - minInclusive) : minInclusive;
    int v = ints.front();
    ints.pop_front();
    return v;
  }
  float range(float minInclusive, float) override {
    if (floats.empty()) return minInclusive;
    float v = floats.front();
    floats.pop_front();
    return v;
  }
  void seed(std::uint64_t) override {}

 private:
  int walk_ = 0;
};

class HazardTest : public testing_support::EngineTest {
 protected:
  HazardTest() {
    engine.system<engine::Physics>();
    engine.system<engine::AudioSystem>();
    engine::Physics::setLayerName(content::layer::kObstacles, "obstacles");
    engine::Physics::setLayerName(content::layer::kSecondBase, "2ndbase");
    engine::Physics::setLayerName(content::layer::kPowerups, "powerups");
  }

  /// Root objects of the open scene whose name is `name`, in creation order, not yet destroyed.
  std::vector<engine::GameObject*> roots(const std::string& name) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* o : engine.scene().rootObjects())
      if (o->name() == name && !o->isMarkedForDestroy()) out.push_back(o);
    return out;
  }
  /// Names of every root whose name ends in "(Clone)", in creation order.
  std::vector<std::string> clones() {
    std::vector<std::string> out;
    for (engine::GameObject* o : engine.scene().rootObjects())
      if (o->name().ends_with("(Clone)") && !o->isMarkedForDestroy()) out.push_back(o->name());
    return out;
  }
  /// Frames of 1/60 s for `seconds` of game time.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  /// A probe of type P as the next child of `spawner`, its line running `length` units down.
  template <class P>
  P& probe(engine::GameObject& spawner, float length = 3.0f) {
    engine::GameObject& p = object("probe", &spawner);
    engine::GameObject& end = object("end", &p);
    end.transform().setLocalPosition({0.0f, -length});
    auto& component = p.addComponent<P>();
    component.endI = engine::Ref<engine::GameObject>(end);
    return component;
  }

  engine::GameObject& box(const std::string& name, int layer, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& o = object(name);
    o.setLayer(layer);
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider>(size);
    return o;
  }
};

}  // namespace hazards_test
