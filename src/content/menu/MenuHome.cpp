/*
 * Lays out the menu's front screen under one root: the title, best score, play button, first-start
 * brightness card and the tab for the side panel. Parts that change later are handed to the menu
 * controller through its references, and the play button calls the scene loader. Within each group
 * the backing shapes are made before what lies on them.
 */
#include "content/hud/HudWidgets.h"
#include "content/menu/MenuAnimations.h"
#include "content/menu/MenuIcons.h"
#include "content/menu/MenuPalette.h"
#include "content/menu/MenuPanels.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/menus/MenuIUController.h"
#include "game/menus/ScoreTextEnlarge.h"
#include "game/menus/menuslide.h"
#include "game/menus/scenesloader.h"

namespace content::menu {
namespace {

using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace hud_widgets;
namespace colours = palette::menu;

void addTitle(GameObject& root) {
  // A copy of the title 6 to the right and 8 lower, made first so that it lies beneath as a
  // shadow. The two must keep the same text and size.
  GameObject& shade = box(root, "titleShade", {0.5f, 1}, {6, -66}, {1200, 170});
  label(shade, "FARWEND", 150, colours::titleShade, TextAlign::Center, true);
  GameObject& title = box(root, "title", {0.5f, 1}, {0, -58}, {1200, 170});
  label(title, "FARWEND", 150, colours::ink, TextAlign::Center, true);
  GameObject& tagline = box(root, "tagline", {0.5f, 1}, {0, -226}, {1200, 50});
  label(tagline, "RUN AS FAR AS THE WORLD GOES", 34, colours::cardSolid, TextAlign::Center, true);
}

/// The best score; its first child carries the number, as the controller expects.
void addHighScore(GameObject& root, MenuIUController& menu) {
  GameObject& display = box(root, "HighScore", {0.5f, 1}, {0, -300}, {420, 84});
  rounded(display, colours::card, 42);
  // This has to stay the first child, so the caption and the star are made after it although they
  // stand to its left.
  GameObject& value = box(display, "value", {1, 0.5f}, {-34, 0}, {220, 70});
  label(value, "0", 48, colours::accent, TextAlign::Right, true);
  // The pulse animation writes to this component on its own object, so it has to sit beside the
  // Animator.
  value.addComponent<ScoreTextEnlarge>();
  // The same 48 as the label's font size, so the pulse starts and ends at the size the text is
  // drawn in.
  value.addComponent<engine::Animator>(menu_animations::scorePulse(48));
  GameObject& caption = box(display, "caption", {0, 0.5f}, {100, 0}, {140, 60});
  label(caption, "BEST", 36, colours::muted, TextAlign::Left, true);
  GameObject& star = box(display, "star", {0, 0.5f}, {30, 0}, {56, 56});
  icon(star, menu_icons::star(colours::accent));
  // The controller is given the outer badge and reaches the number through it.
  menu.HighScore.reset(&display);
}

void addPlayButton(GameObject& root, scenesloader& loader) {
  GameObject& ring = box(root, "playRing", {0.5f, 0.5f}, {0, -70}, {330, 330});
  ring.addComponent<engine::Image>(colours::accent.withAlpha(0.25f)).setShape(engine::ImageShape::Circle);
  // The ring is 60 wider than the button and is decoration alone, so it takes no taps.
  ring.getComponent<engine::Image>()->setRaycastTarget(false);
  GameObject& play = box(root, "play", {0.5f, 0.5f}, {0, -70}, {270, 270});
  play.addComponent<engine::Image>(colours::accent).setShape(engine::ImageShape::Circle);
  // The loader is captured by reference and has to live as long as the button.
  play.addComponent<engine::Button>().onClick.addListener([&loader] { loader.loadPresentlevel(); });
  GameObject& glyph = filler(play, "icon", 62);
  // The left inset is 78 against 62 on the other sides, which moves the glyph's centre 8 to the
  // right. A triangle pointing right looks off centre without such a shift.
  glyph.getComponent<engine::RectTransform>()->setOffsetMin({78, 62});
  icon(glyph, menu_icons::play(colours::cardSolid));
  GameObject& caption = box(root, "playCaption", {0.5f, 0.5f}, {0, -250}, {400, 70});
  label(caption, "PLAY", 56, colours::ink, TextAlign::Center, true);
}

/// Offered during the first two starts of the menu: the player sets the screen's brightness
/// before the first run. The whole card is the slider.
void addFirstBrightness(GameObject& root, MenuIUController& menu) {
  GameObject& panel = box(root, "brightness2", {0, 0}, {36, 36}, {520, 130});
  rounded(panel, colours::card, 30);
  GameObject& sun = box(panel, "sun", {0, 1}, {24, -14}, {50, 50});
  icon(sun, menu_icons::sun(colours::accent));
  GameObject& caption = box(panel, "caption", {0, 1}, {86, -14}, {300, 50});
  label(caption, "BRIGHTNESS", 32, colours::ink, TextAlign::Left, true);
  GameObject& percent = box(panel, "percent", {1, 1}, {-28, -14}, {130, 50});
  engine::Text& percentText = label(percent, "100 %", 30, colours::accent, TextAlign::Right, true);

  GameObject& track = box(panel, "track", {0.5f, 0}, {0, 26}, {460, 20});
  rounded(track, colours::track, 10).setRaycastTarget(false);
  // The panel is the slider's host. Neither the track nor the plain knob takes raycasts, so a drag
  // that begins on them falls to the card behind. The 44-unit handle is more than twice the
  // track's height of 20.
  auto& slider = brightnessSlider(panel, track, percentText, 44, false);
  // The controller gets both the slider and its text, so it can set the two together; the slider's
  // own listener covers changes that notify.
  menu.brightnessSlider2.reset(&slider);
  menu.brightnessValueText2.reset(&percentText);
}

/// The tab at the right edge: a drag to the left, or a tap, brings the side panel in. Its
/// glyphs show what the panel holds.
void addScroller(GameObject& root, MenuIUController& menu) {
  GameObject& hint = box(root, "scroller", {1, 0.5f}, {0, 0}, {150, 480});
  // The pivot on the right edge keeps the tab flush with the side of the screen, with its 150
  // units of width reaching inwards.
  hint.getComponent<engine::RectTransform>()->setPivot({1, 0.5f});
  rounded(hint, colours::cardSolid, 40);
  // The script sits on the tab itself, which is also the object whose background can be touched.
  hint.addComponent<menuslide>();
  GameObject& chevron = box(hint, "chevron", {0.5f, 1}, {-8, -24}, {70, 70});
  icon(chevron, menu_icons::chevronLeft(colours::accent));
  const UiSprite glyphs[] = {menu_icons::cart(colours::ink), menu_icons::levels(colours::ink),
                             menu_icons::gear(colours::ink)};
  for (int i = 0; i < 3; ++i) {
    // The glyphs stand at y -124, -222 and -320: a step of 98 for a height of 66 leaves 32 between
    // them. A fourth would land at -418 and run into the caption at the foot of the 480-unit tab.
    GameObject& g = box(hint, "glyph " + std::to_string(i), {0.5f, 1}, {-8, -124 - 98.0f * static_cast<float>(i)}, {66, 66});
    icon(g, glyphs[i]);
  }
  GameObject& caption = box(hint, "caption", {0.5f, 0}, {-8, 22}, {140, 40});
  label(caption, "MENU", 26, colours::muted, TextAlign::Center, true);
  // The whole tab goes to the controller, so switching this one object hides the chevron, glyphs
  // and caption with it.
  menu.scrollobject.reset(&hint);
}

}  // namespace

// The menu and the loader must outlive everything built under `root`, since the references and
// callbacks made here point to them.
void buildHome(GameObject& root, MenuIUController& menu, scenesloader& loader) {
  addTitle(root);
  addHighScore(root, menu);
  addPlayButton(root, loader);
  addFirstBrightness(root, menu);
  addScroller(root, menu);
}

}  // namespace content::menu
