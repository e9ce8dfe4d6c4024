#include "content/hud/HudWidgets.h"
#include "content/menu/MenuPalette.h"
#include "content/menu/MenuPanels.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/scenesloader.h"

namespace content::menu {

using engine::GameObject;
using engine::TextAlign;
using namespace hud_widgets;
namespace colours = palette::menu;

void buildLoadingOverlay(GameObject& root, scenesloader& loader) {
  GameObject& overlay = filler(root, "loading");
  engine::Image& fade = overlay.addComponent<engine::Image>(colours::overlay);
  GameObject& title = box(overlay, "title", {0.5f, 0.5f}, {0, 120}, {1200, 110});
  label(title, "LOADING", 84, colours::ink, TextAlign::Center, true);
  GameObject& track = box(overlay, "bar", {0.5f, 0.5f}, {0, 0}, {900, 36});
  rounded(track, colours::track, 18);
  GameObject& fillArea = filler(track, "fill", 6);
  engine::Image& bar = rounded(fillArea, colours::accent, 12);
  bar.setFillMethod(engine::FillMethod::Horizontal);
  bar.setFillAmount(0.0f);
  GameObject& tip = box(overlay, "tip", {0.5f, 0.5f}, {0, -120}, {1400, 140});
  engine::Text& tipText = label(tip, "", 40, colours::accent, TextAlign::Center, true);
  tipText.setWrap(true);
  loader.fadeOverlay.reset(&fade);
  loader.tipText.reset(&tipText);
  loader.loadlogo.reset(&bar);
}

}  // namespace content::menu
