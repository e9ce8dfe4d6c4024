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

void addLoadingOverlay(GameObject& canvas, GameUIController& hud) {
  GameObject& overlay = filler(canvas, "fadeOverlay");
  overlay.addComponent<engine::Image>(Color::hex(0x060b16));

  GameObject& logo = box(overlay, "logo", {0.5f, 0.5f}, {0, 150}, {900, 160});
  label(logo, "FARWEND", 128, colours::accent, TextAlign::Center, true);

  GameObject& tipCard = box(overlay, "tip", {0.5f, 0.5f}, {0, -40}, {1240, 150});
  rounded(tipCard, colours::card, 30).setRaycastTarget(false);
  GameObject& caption = box(tipCard, "caption", {0.5f, 1}, {0, -18}, {400, 36});
  label(caption, "TIP", 28, colours::muted, TextAlign::Center, true);
  GameObject& words = box(tipCard, "words", {0.5f, 0}, {0, 18}, {1160, 80});
  auto& tip = label(words, "", 34, colours::ink, TextAlign::Center);
  tip.setWrap(true);
  hud.tipText.reset(&tip);

  GameObject& track = box(overlay, "track", {0.5f, 0.5f}, {0, -220}, {900, 30});
  rounded(track, colours::cardEdge.withAlpha(0.7f), 15).setRaycastTarget(false);
  GameObject& fill = filler(track, "progress", 5);
  auto& bar = rounded(fill, colours::accent, 10);
  bar.setFillMethod(engine::FillMethod::Horizontal);
  bar.setFillAmount(0.0f);
  bar.setRaycastTarget(false);
  hud.loadlogo.reset(&bar);
  GameObject& loading = box(overlay, "loading", {0.5f, 0.5f}, {0, -276}, {600, 44});
  label(loading, "LOADING", 28, colours::muted, TextAlign::Center, true);

  overlay.addComponent<engine::Animator>(panel_animations::loadingPulse())
      .setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  overlay.setActive(false);
  hud.fadeOverlay.reset(&overlay);
}

}  // namespace content
