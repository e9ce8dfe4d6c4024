#pragma once
// The main menu's banner: requested when the menu's banner place starts (from the third menu
// start on, while ads are on) and taken away when the place goes with the menu scene.
#include "engine/core/Behaviour.h"

class menuscreenADS : public engine::Behaviour {
 protected:
  void start() override;
  void onDestroy() override;
};
