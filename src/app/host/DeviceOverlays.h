#pragma once
// What the desktop's device services draw over the game: the window's brightness as a dimming
// layer over everything the game renders, and a short note (the "copied" toast of a share).
//
// Brightness 1 dims nothing; lower values darken the window evenly (the light left grows with
// the square root of the setting), down to a floor of light at 0, so that the brightness slider
// itself stays visible and can be moved back up.
#include <string>

namespace engine {
class Engine;
class Painter;
}  // namespace engine

namespace app {

class DeviceOverlays {
 public:
  /// The share of light left at brightness 0.
  static constexpr float kBrightnessFloor = 0.15f;
  /// Real seconds a note stays on the screen (the last half fading out).
  static constexpr double kToastSeconds = 2.2;
  /// Above every other overlay, the widgets included.
  static constexpr int kOverlayOrder = 10'000;

  explicit DeviceOverlays(engine::Engine& engine);
  ~DeviceOverlays();
  DeviceOverlays(const DeviceOverlays&) = delete;
  DeviceOverlays& operator=(const DeviceOverlays&) = delete;

  void setBrightness(float brightness);
  float brightness() const { return brightness_; }
  void toast(std::string note);

  /// The opacity of the black laid over the window at `brightness` (0..1).
  static float dimmingFor(float brightness);

 private:
  void draw(engine::Painter& painter);

  engine::Engine& engine_;
  int overlayId_ = 0;
  float brightness_ = 1.0f;
  std::string note_;
  double noteUntil_ = 0.0;
};

}  // namespace app
