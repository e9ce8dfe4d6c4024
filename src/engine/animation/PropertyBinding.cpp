#include "engine/animation/PropertyBinding.h"

#include "engine/core/GameObject.h"

namespace engine::bindings {

PropertyBinding<Vec2> localPosition() {
  return {"position", [](GameObject& o, Vec2 p) { o.transform().setLocalPosition(p); }};
}

PropertyBinding<Vec2> localScale() {
  return {"scale", [](GameObject& o, Vec2 s) { o.transform().setLocalScale(s); }};
}

PropertyBinding<float> localRotation() {
  return {"rotation", [](GameObject& o, float degrees) { o.transform().setLocalRotation(degrees); }};
}

PropertyBinding<bool> active() {
  return {"active", [](GameObject& o, bool on) {
            if (o.activeSelf() != on) o.setActive(on);
          }};
}

}  // namespace engine::bindings
