#pragma once
// Widget properties that animation clips can drive, alongside the built-in transform ones:
//
//   clip.track<float>("healthBar", bindings::imageFillAmount(), {{0, 1}, {0.5f, 0.3f}});
//
// Each binding writes to the first matching component of the addressed object and does nothing
// on an object without one.
#include "engine/animation/PropertyBinding.h"
#include "engine/core/Math.h"

namespace engine::bindings {

/// Image fill amount, 0..1.
PropertyBinding<float> imageFillAmount();
/// Colour of the object's image or text, alpha included.
PropertyBinding<Color> graphicColor();
/// Alpha alone of the object's image or text; red, green and blue are kept.
PropertyBinding<float> graphicAlpha();
/// Text font size, reference pixels.
PropertyBinding<float> textFontSize();
/// Opacity of the object's canvas group.
PropertyBinding<float> canvasGroupAlpha();
/// RectTransform anchored position, reference pixels.
PropertyBinding<Vec2> anchoredPosition();

}  // namespace engine::bindings
