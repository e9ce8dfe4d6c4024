#include "content/hud/HudWidgets.h"

#include "content/hud/HudPalette.h"
#include "engine/core/Engine.h"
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
  GameObject& shade = box(parent, name + " shadow", anchor, position + Vec2{0.0f, -6.0f}, size);
  rounded(shade, colours::shadow, radius).setRaycastTarget(false);
  GameObject& o = box(parent, name, anchor, position, size);
  rounded(o, color, radius);
  return o;
}

engine::Button& pillButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& caption, std::function<void()> onClick) {
  GameObject& o = box(parent, name, anchor, position, size);
  rounded(o, colours::accent, size.y / 2.0f);
  auto& button = o.addComponent<engine::Button>();
  button.onClick.addListener(std::move(onClick));
  GameObject& text = filler(o, "caption");
  label(text, caption, size.y * 0.46f, colours::cardSolid, engine::TextAlign::Center, true);
  return button;
}

}  // namespace content::hud_widgets
