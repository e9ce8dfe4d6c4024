/*
 * Assembles HUD widgets out of three layers: a bare child object, a RectTransform that is either
 * fixed in size or stretched over the parent, and then graphics or a button on top. The larger
 * widgets are compositions of the smaller helpers, so a change to one of those reaches cards,
 * buttons and focus rings alike. Order matters where text is fitted: the box must have its size
 * before the label is made, because the label reads its width from it.
 */
#include "content/hud/HudWidgets.h"

#include "content/hud/HudPalette.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace content::hud_widgets {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace colours = content::palette::hud;

GameObject& node(GameObject& parent, const std::string& name) { return parent.engine().createObject(name, &parent); }

GameObject& box(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& o = node(parent, name);
  o.addComponent<engine::RectTransform>().place(anchor, anchor, position, size);
  return o;
}

GameObject& filler(GameObject& parent, const std::string& name, float inset) {
  GameObject& o = node(parent, name);
  o.addComponent<engine::RectTransform>().stretch(inset, inset, inset, inset);
  return o;
}

engine::Image& rounded(GameObject& o, Color color, float radius) {
  engine::Image& i = o.addComponent<engine::Image>(color);
  i.setRounded(radius);
  return i;
}

engine::Text& label(GameObject& o, std::string text, float size, Color color, engine::TextAlign align, bool bold) {
  engine::Text& t = o.addComponent<engine::Text>(std::move(text), size, color);
  t.setAlignment(align);
  t.setBold(bold);
  return t;
}

engine::Image& icon(GameObject& o, const UiSprite& sprite) {
  engine::Image& i = o.addComponent<engine::Image>();
  sprite.applyTo(i);
  i.setRaycastTarget(false);
  return i;
}

GameObject& card(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
                 float radius) {
  // The shadow is a sibling made before the card, so it lies behind it, 6 units lower. Hiding or
  // moving the returned card leaves the shadow where it is; a caller that toggles the pair needs a
  // common parent.
  GameObject& shade = box(parent, name + " shadow", anchor, position + Vec2{0.0f, -6.0f}, size);
  rounded(shade, colours::shadow, radius).setRaycastTarget(false);
  GameObject& o = box(parent, name, anchor, position, size);
  rounded(o, color, radius);
  return o;
}

engine::Button& pillButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& caption, std::function<void()> onClick) {
  return pillButton(parent, name, anchor, position, size, caption, colours::accent, colours::cardSolid,
                    std::move(onClick));
}

engine::Button& pillButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& caption, Color fill, Color ink, std::function<void()> onClick) {
  GameObject& o = box(parent, name, anchor, position, size);
  // A radius of half the height turns the short ends into half circles.
  rounded(o, fill, size.y / 2.0f);
  auto& button = o.addComponent<engine::Button>();
  button.onClick.addListener(std::move(onClick));
  // The caption leaves 0.3 of the height free at either end, clear of the round caps: a 520 by 100
  // button gives it 460 units, with text of size 46 before fitting.
  GameObject& text = box(o, "caption", {0.5f, 0.5f}, {0, 0}, {size.x - size.y * 0.6f, size.y});
  fittedLabel(text, caption, size.y * 0.46f, ink, engine::TextAlign::Center, true);
  focusRing(o);
  return button;
}

GameObject& focusRing(GameObject& control) {
  constexpr float kGap = 9.0f;
  constexpr float kThickness = 5.0f;
  // The negative inset pushes the ring 9 units outside the control on every side. Its 5-unit bars
  // lie along the inner edge, which leaves a gap of 4.
  GameObject& ring = filler(control, "focus", -kGap);
  auto bar = [&](const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 size) {
    GameObject& b = node(ring, name);
    auto& r = b.addComponent<engine::RectTransform>();
    r.setAnchors(anchorMin, anchorMax);
    // The pivot sits midway between the anchors, so the top bar gets {0.5, 1} and grows inwards. A
    // size of 0 along the stretched axis means the full length of that side.
    r.setPivot({(anchorMin.x + anchorMax.x) / 2.0f, (anchorMin.y + anchorMax.y) / 2.0f});
    r.setSizeDelta(size);
    r.setAnchoredPosition({0, 0});
    b.addComponent<engine::Image>(colours::ink).setRaycastTarget(false);
  };
  bar("top", {0, 1}, {1, 1}, {0, kThickness});
  bar("bottom", {0, 0}, {1, 0}, {0, kThickness});
  bar("left", {0, 0}, {0, 1}, {kThickness, 0});
  bar("right", {1, 0}, {1, 1}, {kThickness, 0});
  ring.setActive(false);
  return ring;
}

engine::Text& fittedLabel(GameObject& o, std::string text, float size, Color color, engine::TextAlign align,
                          bool bold) {
  const auto* rect = o.getComponent<engine::RectTransform>();
  // The size delta equals the width only while both anchors coincide, as box sets them. Without a
  // rect or a positive value the text keeps its size.
  const float width = rect ? rect->sizeDelta().x : 0.0f;
  if (width > 0.0f) {
    engine::TextStyle style;
    style.size = size;
    style.bold = bold;
    const float measured = engine::Renderer::measureText(text, style).x;
    // Text only shrinks, never grows: 600 units measured at size 46 in a 460-unit box give 46 *
    // 460 / 600, about 35.3.
    if (measured > width) size *= width / measured;
  }
  return label(o, std::move(text), size, color, align, bold);
}

}  // namespace content::hud_widgets
