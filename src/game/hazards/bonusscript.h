#pragma once
// The large bonus formation, ready inside a level piece: twenty energy dots (children 0..19,
// inactive in the template) and three markers (children 20..22) where boost pick-ups go. It
// fills in only if the run HUD has raised `timeData` since the last large formation; otherwise
// it removes itself, so large formations come at most once per bonus period.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

class bonusscript : public engine::Behaviour {
 public:
  /// The 11 boost pick-up slots (scene data), as on the pick-up spawner.
  std::array<engine::TemplatePtr, 11> usualpwrObj{};
  /// A large formation is due: raised by the run HUD every 35 s of play, lowered here.
  static inline bool timeData = false;

  static constexpr int kDots = 20;
  static constexpr int kMarkers = 3;

 protected:
  void start() override;

 private:
  void showDots();
  void placeBoosts();
};
