/*
 * Builds the loading screen as a stretched backdrop with a name, a tip card and a progress bar,
 * and returns pointers to the parts a loader changes. The overlay variant builds the same screen,
 * hands those parts to the HUD controller, adds the pulse animation and hides the root.
 */
#include "content/hud/LoadingOverlay.h"

#include "content/hud/HudPalette.h"
#include "content/hud/HudWidgets.h"
#include "content/hud/PanelAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/GameUIController.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using namespace hud_widgets;
namespace colours = palette::hud;

LoadingScreen buildLoadingScreen(GameObject& parent, const std::string& name) {
  LoadingScreen screen;
  GameObject& overlay = filler(parent, name);
  screen.root = &overlay;
  screen.backdrop = &overlay.addComponent<engine::Image>(Color::hex(0x060b16));

  GameObject& logo = box(overlay, "logo", {0.5f, 0.5f}, {0, 150}, {900, 160});
  label(logo, "FARWEND", 128, colours::accent, TextAlign::Center, true);

  GameObject& tipCard = box(overlay, "tip", {0.5f, 0.5f}, {0, -40}, {1240, 150});
  rounded(tipCard, colours::card, 30).setRaycastTarget(false);
  // The tips say "TIP :" themselves.
  GameObject& words = box(tipCard, "words", {0.5f, 0.5f}, {0, 0}, {1160, 110});
  screen.tip = &label(words, "", 34, colours::ink, TextAlign::Center);
  screen.tip->setWrap(true);

  GameObject& track = box(overlay, "track", {0.5f, 0.5f}, {0, -220}, {900, 30});
  rounded(track, colours::cardEdge.withAlpha(0.7f), 15).setRaycastTarget(false);
  // An inset of 5 leaves a fill 20 high inside the 30-high track. Its radius of 10 is the track's
  // 15 less that inset, so the two outlines stay parallel.
  GameObject& fill = filler(track, "progress", 5);
  screen.bar = &rounded(fill, colours::accent, 10);
  screen.bar->setFillMethod(engine::FillMethod::Horizontal);
  // The bar starts empty; a loader raises the fill amount instead of resizing the rect.
  screen.bar->setFillAmount(0.0f);
  screen.bar->setRaycastTarget(false);
  GameObject& loading = box(overlay, "loading", {0.5f, 0.5f}, {0, -276}, {600, 44});
  label(loading, "LOADING", 28, colours::muted, TextAlign::Center, true);
  return screen;
}

void addLoadingOverlay(GameObject& canvas, GameUIController& hud) {
  const LoadingScreen screen = buildLoadingScreen(canvas, "fadeOverlay");
  hud.tipText.reset(screen.tip);
  hud.loadlogo.reset(screen.bar);
  // The clip finds its target by the child name "logo", so renaming that box would stop the pulse.
  // Unscaled time keeps it moving while the game's time scale is 0.
  screen.root->addComponent<engine::Animator>(panel_animations::loadingPulse())
      .setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  screen.root->setActive(false);
  hud.fadeOverlay.reset(screen.root);
}

}  // namespace content
