#include "engine/ui/WidgetBindings.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::bindings {
namespace {

/// A binding that writes through `apply` to the first component of type C on the object.
template <class C, class T, class F>
PropertyBinding<T> onComponent(std::string name, F apply) {
  return {std::move(name), [apply](GameObject& o, T value) {
            if (C* c = o.getComponent<C>()) apply(*c, value);
          }};
}

}  // namespace

PropertyBinding<float> imageFillAmount() {
  return onComponent<Image, float>("fillAmount", [](Image& i, float v) { i.setFillAmount(v); });
}

PropertyBinding<Color> graphicColor() {
  return onComponent<Graphic, Color>("color", [](Graphic& g, Color c) { g.setColor(c); });
}

PropertyBinding<float> graphicAlpha() {
  return onComponent<Graphic, float>("alpha", [](Graphic& g, float a) { g.setAlpha(a); });
}

PropertyBinding<float> textFontSize() {
  return onComponent<Text, float>("fontSize", [](Text& t, float size) { t.setFontSize(size); });
}

PropertyBinding<float> canvasGroupAlpha() {
  return onComponent<CanvasGroup, float>("groupAlpha", [](CanvasGroup& g, float a) { g.setAlpha(a); });
}

PropertyBinding<Vec2> anchoredPosition() {
  return onComponent<RectTransform, Vec2>("anchoredPosition",
                                          [](RectTransform& r, Vec2 p) { r.setAnchoredPosition(p); });
}

}  // namespace engine::bindings
