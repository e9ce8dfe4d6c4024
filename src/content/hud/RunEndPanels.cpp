/*
 * Builds three hidden screens on the HUD canvas and wires their buttons to the HUD controller.
 * Each screen starts as a backdrop with a card from panelRoot; the small helpers then fill the
 * card, and a script on the root receives references to the texts and objects it works with. An
 * animator on the root plays the come-in, which on the two score panels also carries the call that
 * starts the score update. The game-over panel has to exist before the revive window, because the
 * window's script keeps a reference to it.
 */
#include "content/hud/RunEndPanels.h"

#include <array>
#include <functional>
#include <string>

#include "content/hud/DeathParticle.h"
#include "content/hud/HudIcons.h"
#include "content/hud/HudPalette.h"
#include "content/hud/HudWidgets.h"
#include "content/hud/PanelAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/GameUIController.h"
#include "game/menus/gamestatuspanelScript.h"
#include "game/menus/levelcompletedScript.h"
#include "game/menus/reviveScreenScript.h"
#include "game/menus/savemeanimscript.h"
#include "game/services/savemescreenScript.h"
#include "game/state/playerinfo.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::TextAlign;
using engine::Vec2;
using namespace hud_widgets;
namespace colours = palette::hud;

// Target dimming handed to comeIn for all three panels; panelRoot itself builds the backdrop at
// alpha 0.
constexpr float kDim = 0.72f;
constexpr float kTileHeight = 170.0f;
constexpr Vec2 kButtonSize{300.0f, 96.0f};
constexpr Vec2 kWideButtonSize{380.0f, 96.0f};
constexpr float kCaptionSize = 36.0f;

/// The dimmed full-screen backdrop (it takes every press, so nothing reaches the run below) and
/// the card on it, with the card's title. The card carries a canvas group for its fade.
GameObject& panelRoot(GameObject& canvas, const std::string& name, Vec2 cardSize) {
  // The children's names matter here: "card" is looked up again by cardOf, and "card shadow" a few
  // lines down, both without a null check.
  GameObject& root = filler(canvas, name);
  // Starts fully transparent, but unlike the decorative images on these panels it keeps its
  // raycast target.
  root.addComponent<Image>(colours::dim.withAlpha(0.0f));
  GameObject& sheet = card(root, "card", {0.5f, 0.5f}, {0, 0}, cardSize, colours::cardSolid, 46);
  sheet.addComponent<engine::CanvasGroup>();
  // The card's shadow is a sibling; keep it under the card as the card grows in.
  root.findChild("card shadow")->setActive(false);
  return root;
}

// Works only on a root made by panelRoot: the child is dereferenced unchecked, so renaming "card"
// there breaks every panel.
GameObject& cardOf(GameObject& root) { return *root.findChild("card"); }

// Lets titles and button rows follow the card's size: a 1080 wide card gets a 1020 wide title and
// a 1080 wide row.
float widthOf(const GameObject& sheet) { return sheet.getComponent<engine::RectTransform>()->size().x; }

// Hangs from the card's top centre, with 30 units kept free on either side; a negative y moves it
// down.
void title(GameObject& sheet, const std::string& words, Color colour, float y = -40.0f) {
  GameObject& t = box(sheet, "title", {0.5f, 1}, {0, y}, {widthOf(sheet) - 60, 90});
  label(t, words, 66, colour, TextAlign::Center, true);
}

/// An animator that runs on real time, as everything on these panels must.
engine::Animator& animateOnRealTime(GameObject& root, const engine::AnimatorControllerPtr& controller) {
  auto& animator = root.addComponent<engine::Animator>(controller);
  // On scaled time the animation would stand still whenever the game's time is stopped.
  animator.setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  return animator;
}

/// A row of buttons under the card, centred; the come-in shows it.
GameObject& buttonRow(GameObject& sheet, float y) {
  // Measured up from the card's bottom edge, so a larger y leaves more room beneath the buttons.
  return box(sheet, "buttons", {0.5f, 0}, {0, y}, {widthOf(sheet), 110});
}

// Places a pill button at x from the row's centre, then restyles it. Callers that draw their own
// face pass an empty caption and add children to the returned button or its object.
engine::Button& button(GameObject& row, const std::string& name, float x, const std::string& caption, Color colour,
                       std::function<void()> onClick, Vec2 size = kButtonSize) {
  engine::Button& b = pillButton(row, name, {0.5f, 0.5f}, {x, 0}, size, caption, std::move(onClick));
  // pillButton takes no colour, so the tint is set on its image afterwards.
  b.gameObject().getComponent<Image>()->setColor(colour);
  // Both lookups are guarded: a button without a caption text simply keeps the look pillButton
  // gave it.
  if (GameObject* words = b.gameObject().findChild("caption"))
    if (auto* text = words->getComponent<engine::Text>()) text->setFontSize(kCaptionSize);
  return b;
}

/// The big counted score under a small caption.
engine::Text& scoreLine(GameObject& sheet, float y) {
  // The caption sits at y and the number 40 lower, so -140 puts them at -140 and -180. The
  // number's text is returned for the panel's script to hold.
  GameObject& caption = box(sheet, "score caption", {0.5f, 1}, {0, y}, {400, 40});
  label(caption, "SCORE", 30, colours::muted, TextAlign::Center, true);
  GameObject& value = box(sheet, "score", {0.5f, 1}, {0, y - 40}, {700, 110});
  return label(value, "0", 96, colours::accent, TextAlign::Center, true);
}

/// Three figure tiles: pick-ups collected, distance, obstacles hit.
std::array<engine::Ref<engine::Text>, 3> figures(GameObject& parent, float y) {
  // One row of the table below; a tile's place in that table is also its place on screen and its
  // index in the returned array.
  struct Tile {
    const char* caption;
    UiSprite glyph;
  };
  // Reordering these entries also reorders the returned texts, so the scripts that receive the
  // array must agree with this order.
  const std::array<Tile, 3> tiles{{{"PICK-UPS", hud_icons::runIcons()[0]},
                                   {"DISTANCE", hud_icons::flag(colours::ink)},
                                   {"OBSTACLES HIT", hud_icons::heart(colours::hurt)}}};
  std::array<engine::Ref<engine::Text>, 3> values;
  constexpr float kTileWidth = 300.0f;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // Centres the three tiles: i = 0, 1, 2 gives x = -320, 0, 320. With tiles 300 wide and gaps of
    // 20 the row spans 940, which fits the 960 wide status box and the 1120 wide level-complete
    // card.
    const float x = (static_cast<float>(i) - 1.0f) * (kTileWidth + 20.0f);
    const std::string name = std::string("figure ") + tiles[i].caption;
    GameObject& tile = box(parent, name, {0.5f, 1}, {x, y}, {kTileWidth, kTileHeight});
    rounded(tile, colours::cardEdge.withAlpha(0.55f), 24).setRaycastTarget(false);
    GameObject& glyph = box(tile, "icon", {0.5f, 1}, {0, -14}, {46, 46});
    icon(glyph, tiles[i].glyph);
    GameObject& value = box(tile, "value", {0.5f, 0.5f}, {0, -8}, {kTileWidth - 24, 50});
    values[i].reset(&label(value, "0", 38, colours::ink, TextAlign::Center, true));
    GameObject& caption = box(tile, "caption", {0.5f, 0}, {0, 14}, {kTileWidth - 20, 30});
    label(caption, tiles[i].caption, 22, colours::muted, TextAlign::Center, true);
  }
  return values;
}

// Sits on the root beside the panel's script. The two score panels get one; the revive window does
// not.
engine::AudioSource& tickSound(GameObject& root) {
  return root.addComponent<engine::AudioSource>(engine::SoundLibrary::clip(engine::sounds::kClick), 0.35f);
}

// The game-over panel ----------------------------------------------------------------------------

GameObject& addGameOver(GameObject& canvas, GameUIController& hud) {
  // This root is returned rather than stored in the HUD, since the revive window's script is what
  // refers to it.
  GameObject& root = panelRoot(canvas, "savemescreen", {1080, 780});
  GameObject& sheet = cardOf(root);
  title(sheet, "GAME OVER", colours::healthLow);
  auto& script = root.addComponent<savemeanimscript>();
  script.txt.reset(&scoreLine(sheet, -140));

  GameObject& badge = box(sheet, "new high score", {0.5f, 1}, {0, -300}, {460, 58});
  rounded(badge, colours::accent, 29).setRaycastTarget(false);
  label(filler(badge, "caption"), "NEW HIGH SCORE!", 32, colours::cardSolid, TextAlign::Center, true);
  // The badge has its own animator, separate from the panel's come-in, and stays off until
  // something activates it through script.highscore.
  animateOnRealTime(badge, panel_animations::promptPop());
  badge.setActive(false);
  script.highscore.reset(&badge);

  GameObject& status = box(sheet, "gamestatuspanel", {0.5f, 1}, {0, 0}, {960, kTileHeight});
  // With the pivot on the top edge, the offset below places that edge: the box covers 384 to 554
  // under the card's top. It is exactly one tile high, so the figures go in at y = 0.
  status.getComponent<engine::RectTransform>()->setPivot({0.5f, 1});
  status.getComponent<engine::RectTransform>()->setAnchoredPosition({0, -384});
  status.addComponent<gamestatuspanelScript>().txt = figures(status, 0);

  // The handlers capture this reference by value and test it on each press, so a press with no
  // controller does nothing.
  engine::Ref<GameUIController> ui(&hud);
  GameObject& row = buttonRow(sheet, 60);
  button(row, "restart", -170, "RESTART", colours::accent, [ui] {
    if (ui) ui->restart();
  });
  button(row, "menu", 170, "MENU", colours::cardEdge, [ui] {
    if (ui) ui->mainMenu();
  });
  tickSound(root);
  animateOnRealTime(root, [] {
    // The controller is built on the first call and shared by every later canvas. Its callback
    // therefore must not capture a particular panel; it finds the script on the panel it is
    // handed.
    static const auto shared = panel_animations::comeIn(kDim, [](GameObject& panel) {
      if (auto* s = panel.getComponent<savemeanimscript>()) s->setScoreUpdate();
    });
    return shared;
  }());
  // Switched off last, once everything is attached; the panel stays hidden until it is activated.
  root.setActive(false);
  return root;
}

// The revive window ------------------------------------------------------------------------------

void addLivesOwned(GameObject& sheet, GameUIController& hud) {
  GameObject& owned = box(sheet, "lives", {0.5f, 1}, {0, -146}, {300, 70});
  rounded(owned, colours::cardEdge.withAlpha(0.55f), 35).setRaycastTarget(false);
  GameObject& heart = box(owned, "heart", {0, 0.5f}, {52, 0}, {50, 50});
  // With a centred pivot, 52 is the heart's middle, so it covers 27 to 77 from the pill's left
  // end.
  heart.getComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
  icon(heart, hud_icons::runIcons()[7]);
  GameObject& count = box(owned, "count", {1, 0.5f}, {-36, 0}, {190, 60});
  // Pivot and alignment are both on the right, so a longer number grows to the left, towards the
  // heart, and its last digit stays put.
  count.getComponent<engine::RectTransform>()->setPivot({1, 0.5f});
  hud.collectable.reset(&label(count, "0", 44, colours::ink, TextAlign::Right, true));
}

// Builds the button with an empty caption and lays a word, a heart and a price over it, because
// the price must be a separate text that the HUD can change.
void addUseLives(GameObject& row, GameUIController& hud) {
  engine::Ref<GameUIController> ui(&hud);
  engine::Button& use = button(
      row, "uselives", -210, "", colours::accent,
      [ui] {
        if (ui) ui->usex3option();
      },
      kWideButtonSize);
  GameObject& o = use.gameObject();
  GameObject& caption = box(o, "revive", {0, 0.5f}, {40, 0}, {160, 60});
  caption.getComponent<engine::RectTransform>()->setPivot({0, 0.5f});
  label(caption, "REVIVE", 40, colours::cardSolid, TextAlign::Left, true);
  GameObject& heart = box(o, "heart", {1, 0.5f}, {-122, 0}, {44, 44});
  heart.getComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
  icon(heart, hud_icons::heart(colours::cardSolid));
  GameObject& price = box(o, "price", {1, 0.5f}, {-28, 0}, {70, 60});
  price.getComponent<engine::RectTransform>()->setPivot({1, 0.5f});
  // "X2" is only the starting text; the HUD holds the label through lifetext.
  hud.lifetext.reset(&label(price, "X2", 40, colours::cardSolid, TextAlign::Right, true));
}

void addVideoOffer(GameObject& row, GameUIController& hud) {
  // Mirrors the use-lives button: centres at -210 and 210 with widths of 380 leave a gap of 40
  // between them.
  GameObject& offer = box(row, "videoOffer", {0.5f, 0.5f}, {210, 0}, kWideButtonSize);
  // The pulse is attached to the offer, the parent of both the button and the prompt.
  animateOnRealTime(offer, panel_animations::invitePulse());
  button(
      offer, "watchvideo", 0, "", colours::health,
      [] {
        // The player info is looked up at the time of the press, not captured while building, and
        // the press is ignored if there is none.
        if (playerinfo* info = playerinfo::PlayerInfo()) info->showVideo();
      },
      kWideButtonSize);
  // Fetches the button just made by its name, unchecked, so this string must match the one passed
  // to button.
  GameObject& face = *offer.findChild("watchvideo");
  GameObject& caption = box(face, "watch", {0.5f, 0.5f}, {0, 0}, {360, 60});
  label(caption, "WATCH VIDEO  +2", 34, colours::cardSolid, TextAlign::Center, true);

  // The prompt stands above the buttons, pointing at the video.
  GameObject& asker = box(offer, "lifeasker", {0.5f, 1}, {0, 96}, {420, 74});
  rounded(asker, colours::ink, 22).setRaycastTarget(false);
  GameObject& words = filler(asker, "words", 8);
  auto& text =
      label(words, "Not enough lives: watch a video for 2 more!", 24, colours::cardSolid, TextAlign::Center, true);
  text.setWrap(true);
  animateOnRealTime(asker, panel_animations::promptPop());
  // Hidden from the start; the HUD reaches it through lifeasker.
  asker.setActive(false);
  hud.lifeasker.reset(&asker);
}

// Needs the finished game-over panel, which the window's script stores as savemescreen.
void addReviveWindow(GameObject& canvas, GameUIController& hud, GameObject& gameOver) {
  GameObject& root = panelRoot(canvas, "reviveWindow", {1000, 600});
  GameObject& sheet = cardOf(root);
  title(sheet, "REVIVE?", colours::accent);
  addLivesOwned(sheet, hud);
  GameObject& countdown = box(sheet, "countdown", {0.5f, 1}, {0, -232}, {600, 50});
  auto& timeText = label(countdown, "10 SECONDS LEFT", 32, colours::muted, TextAlign::Center, true);

  // Raised to 110, where the other panels use 60, to make room for the "NO THANKS" button that
  // hangs below the row.
  GameObject& row = buttonRow(sheet, 110);
  addUseLives(row, hud);
  addVideoOffer(row, hud);

  // The rewarded video's status line, small under the countdown.
  GameObject& status = box(sheet, "adStatus", {0.5f, 1}, {0, -280}, {600, 36});
  // Mind the names: this script only serves the status line, while the panel called "savemescreen"
  // is driven by savemeanimscript.
  auto& line = status.addComponent<savemescreenScript>();
  line.error.reset(&label(status, "", 22, colours::muted, TextAlign::Center, false));
  line.controller.reset(&hud);

  auto& script = root.addComponent<reviveScreenScript>();
  script.timeText.reset(&timeText);
  script.savemescreen.reset(&gameOver);
  engine::Ref<reviveScreenScript> window(&script);
  GameObject& skip = box(row, "nothanks", {0.5f, 0}, {0, -70}, {300, 56});
  // An invisible image that gives the text-only button an area to press.
  skip.addComponent<Image>(colours::cardSolid.withAlpha(0.0f));
  label(filler(skip, "caption"), "NO THANKS", 28, colours::muted, TextAlign::Center, true);
  skip.addComponent<engine::Button>().onClick.addListener([window] {
    if (window) window->closeWindow();
  });

  animateOnRealTime(root, [] {
    // No callback is passed, as this window has no score to count.
    static const auto shared = panel_animations::comeIn(kDim, nullptr);
    return shared;
  }());
  root.setActive(false);
  hud.reviveWindow.reset(&root);
}

// The level-complete panel ------------------------------------------------------------------------

void addLevelComplete(GameObject& canvas, GameUIController& hud, int level) {
  GameObject& root = panelRoot(canvas, "levelcompleted", {1120, 800});
  GameObject& sheet = cardOf(root);
  // Levels count from 0 in code and from 1 on screen: level 0 reads "LEVEL 1 COMPLETE".
  title(sheet, "LEVEL " + std::to_string(level + 1) + " COMPLETE", colours::accent);
  auto& script = root.addComponent<levelcompletedScript>();
  script.txt.reset(&scoreLine(sheet, -140));
  script.txt1 = figures(sheet, -310);

  // True from level 7 on, as 7 + 1 reaches 8; level 6 still gives false. It changes only the first
  // button's caption, and both captions call nextLevel.
  const bool last = level + 1 >= 8;
  GameObject& note = box(sheet, "unlocked", {0.5f, 1}, {0, -502}, {520, 54});
  rounded(note, colours::health, 27).setRaycastTarget(false);
  // Names the level after the finished one in screen numbering: level 2 is shown as 3, so the note
  // says "LEVEL 4 UNLOCKED!".
  label(filler(note, "caption"), "LEVEL " + std::to_string(level + 2) + " UNLOCKED!", 30, colours::cardSolid,
        TextAlign::Center, true);
  animateOnRealTime(note, panel_animations::promptPop());
  note.setActive(false);
  script.text.reset(&note);

  // Leaving before the count is done settles it first.
  engine::Ref<GameUIController> ui(&hud);
  engine::Ref<levelcompletedScript> panel(&script);
  // Wraps an exit action into a click handler. The action takes the controller as an argument, so
  // the check for a missing one is written once here for all three buttons.
  auto leave = [ui, panel](std::function<void(GameUIController&)> go) {
    // The action is moved into the returned handler, which outlives this call; capturing it by
    // reference would leave it dangling.
    return [ui, panel, go = std::move(go)] {
      // Must come before the action, which may take the player away from this panel.
      if (panel) panel->skipCount();
      if (ui) go(*ui);
    };
  };
  GameObject& row = buttonRow(sheet, 60);
  // Steps of 330 with buttons 300 wide leave gaps of 30; the row spans 960 of the card's 1120.
  button(row, "nextlevel", -330, last ? "CONTINUE" : "NEXT LEVEL", colours::accent,
         leave([](GameUIController& hud) { hud.nextLevel(); }));
  button(row, "restart", 0, "RESTART", colours::cardEdge, leave([](GameUIController& hud) { hud.restart(); }));
  button(row, "menu", 330, "MENU", colours::cardEdge, leave([](GameUIController& hud) { hud.mainMenu(); }));
  tickSound(root);
  animateOnRealTime(root, [] {
    // Shared between canvases like the game-over one, so it too looks up its script on the panel
    // it receives.
    static const auto shared = panel_animations::comeIn(kDim, [](GameObject& panel) {
      if (auto* s = panel.getComponent<levelcompletedScript>()) s->setScoreUpdate();
    });
    return shared;
  }());
  root.setActive(false);
  hud.levelcompleted.reset(&root);
}

}  // namespace

void addRunEndPanels(GameObject& canvas, GameUIController& hud, int level) {
  // Built first because the next call needs the reference.
  GameObject& gameOver = addGameOver(canvas, hud);
  addReviveWindow(canvas, hud, gameOver);
  addLevelComplete(canvas, hud, level);
  // Handed straight to the HUD; nothing is added to the canvas for it here.
  hud.particlesDie = deathParticle();
}

}  // namespace content
