/*
 * Holds the building blocks the menu's panels share: a titled card over a dimmed screen, a button
 * with a glyph and a caption, and a brightness slider. Each creates its objects under a given
 * parent and wires the callbacks. Callers keep what they are handed back and fill in the rest.
 */
#include <algorithm>

#include "content/hud/HudWidgets.h"
#include "content/menu/MenuIcons.h"
#include "content/menu/MenuPalette.h"
#include "content/menu/MenuPanels.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/state/NumberText.h"
#include "game/menus/MenuIUController.h"

namespace content::menu {

using engine::GameObject;
using engine::Vec2;
using namespace hud_widgets;
namespace colours = palette::menu;

// Returns the full-screen panel, switched off, and passes the area for its content out through
// `body`, which may be null. The menu is held by reference in the back button, so it must outlive
// the panel.
GameObject& subPanel(GameObject& root, const std::string& name, const std::string& title, MenuIUController& menu,
                     Vec2 size, GameObject** body) {
  GameObject& panel = filler(root, name);
  panel.addComponent<engine::Image>(colours::dim);
  GameObject& frame = card(panel, "card", {0.5f, 0.5f}, {0, 0}, size, colours::cardSolid, 40);
  frame.getComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
  // The shadow is a separate child of the panel, found by name, so it needs the same pivot as the
  // card or the two would come apart.
  if (GameObject* shade = panel.findChild("card shadow")) shade->getComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
  GameObject& heading = box(frame, "title", {0.5f, 1}, {0, -40}, {size.x - 400, 80});
  heading.getComponent<engine::RectTransform>()->setPivot({0.5f, 1});
  label(heading, title, 60, colours::accent, engine::TextAlign::Center, true);
  iconButton(frame, "back", {0, 1}, {40, -40}, {200, 80}, menu_icons::back(colours::cardSolid), "BACK", colours::accent,
             [&menu] { menu.back(); });
  GameObject& area = filler(frame, "body", 40);
  // The top inset of 150 clears the title, which starts 40 down and is 80 tall, and leaves 30
  // between them.
  area.getComponent<engine::RectTransform>()->setOffsetMax({-40, -150});
  if (body) *body = &area;
  panel.setActive(false);
  return panel;
}

engine::Button& iconButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                           const UiSprite& glyph, const std::string& caption, engine::Color fill,
                           std::function<void()> onClick) {
  GameObject& o = box(parent, name, anchor, position, size);
  // The corners are half the height, up to 36: a button 60 tall gets 30 and is fully round, one 80
  // tall gets 36.
  rounded(o, fill, std::min(size.y / 2.0f, 36.0f));
  auto& button = o.addComponent<engine::Button>();
  button.onClick.addListener(std::move(onClick));
  // Sizes follow the height. At 80 the glyph is 44.8 wide and starts at 20.8, so the caption's
  // area begins at 65.6.
  const float glyphSize = size.y * 0.56f;
  GameObject& mark = box(o, "icon", {0, 0.5f}, {size.y * 0.26f, 0}, {glyphSize, glyphSize});
  mark.getComponent<engine::RectTransform>()->setPivot({0, 0.5f});
  icon(mark, glyph);
  GameObject& text = filler(o, "caption");
  text.getComponent<engine::RectTransform>()->setOffsetMin({size.y * 0.26f + glyphSize, 0});
  // True when the caption should be dark: the channels of a bright fill add up to more than 1.6
  // out of 3.
  const bool dark = fill.r + fill.g + fill.b > 1.6f;
  // A long caption gets a smaller font, so it keeps clear of the glyph (bold capitals run about
  // 0.7 of their height wide).
  const float room = size.x - size.y * 0.26f - glyphSize - 20.0f;
  // On a 200 by 80 button the room is 114.4. Four letters could take 40.9, so the height's limit
  // of 32 holds; eight letters come down to 20.4. An empty caption counts as one letter, to avoid
  // dividing by zero.
  const float fontSize = std::min(size.y * 0.4f, room / (0.7f * static_cast<float>(std::max<std::size_t>(caption.size(), 1))));
  label(text, caption, fontSize, dark ? colours::cardSolid : colours::ink, engine::TextAlign::Center, true);
  return button;
}

// The slider component goes on `host`, while the fill and handle are laid out inside `track`, so
// the area that takes the drag can be larger than the bar. The track's size is read here for the
// corner radius, so it must be set beforehand.
engine::Slider& brightnessSlider(GameObject& host, GameObject& track, engine::Text& percentText, float handleSize,
                                 bool dotted) {
  GameObject& fillArea = filler(track, "fillArea");
  GameObject& fill = filler(fillArea, "fill");
  rounded(fill, colours::accentDeep, track.getComponent<engine::RectTransform>()->size().y / 2.0f).setRaycastTarget(false);
  GameObject& handleArea = filler(track, "handleArea");
  GameObject& handle = box(handleArea, "handle", {0, 0.5f}, {0, 0}, {handleSize, handleSize});
  handle.getComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
  engine::Image& knob = handle.addComponent<engine::Image>(colours::ink);
  knob.setShape(engine::ImageShape::Circle);
  if (dotted) {
    // The inset is taken from each side, so the dot is 46 percent of the handle's width.
    GameObject& dot = filler(handle, "dot", handleSize * 0.27f);
    dot.addComponent<engine::Image>(colours::accent).setShape(engine::ImageShape::Circle);
    dot.getComponent<engine::Image>()->setRaycastTarget(false);
  } else {
    knob.setRaycastTarget(false);
  }

  auto& slider = host.addComponent<engine::Slider>();
  slider.setFillRect(fill.getComponent<engine::RectTransform>());
  slider.setHandleRect(handle.getComponent<engine::RectTransform>());
  slider.setTargetGraphic(&knob);
  // Set without notifying, so the percentage text keeps what the caller wrote until the value
  // first changes.
  slider.setValueWithoutNotify(1.0f);
  // The text is held through a Ref and tested before each write, as the slider may be moved when
  // the text is gone.
  slider.onValueChanged.addListener([text = engine::Ref<engine::Text>(&percentText)](float v) {
    if (text) text->setText(NumberText::percent(v));
  });
  return slider;
}

}  // namespace content::menu
