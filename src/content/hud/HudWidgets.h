#pragma once
// Building blocks of the HUD's screens: widgets placed or stretched in their parent, cards with
// a soft shadow, labels, icon images and buttons.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/UiSprite.h"

namespace content::hud_widgets {

engine::GameObject& node(engine::GameObject& parent, const std::string& name);
/// A fixed-size widget: anchor and pivot at `anchor`, `position` from it (reference pixels).
engine::GameObject& box(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                        engine::Vec2 position, engine::Vec2 size);
/// A widget stretched over its parent, inset by `inset` on every side.
engine::GameObject& filler(engine::GameObject& parent, const std::string& name, float inset = 0.0f);

engine::Image& rounded(engine::GameObject& o, engine::Color color, float radius);
engine::Text& label(engine::GameObject& o, std::string text, float size, engine::Color color,
                    engine::TextAlign align = engine::TextAlign::Center, bool bold = false);
/// An image showing `sprite`; presses pass through it.
engine::Image& icon(engine::GameObject& o, const UiSprite& sprite);
/// A rounded card with a soft shadow below it.
engine::GameObject& card(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                         engine::Vec2 position, engine::Vec2 size, engine::Color color, float radius);
/// A pill-shaped button with a caption that calls `onClick`.
engine::Button& pillButton(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, const std::string& caption,
                           std::function<void()> onClick);
/// The same in other colours (a secondary button: a quieter fill, light ink).
engine::Button& pillButton(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, const std::string& caption,
                           engine::Color fill, engine::Color ink, std::function<void()> onClick);
/// The ring a keyboard focus shows round `control`: its hidden child "focus" (see KeyFocus).
engine::GameObject& focusRing(engine::GameObject& control);
/// A label whose size shrinks, when needed, so that the text fits its box's width.
engine::Text& fittedLabel(engine::GameObject& o, std::string text, float size, engine::Color color,
                          engine::TextAlign align = engine::TextAlign::Center, bool bold = false);

}  // namespace content::hud_widgets
