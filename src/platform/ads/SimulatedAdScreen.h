#pragma once
// Draws what the simulated advertising network has on screen and takes the player's taps on
// it: loaded banners as strips at the bottom, above the game's canvas; an interstitial or a
// rewarded video as a card over the whole window. While a card shows, the game sees no touches
// and no keys and its sound is turned down; closing the card gives both back.
#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace engine {
class Painter;
}

namespace ads {

class SimulatedAdProvider;

class SimulatedAdScreen final : public engine::System {
 public:
  explicit SimulatedAdScreen(engine::Engine& engine);
  ~SimulatedAdScreen() override;

  /// Shows `provider`'s screen from now on (null: nothing).
  void use(SimulatedAdProvider* provider);

  /// Drawn above the game's canvas and below the window's dimming layer.
  static constexpr int kOverlayOrder = 150;
  /// The close button of the card on screen, in screen pixels (y up); empty when the card
  /// cannot be closed yet or no card shows.
  engine::Rect closeButton() const;
  /// A banner of `size` at `bottomLeft` or bottom centre, in screen pixels.
  static engine::Rect bannerRect(int width, int height, bool bottomLeft);

  void frameBegin(engine::Engine& engine) override;

 private:
  void draw(engine::Painter& painter) const;
  void drawBanners(engine::Painter& painter) const;
  void drawInterstitial(engine::Painter& painter, double shownSeconds) const;
  void drawVideo(engine::Painter& painter, double shownSeconds, bool granted) const;
  void drawCloseButton(engine::Painter& painter, const char* caption) const;
  void cardShown(bool shown);

  engine::Engine& engine_;
  SimulatedAdProvider* provider_ = nullptr;
  int overlayId_ = 0;
  float volumeBeforeCard_ = 1.0f;
};

}  // namespace ads
