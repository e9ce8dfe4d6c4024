/*
 * Builds the tutorial's full-screen panels, all hidden, under one object whose tutorScript keeps
 * them in order. A single index ties each panel together: it picks the text and the illustration,
 * gives the step number and is the panel's place in the script's list. The button and the Enter
 * key lead to the same PanelUpdate call on that script, so moving between panels is left to it.
 */
#include "content/hud/TutorialPanels.h"

#include <string>
#include <vector>

#include "content/hud/HudIcons.h"
#include "content/hud/HudPalette.h"
#include "content/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/KeyFocus.h"
#include "game/menus/tutorScript.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using namespace hud_widgets;
namespace colours = palette::hud;

// Holds plain pointers, which is fine for string literals as they live for the whole program.
struct PanelText {
  const char* title;
  const char* body;
  const char* button;
};

// Indexed by panel number without a bounds check, so it needs at least tutorScript::panelCount
// entries, in the order of the cases in illustrate.
constexpr PanelText kPanels[] = {
    {"SWIPE UP OR PRESS \u2191",
     "Swipe up anywhere (or press \u2191, W or Space) to leap over obstacles and gaps. Do it again in the "
     "air for a second jump, as long as your health is above 60.",
     "NEXT"},
    {"SWIPE DOWN OR PRESS \u2193",
     "Swipe down (or press \u2193 or S) to slide along the ground. In the air, it is a dive that brings "
     "you straight back down.",
     "NEXT"},
    {"KEEP YOUR ENERGY UP",
     "Your health drains as you run. Collect the glowing energy dots to refill it: the bigger the dot, the "
     "more it gives. P or Escape pauses the run.",
     "LET'S RUN"},
    {"WATCH OUT!",
     "Your health is running low. Every obstacle you hit costs 21 health, and a fall into a gap ends the "
     "run at once. Jump for the energy dots!",
     "NEXT"},
    {"BOOSTS",
     "Shield, magnet, band-aid, speed run, double score and double jump: up to three boosts run at once in "
     "the slots at the top. Upgrade them in the store.",
     "GOT IT"},
};

// Draws into the 260 wide art disc; the number given to filler is an inset, so a larger one makes
// a smaller picture.
void illustrate(GameObject& art, int panel) {
  using namespace hud_icons;
  switch (panel) {
    case 0: icon(filler(art, "arrow", 60), arrowUp(colours::accent)); break;
    case 1: icon(filler(art, "arrow", 60), arrowDown(colours::accent)); break;
    case 2: {
      GameObject& glow = filler(art, "glow", 40);
      glow.addComponent<engine::Image>(colours::boosts::dotGlow).setShape(engine::ImageShape::Circle);
      // Added after the glow so that it is drawn on top: insets of 40 and 78 make the glow 180
      // across and the dot 104.
      GameObject& dot = filler(art, "dot", 78);
      dot.addComponent<engine::Image>(colours::boosts::dotBody).setShape(engine::ImageShape::Circle);
      break;
    }
    case 3: icon(filler(art, "heart", 58), heart(colours::healthLow)); break;
    // Serves the boosts panel, index 4, and would also catch any index added later without its own
    // case.
    default: {
      for (int i = 0; i < 6; ++i) {
        // Two rows of three: columns at -70, 0 and 70, the first three icons at y = 40 and the
        // rest at -40. Icon 4, for example, lands at (0, -40).
        const float x = static_cast<float>(i % 3) * 70.0f - 70.0f;
        const float y = i < 3 ? 40.0f : -40.0f;
        GameObject& slot = box(art, "boost", {0.5f, 0.5f}, {x, y}, {62, 62});
        icon(slot, runIcons()[static_cast<std::size_t>(i)]);
      }
      break;
    }
  }
}

GameObject& addPanel(GameObject& tutorial, int index, engine::Ref<tutorScript> tutor) {
  const PanelText& text = kPanels[index];
  GameObject& panel = filler(tutorial, "panel " + std::to_string(index));
  panel.addComponent<engine::Image>(colours::dim);
  GameObject& sheet = card(panel, "card", {0.5f, 0.5f}, {0, 0}, {1060, 520}, colours::cardSolid, 44);
  GameObject& art = box(sheet, "art", {0, 0.5f}, {190, 20}, {260, 260});
  art.getComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
  // A radius of 130 is half the box's side, which turns the square into a disc.
  rounded(art, colours::cardEdge, 130).setRaycastTarget(false);
  illustrate(art, index);

  GameObject& title = box(sheet, "title", {0, 1}, {380, -70}, {600, 80});
  // With the pivot at the left middle, y is the title's centre: it covers 30 to 110 below the
  // card's top, and the body, placed the same way, 130 to 370.
  title.getComponent<engine::RectTransform>()->setPivot({0, 0.5f});
  fittedLabel(title, text.title, 54, colours::accent, engine::TextAlign::Left, true);
  GameObject& body = box(sheet, "body", {0, 1}, {380, -250}, {620, 240});
  body.getComponent<engine::RectTransform>()->setPivot({0, 0.5f});
  auto& words = label(body, text.body, 32, colours::ink, engine::TextAlign::Left);
  words.setWrap(true);
  // Keeps the first line at the same height on each panel, however short the text.
  words.setVerticalAlignment(engine::TextVAlign::Top);

  GameObject& step = box(sheet, "step", {0, 0}, {380, 98}, {200, 50});
  step.getComponent<engine::RectTransform>()->setPivot({0, 0.5f});
  // The total is written out, not taken from panelCount, so the two must be changed together.
  label(step, std::to_string(index + 1) + " / 5", 28, colours::muted, engine::TextAlign::Left, true);
  auto& next = pillButton(sheet, "button", {1, 0}, {-64, 56}, {300, 84}, text.button, [tutor] {
    if (tutor) tutor->PanelUpdate();
  });
  // Enter (or a controller's A) moves on, as the button does.
  panel.addComponent<KeyFocus>().controls.emplace_back(&next);
  panel.setActive(false);
  return panel;
}

}  // namespace

GameObject& addTutorial(GameObject& canvas) {
  GameObject& tutorial = filler(canvas, "tutorial");
  // The script comes first because each panel's button captures a reference to it.
  auto& tutor = tutorial.addComponent<tutorScript>();
  engine::Ref<tutorScript> ref(&tutor);
  // Panels are appended in index order, so a panel's position in the list equals its number.
  for (int i = 0; i < tutorScript::panelCount; ++i) tutor.panels.emplace_back(&addPanel(tutorial, i, ref));
  return tutorial;
}

}  // namespace content
