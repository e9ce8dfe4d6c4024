#pragma once
// The pause screen's banner: each time the pause screen is shown, five chances in ten of a
// banner at the bottom centre, taken away when the screen is hidden. While the screen shows, an
// interstitial that finishes loading may be shown (playerinfo::showad).
#include "engine/core/Behaviour.h"

class PuseMenuScript : public engine::Behaviour {
 protected:
  void onEnable() override;
  void onDisable() override;
};
