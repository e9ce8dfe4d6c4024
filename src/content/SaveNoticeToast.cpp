#include "content/SaveNoticeToast.h"

#include "content/hud/HudWidgets.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace content {

using namespace hud_widgets;

engine::GameObject& buildSaveNoticeToast(engine::Engine& engine, const std::string& text) {
  // Above the HUD, its panels and the menu's canvases.
  constexpr int kOnTop = 1000;
  engine::GameObject& root = engine.createObject("SaveNotice");
  root.addComponent<engine::Canvas>().setSortOrder(kOnTop);
  // Below the HUD's top row, so health and points stay in sight.
  engine::GameObject& band = box(root, "band", {0.5f, 1.0f}, {0.0f, -150.0f}, {1300.0f, 96.0f});
  rounded(band, {0.1f, 0.1f, 0.13f, 0.9f}, 26.0f).setRaycastTarget(false);
  engine::GameObject& words = filler(band, "text", 18.0f);
  engine::Text& line = label(words, text, 34.0f, {1.0f, 0.86f, 0.55f, 1.0f});
  line.setWrap(true);
  line.setRaycastTarget(false);
  return root;
}

}  // namespace content
