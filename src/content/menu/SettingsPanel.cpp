/*
 * Builds the settings card in two columns: three toggles on the left, brightness and four link
 * buttons on the right. Presses go to the controller as a number, through `sound` for the toggles
 * and `socialButton` for the links. In return the controller receives the indicators, the slider,
 * the percentage text and the panel, so it can show the current settings.
 */
#include "content/hud/HudWidgets.h"
#include "content/menu/MenuIcons.h"
#include "content/menu/MenuPalette.h"
#include "content/menu/MenuPanels.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/menus/MenuIUController.h"

namespace content::menu {
namespace {

using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace hud_widgets;
namespace colours = palette::menu;

constexpr float kRowWidth = 560.0f;
constexpr float kRowHeight = 104.0f;

/// A setting's row: the whole row is the toggle; the switch on the right shows "OFF" on its
/// track and the indicator ("ON", the knob to the right) over it while the setting is on.
GameObject& toggleRow(GameObject& body, const std::string& name, Vec2 at, const UiSprite& glyph,
                      const std::string& caption, std::function<void()> onClick) {
  // What is returned is the "on" indicator, not the row: the caller gives it to the controller,
  // and showing or hiding it is what flips the switch.
  GameObject& row = box(body, name, {0, 1}, at, {kRowWidth, kRowHeight});
  rounded(row, colours::row, 26);
  row.addComponent<engine::Button>().onClick.addListener(std::move(onClick));
  GameObject& mark = box(row, "icon", {0, 0.5f}, {26, 0}, {58, 58});
  icon(mark, glyph);
  GameObject& text = box(row, "caption", {0, 0.5f}, {106, 0}, {290, 60});
  // Captions over 10 characters get the smaller size to fit the 290 width: "SOUND EFFECTS" has 13
  // and is set at 27, "VIBRATION" has 9 and stays at 36. The caption and the switch's parts ignore
  // raycasts so that a press on them still reaches the row's button.
  label(text, caption, caption.size() > 10 ? 27.0f : 36.0f, colours::ink, TextAlign::Left, true).setRaycastTarget(false);

  GameObject& track = box(row, "switch", {1, 0.5f}, {-26, 0}, {150, 64});
  rounded(track, colours::off, 32).setRaycastTarget(false);
  GameObject& offText = box(track, "off", {1, 0.5f}, {-18, 0}, {80, 50});
  label(offText, "OFF", 28, colours::muted, TextAlign::Right, true).setRaycastTarget(false);
  // A knob of 52 in a track 64 high leaves 6 above and below, matching the 6 at the side.
  GameObject& knobOff = box(track, "knob", {0, 0.5f}, {6, 0}, {52, 52});
  knobOff.addComponent<engine::Image>(colours::muted).setShape(engine::ImageShape::Circle);
  knobOff.getComponent<engine::Image>()->setRaycastTarget(false);

  // Fills the whole track and is added after the "OFF" text and left knob, so while active it
  // hides both and they need no switching of their own.
  GameObject& on = filler(track, "on");
  rounded(on, colours::teal, 32).setRaycastTarget(false);
  GameObject& onText = box(on, "label", {0, 0.5f}, {20, 0}, {70, 50});
  label(onText, "ON", 28, colours::ink, TextAlign::Left, true).setRaycastTarget(false);
  GameObject& knobOn = box(on, "knob", {1, 0.5f}, {-6, 0}, {52, 52});
  knobOn.addComponent<engine::Image>(colours::ink).setShape(engine::ImageShape::Circle);
  knobOn.getComponent<engine::Image>()->setRaycastTarget(false);
  return on;
}

void brightnessRow(GameObject& body, MenuIUController& menu, Vec2 at) {
  GameObject& row = box(body, "brightness", {0, 1}, at, {kRowWidth, 150});
  rounded(row, colours::row, 26);
  GameObject& mark = box(row, "icon", {0, 1}, {26, -18}, {58, 58});
  icon(mark, menu_icons::sun(colours::accent));
  GameObject& caption = box(row, "caption", {0, 1}, {106, -20}, {290, 56});
  label(caption, "BRIGHTNESS", 36, colours::ink, TextAlign::Left, true);
  GameObject& percent = box(row, "percent", {1, 1}, {-30, -20}, {150, 56});
  // The text starts at "100 %" to agree with the slider, which starts at 1.
  engine::Text& percentText = label(percent, "100 %", 34, colours::accent, TextAlign::Right, true);

  GameObject& sliderObject = box(row, "slider", {0.5f, 0}, {0, 26}, {kRowWidth - 70, 26});
  rounded(sliderObject, colours::track, 13);
  // The same object serves as host and track, so the bar that is drawn is also what takes the
  // drag. The handle, at 52, is twice the bar's height.
  auto& slider = brightnessSlider(sliderObject, sliderObject, percentText, 52, true);
  menu.brightnessSlider.reset(&slider);
  menu.brightnessValueText.reset(&percentText);
}

/// Share and links, two by two below the brightness.
void socialButtons(GameObject& body, MenuIUController& menu, float left, float top) {
  struct Link {
    const char* name;
    const char* caption;
    int p;
  };
  // The order here is the order on screen, while `p` is the number the controller expects, so the
  // two are independent: "FACEBOOK" comes third but sends 0.
  const Link links[] = {{"share", "SHARE", 2}, {"rate", "RATE", 3}, {"facebook", "FACEBOOK", 0}, {"twitter", "TWITTER", 1}};
  const Vec2 size{(kRowWidth - 24.0f) / 2.0f, 96};
  for (int i = 0; i < 4; ++i) {
    const Link& link = links[i];
    // Even indices go left and odd ones right, with a new row after two. Buttons are (560 - 24) /
    // 2 = 268 wide, so index 3 lands 292 to the right and 120 below the first.
    const Vec2 at{left + static_cast<float>(i % 2) * (size.x + 24.0f), top - static_cast<float>(i / 2) * (size.y + 24.0f)};
    const int p = link.p;
    const UiSprite glyph = p == 2 ? menu_icons::share(colours::ink) : p == 3 ? menu_icons::star(colours::accent)
                                                                              : menu_icons::link(colours::ink);
    // `p` is captured by value because the table is gone by the time a button is pressed.
    iconButton(body, link.name, {0, 1}, at, size, glyph, link.caption, colours::row, [&menu, p] { menu.socialButton(p); });
  }
}

}  // namespace

GameObject& buildSettingsPanel(GameObject& root, MenuIUController& menu) {
  GameObject* body = nullptr;
  // subPanel sets `body`, so it has to run before the rows below dereference it.
  GameObject& panel = subPanel(root, "settingsPanel", "SETTINGS", menu, {1300, 620}, &body);
  // The left column ends at 20 + 560 = 580, and a gap of 60 puts the right one at 640.
  const float left = 20.0f, right = 20.0f + kRowWidth + 60.0f;
  // Toggle rows step down by 104 + 24 = 128, to -10, -138 and -266. The numbers 0, 1 and 2 passed
  // to `sound` must match the indicator stored beside each.
  menu.music.reset(&toggleRow(*body, "musicToggle", {left, -10}, menu_icons::note(colours::accent), "MUSIC",
                              [&menu] { menu.sound(0); }));
  menu.efx.reset(&toggleRow(*body, "efxToggle", {left, -10 - (kRowHeight + 24)}, menu_icons::speaker(colours::accent),
                            "SOUND EFFECTS", [&menu] { menu.sound(1); }));
  menu.vibration.reset(&toggleRow(*body, "vibrationToggle", {left, -10 - 2 * (kRowHeight + 24)},
                                  menu_icons::vibrate(colours::accent), "VIBRATION", [&menu] { menu.sound(2); }));
  brightnessRow(*body, menu, {right, -10});
  // Starts at -200, which is 40 below the brightness row's height of 150.
  socialButtons(*body, menu, right, -10 - 150 - 40);
  menu.settingsobj.reset(&panel);
  return panel;
}

}  // namespace content::menu
