#include "content/hud/LoadingOverlay.h"
#include "content/menu/MenuPanels.h"
#include "game/menus/scenesloader.h"

namespace content::menu {

// The same loading screen as a run's, driven by the menu's scene loader.
void buildLoadingOverlay(engine::GameObject& root, scenesloader& loader) {
  const LoadingScreen screen = buildLoadingScreen(root, "loading");
  loader.fadeOverlay.reset(screen.backdrop);
  loader.tipText.reset(screen.tip);
  loader.loadlogo.reset(screen.bar);
}

}  // namespace content::menu
