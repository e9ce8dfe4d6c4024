#pragma once
// A fresh engine with physics for the world's behaviour tests, and small templates: markers
// that only bear a name, and pieces whose root carries a box on a given layer, as a streamed
// piece carries its stream collider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"
#include "support/ScriptedRandom.h"

namespace world_test {

/// Copies are told apart by name only.
inline engine::TemplatePtr marker(const std::string& name) {
  return engine::makeTemplate(name, [](engine::GameObject&) {});
}

template <std::size_t N>
std::array<engine::TemplatePtr, N> markers(const std::string& stem) {
  std::array<engine::TemplatePtr, N> out;
  for (std::size_t i = 0; i < N; ++i) out[i] = marker(stem + std::to_string(i));
  return out;
}

/// A piece `width` wide from its pivot rightwards (its box starts a little left of the pivot,
/// so a fresh piece covers the spawner's line), on `layer`, spanning y -1..1.
inline engine::TemplatePtr piece(const std::string& name, int layer, float width = 4.0f) {
  return engine::makeTemplate(name, [layer, width](engine::GameObject& root) {
    root.setLayer(layer);
    root.addComponent<engine::BoxCollider>(engine::Vec2{width + 0.1f, 2.0f}, engine::Vec2{width * 0.5f - 0.05f, 0.0f});
  });
}

class WorldTest : public testing_support::EngineTest {
 protected:
  WorldTest() { engine.system<engine::Physics>(); }

  /// Every live root object named `name` (not marked for destruction).
  std::vector<engine::GameObject*> named(const std::string& name) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* o : engine.scene().rootObjects())
      if (o->name() == name && !o->isMarkedForDestroy()) out.push_back(o);
    return out;
  }
  int countNamed(const std::string& name) { return static_cast<int>(named(name).size()); }
  /// Live roots whose name starts with `stem`.
  int countStem(const std::string& stem) {
    int n = 0;
    for (engine::GameObject* o : engine.scene().rootObjects())
      if (o->name().rfind(stem, 0) == 0 && !o->isMarkedForDestroy()) ++n;
    return n;
  }
  /// The names of the live clones, in creation order.
  std::vector<std::string> clones() {
    std::vector<std::string> out;
    for (engine::GameObject* o : engine.scene().rootObjects())
      if (o->name().find("(Clone)") != std::string::npos && !o->isMarkedForDestroy()) out.push_back(o->name());
    return out;
  }

  /// A rider (spawner, builder or probe) at `at` with its end marker `drop` units below it.
  engine::GameObject& rider(const std::string& name, engine::Vec2 at, float drop = 3.0f) {
    engine::GameObject& o = object(name);
    o.transform().setPosition(at);
    engine::GameObject& end = object(name + " end", &o);
    end.transform().setLocalPosition({0.0f, -drop});
    return o;
  }
  static engine::GameObject* endOf(engine::GameObject& rider) { return &rider.child(0); }

  /// A static box on `layer` centred at `at`.
  engine::GameObject& box(const std::string& name, int layer, engine::Vec2 at, engine::Vec2 size = {1.0f, 1.0f}) {
    engine::GameObject& o = object(name);
    o.setLayer(layer);
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider>(size);
    return o;
  }
};

}  // namespace world_test
