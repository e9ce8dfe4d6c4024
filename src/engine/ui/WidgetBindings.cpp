#include "engine/ui/WidgetBindings.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::bindings {
namespace {

/// A binding that writes through `Apply` to the first component of type C on the object: a plain
/// function, which an animation track calls directly.
template <class C, class T, auto Apply>
PropertyBinding<T> onComponent(std::string name) {
  return {std::move(name), +[](GameObject& o, T value) {
            if (C* c = o.getComponent<C>()) Apply(*c, value);
          }};
}

}  // namespace

PropertyBinding<float> imageFillAmount() {
  return onComponent<Image, float, [](Image& i, float v) { i.setFillAmount(v); }>("fillAmount");
}

PropertyBinding<Color> graphicColor() {
  return onComponent<Graphic, Color, [](Graphic& g, Color c) { g.setColor(c); }>("color");
}

PropertyBinding<float> graphicAlpha() {
  return onComponent<Graphic, float, [](Graphic& g, float a) { g.setAlpha(a); }>("alpha");
}

PropertyBinding<float> textFontSize() {
  return onComponent<Text, float, [](Text& t, float size) { t.setFontSize(size); }>("fontSize");
}

PropertyBinding<float> canvasGroupAlpha() {
  return onComponent<CanvasGroup, float, [](CanvasGroup& g, float a) { g.setAlpha(a); }>("groupAlpha");
}

PropertyBinding<Vec2> anchoredPosition() {
  return onComponent<RectTransform, Vec2, [](RectTransform& r, Vec2 p) { r.setAnchoredPosition(p); }>(
      "anchoredPosition");
}

}  // namespace engine::bindings
