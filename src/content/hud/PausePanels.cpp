/*
 * Builds the pause button and the pause screen, and wires their controls to the HUD controller.
 * Each panel is a full-screen holder with a card inside: the holder is what gets shown or hidden,
 * and it also carries the list of controls for keyboard focus. Button callbacks hold a reference
 * to the controller and test it before use, while the indicators, slider and percentage text are
 * handed to the controller so that it can update them. Settings are built before the pause panel,
 * whose SETTINGS button needs a reference to them.
 */
#include "content/hud/PausePanels.h"

#include "content/hud/HudPalette.h"
#include "content/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/hud/GameUIController.h"
#include "game/hud/KeyFocus.h"
#include "game/services/PuseMenuScript.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::ImageShape;
using engine::RectTransform;
using engine::TextAlign;
using engine::Vec2;
using namespace hud_widgets;
namespace colours = palette::hud;

using Hud = engine::Ref<GameUIController>;

constexpr Vec2 kMainButton{520, 100};
// Button centres are 116 apart and the buttons 100 high, which leaves gaps of 16. Starting from
// 172, the four stand at 172, 56, -60 and -176 from the card's middle.
constexpr float kButtonStep = 116.0f;
constexpr float kFirstButton = 172.0f;

void panelTitle(GameObject& panel, const char* text, float width) {
  // The title keeps 40 units free on either side, so a 700-wide panel gives it 620.
  GameObject& title = box(panel, "title", {0.5f, 1}, {0, -84}, {width - 80.0f, 90});
  label(title, text, 68, colours::accent, TextAlign::Center, true);
}

engine::Button& secondary(GameObject& parent, const char* name, float y, const char* caption,
                          std::function<void()> onClick) {
  return pillButton(parent, name, {0.5f, 0.5f}, {0, y}, kMainButton, caption, colours::cardEdge, colours::ink,
                    std::move(onClick));
}

/// A panel of the pause screen: a holder over the screen (what the navigation shows and hides,
/// shadow and all) with its card.
GameObject& panelCard(GameObject& screen, const char* name, Vec2 size, GameObject*& holder) {
  // The holder goes back through the reference parameter because the return value is the card, the
  // parent for the panel's contents. Toggling the card alone would leave its shadow on the screen.
  holder = &filler(screen, name);
  return card(*holder, "card", {0.5f, 0.5f}, {0, 20}, size, colours::cardSolid, 48);
}

/// The pause panel: resume, the settings, the run-end buttons, and the share and link row.
GameObject& addPausePanel(GameObject& screen, Hud hud, engine::Ref<GameObject> settings) {
  GameObject* holder = nullptr;
  GameObject& panel = panelCard(screen, "pause panel", {700, 840}, holder);
  panelTitle(panel, "PAUSED", 700);
  engine::Ref<GameObject> self(holder);
  auto& focus = holder->addComponent<KeyFocus>();
  // Controls enter the focus list in the order they are built, so moving an add call also changes
  // its place in that list.
  auto add = [&](engine::Button& b) { focus.controls.emplace_back(&b); };

  add(pillButton(panel, "resume", {0.5f, 0.5f}, {0, kFirstButton}, kMainButton, "RESUME", [hud] {
    if (hud) hud->pauseBack();
  }));
  // The controller is told first which panel is being left and then which one opens. Both are
  // holders, so each shadow goes and comes with its card.
  add(secondary(panel, "settings", kFirstButton - kButtonStep, "SETTINGS", [hud, self, settings] {
    if (!hud) return;
    hud->settingsFrom(self.get());
    hud->settingsTo(settings.get());
  }));
  add(secondary(panel, "restart", kFirstButton - 2 * kButtonStep, "RESTART", [hud] {
    if (hud) hud->restart();
  }));
  add(secondary(panel, "main menu", kFirstButton - 3 * kButtonStep, "MAIN MENU", [hud] {
    if (hud) hud->mainMenu();
  }));

  // The share and link row: the maker's two pages and a recommendation.
  struct Social {
    const char* name;
    const char* caption;
    int p;
  };
  constexpr Social kSocial[] = {{"facebook", "FACEBOOK", 0}, {"twitter", "TWITTER", 1}, {"share", "SHARE", 2}};
  for (int i = 0; i < 3; ++i) {
    const Social& s = kSocial[i];
    // The index gives x of -214, 0 and 214. With buttons 204 wide that leaves gaps of 10, and the
    // row of 632 fits the 700-wide card.
    const float x = static_cast<float>(i - 1) * 214.0f;
    // The callback copies p, since s refers to an array that is gone once this function returns.
    add(pillButton(panel, s.name, {0.5f, 0}, {x, 44}, {204, 64}, s.caption, colours::track, colours::muted,
                   [hud, p = s.p] {
                     if (hud) hud->socialButton(p);
                   }));
  }
  return *holder;
}

/// One settings row: its caption, and an ON / OFF switch whose "on" face is the indicator the
/// HUD shows while the setting is on.
engine::Button& toggleRow(GameObject& panel, const char* name, const char* caption, float y,
                          engine::Ref<GameObject>& indicator, std::function<void()> onClick) {
  GameObject& row = box(panel, name, {0.5f, 1}, {0, y}, {720, 96});
  rounded(row, colours::card, 24).setRaycastTarget(false);
  GameObject& text = box(row, "caption", {0, 0.5f}, {36, 0}, {420, 60});
  text.getComponent<RectTransform>()->setPivot({0, 0.5f});
  label(text, caption, 36, colours::ink, TextAlign::Left, true);

  GameObject& toggle = box(row, "toggle", {1, 0.5f}, {-24, 0}, {170, 64});
  rounded(toggle, colours::track, 32);
  // With its pivot moved to the middle, the knob is centred 32 units from the left end. That is
  // the radius of the 64-high switch, so the knob shares its centre with the round cap and has a
  // margin of 8.
  GameObject& offKnob = box(toggle, "knob", {0, 0.5f}, {32, 0}, {48, 48});
  offKnob.getComponent<RectTransform>()->setPivot({0.5f, 0.5f});
  offKnob.addComponent<Image>(colours::muted).setShape(ImageShape::Circle);
  offKnob.getComponent<Image>()->setRaycastTarget(false);
  GameObject& offText = box(toggle, "off", {1, 0.5f}, {-22, 0}, {80, 50});
  offText.getComponent<RectTransform>()->setPivot({1, 0.5f});
  label(offText, "OFF", 26, colours::muted, TextAlign::Right, true);

  // The "on" face covers the whole switch, so showing or hiding this one object flips its look and
  // the OFF parts beneath never need to change. Its images let presses through to the toggle
  // below.
  GameObject& on = filler(toggle, "on");
  rounded(on, colours::health, 32).setRaycastTarget(false);
  GameObject& onText = box(on, "label", {0, 0.5f}, {22, 0}, {80, 50});
  onText.getComponent<RectTransform>()->setPivot({0, 0.5f});
  label(onText, "ON", 26, colours::cardSolid, TextAlign::Left, true);
  GameObject& onKnob = box(on, "knob", {1, 0.5f}, {-32, 0}, {48, 48});
  onKnob.getComponent<RectTransform>()->setPivot({0.5f, 0.5f});
  onKnob.addComponent<Image>(colours::ink).setShape(ImageShape::Circle);
  onKnob.getComponent<Image>()->setRaycastTarget(false);
  // The face is still active here; this row doesn't read the setting, it only gives the controller
  // the object to switch.
  indicator.reset(&on);

  auto& button = toggle.addComponent<engine::Button>();
  button.onClick.addListener(std::move(onClick));
  focusRing(toggle);
  return button;
}

// Builds the brightness row and stores its percentage text and slider in the controller. The text
// and the slider's value are set separately here, so a new starting value has to be changed in
// both.
engine::Slider& brightnessRow(GameObject& panel, GameUIController& hud, float y) {
  GameObject& row = box(panel, "brightness", {0.5f, 1}, {0, y}, {720, 150});
  rounded(row, colours::card, 24).setRaycastTarget(false);
  GameObject& caption = box(row, "caption", {0, 1}, {36, -22}, {420, 50});
  caption.getComponent<RectTransform>()->setPivot({0, 1});
  label(caption, "BRIGHTNESS", 36, colours::ink, TextAlign::Left, true);
  GameObject& percent = box(row, "percent", {1, 1}, {-36, -22}, {200, 50});
  percent.getComponent<RectTransform>()->setPivot({1, 1});
  hud.brightnessValueText.reset(&label(percent, "60 %", 34, colours::accent, TextAlign::Right, true));

  GameObject& track = box(row, "slider", {0.5f, 0}, {0, 34}, {620, 26});
  // The track keeps taking presses, since the slider sits on it, while the fill above lets them
  // through.
  rounded(track, colours::track, 13);
  GameObject& fillArea = filler(track, "fill area");
  GameObject& fill = filler(fillArea, "fill");
  rounded(fill, colours::accentDeep, 13).setRaycastTarget(false);
  GameObject& handleArea = filler(track, "handle area");
  // The handle is anchored to the left end of an area as wide as the track, with its pivot in the
  // middle, so its centre can travel from one end to the other. At 54 units it stands out above
  // and below the 26-high track.
  GameObject& handle = box(handleArea, "handle", {0, 0.5f}, {0, 0}, {54, 54});
  handle.getComponent<RectTransform>()->setPivot({0.5f, 0.5f});
  handle.addComponent<Image>(colours::ink).setShape(ImageShape::Circle);
  // An inset of 14 on each side of the 54-unit handle leaves a dot 26 across.
  GameObject& dot = filler(handle, "dot", 14);
  dot.addComponent<Image>(colours::accent).setShape(ImageShape::Circle);
  dot.getComponent<Image>()->setRaycastTarget(false);

  auto& slider = track.addComponent<engine::Slider>();
  slider.setFillRect(fill.getComponent<RectTransform>());
  slider.setHandleRect(handle.getComponent<RectTransform>());
  slider.setTargetGraphic(handle.getComponent<Image>());
  // The starting value is set without notifying, so no change callback runs while the panel is
  // still being built.
  slider.setValueWithoutNotify(0.6f);
  focusRing(track);
  hud.brightnessSlider.reset(&slider);
  return slider;
}

GameObject& addSettingsPanel(GameObject& screen, GameUIController& hud) {
  GameObject* holder = nullptr;
  GameObject& panel = panelCard(screen, "settings", {820, 880}, holder);
  panelTitle(panel, "SETTINGS", 820);
  Hud ref(&hud);
  engine::Ref<GameObject> self(holder);
  auto& focus = holder->addComponent<KeyFocus>();
  auto add = [&](engine::Selectable& s) { focus.controls.emplace_back(&s); };
  // Rows hang from the card's top edge. The toggles are 96 high and 114 apart, leaving gaps of 18;
  // brightness starts at -512 and ends at -662, above the BACK button, whose top lies at -720 in
  // the 880-high card.
  add(toggleRow(panel, "music", "MUSIC", -170, hud.music, [ref] {
    if (ref) ref->sound(0);
  }));
  add(toggleRow(panel, "sound effects", "SOUND EFFECTS", -284, hud.efx, [ref] {
    if (ref) ref->sound(1);
  }));
  add(toggleRow(panel, "vibration", "VIBRATION", -398, hud.vibration, [ref] {
    if (ref) ref->vibrationcheck();
  }));
  add(brightnessRow(panel, hud, -512));
  // BACK passes this panel's holder, so the controller knows which panel is closing.
  add(pillButton(panel, "back", {0.5f, 0}, {0, 60}, kMainButton, "BACK", [ref, self] {
    if (ref) ref->settingsBack(self.get());
  }));
  // Hidden on its own as well as through the screen, so that opening the pause screen shows the
  // pause panel alone.
  holder->setActive(false);
  return *holder;
}

}  // namespace

void addPauseButton(GameObject& canvas, GameUIController& hud) {
  GameObject& button = box(canvas, "pause button", {1, 1}, {-36, -26}, {92, 92});
  button.addComponent<Image>(colours::card).setShape(ImageShape::Circle);
  // Bars 14 wide centred at -13 and 13 leave a gap of 12 between them. They ignore presses, so a
  // tap on the symbol reaches the round button.
  for (float x : {-13.0f, 13.0f}) {
    GameObject& bar = box(button, "bar", {0.5f, 0.5f}, {x, 0}, {14, 40});
    bar.getComponent<RectTransform>()->setPivot({0.5f, 0.5f});
    rounded(bar, colours::ink, 4).setRaycastTarget(false);
  }
  Hud ref(&hud);
  button.addComponent<engine::Button>().onClick.addListener([ref] {
    // Only a running game pauses: not under the tutorial, a revive offer or a finished level.
    if (ref && engine::Time::timeScale() != 0.0f) ref->pause();
  });
}

void addPauseScreen(GameObject& canvas, GameUIController& hud) {
  GameObject& screen = filler(canvas, "pause");
  screen.addComponent<Image>(colours::dim);
  // Where the pause screen's banner shows; its behaviour asks for one on about half the pauses.
  box(screen, "banner", {0.5f, 0}, {0, 0}, {728, 90}).addComponent<PuseMenuScript>();
  // The pause panel captures a reference to the settings holder, so this call has to come first.
  // It also fixes the order of the two as children of the screen.
  GameObject& settings = addSettingsPanel(screen, hud);
  addPausePanel(screen, Hud(&hud), engine::Ref<GameObject>(&settings));
  // The screen is hidden once its children are in place; the controller receives it in that state
  // and shows it when the game is paused.
  screen.setActive(false);
  hud.pauseScreen.reset(&screen);
}

}  // namespace content
