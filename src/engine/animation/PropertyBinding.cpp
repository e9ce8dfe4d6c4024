#include "engine/animation/PropertyBinding.h"

#include "engine/core/GameObject.h"

namespace engine::bindings {

// A clip holding a value writes nothing: a transform left as it was is not a change that
// layouts, physics and visibility have to look at. The setters are plain functions, which a track
// calls directly.

PropertyBinding<Vec2> localPosition() {
  return {"position", +[](GameObject& o, Vec2 p) {
            if (o.transform().localPosition() != p) o.transform().setLocalPosition(p);
          }};
}

PropertyBinding<Vec2> localScale() {
  return {"scale", +[](GameObject& o, Vec2 s) {
            if (o.transform().localScale() != s) o.transform().setLocalScale(s);
          }};
}

PropertyBinding<float> localRotation() {
  return {"rotation", +[](GameObject& o, float degrees) {
            if (o.transform().localRotation() != degrees) o.transform().setLocalRotation(degrees);
          }};
}

PropertyBinding<bool> active() {
  return {"active", +[](GameObject& o, bool on) {
            if (o.activeSelf() != on) o.setActive(on);
          }};
}

}  // namespace engine::bindings
