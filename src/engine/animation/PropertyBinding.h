#pragma once
// How an animation track reaches a property of an object: a named setter. The transform and
// the active flag come built in; renderers and widgets plug in their own properties (colour,
// fill amount, font size) by handing a track a binding, without the animator knowing them.
//
//   PropertyBinding<Color> spriteColor{"color", [](GameObject& o, Color c) {
//     if (auto* s = o.getComponent<SpriteRenderer>()) s->setColor(c);
//   }};
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

template <class T>
struct PropertyBinding {
  /// Shown in diagnostics ("position", "color", "fillAmount").
  std::string name;
  /// Writes the sampled value to the object the track addresses. Must tolerate an object that
  /// lacks the component it looks for (do nothing then).
  std::function<void(GameObject&, T)> set;
};

/// The built-in properties.
namespace bindings {
/// Local position (relative to the parent), in world units.
PropertyBinding<Vec2> localPosition();
/// Local scale.
PropertyBinding<Vec2> localScale();
/// Local rotation about z, in degrees; keys are interpolated as plain numbers (no wrapping).
PropertyBinding<float> localRotation();
/// The object's own active flag.
PropertyBinding<bool> active();
}  // namespace bindings

}  // namespace engine
