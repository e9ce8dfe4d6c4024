#pragma once
// Runs the game in a resizable landscape window: SDL events to the input service, the world and
// the overlays letterboxed to 16:9, F11 for full screen, frames paced near 60 per second (by
// vsync, or by sleeping where vsync is not there, as under Xvfb), focus and minimise passed to
// the game, sound through the mixer, game controllers as keys and as the rumble device, and the
// desktop's device services (the window's brightness as a dimming layer, links, the clipboard).
// Closing the window runs the application-quit callbacks.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/host/AdNetwork.h"
#include "app/host/DeviceOverlays.h"
#include "app/host/Options.h"
#include "engine/render/Renderer.h"

namespace engine {
class Engine;
}
namespace platform {
class DesktopDeviceServices;
}

namespace app {

class DesktopHost {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  static constexpr double kTargetFrameSeconds = 1.0 / 60.0;

  explicit DesktopHost(const Options& options) : options_(options) {}
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  /// Runs until the window is closed or the game quits; returns the exit code (2 when no
  /// window can be opened).
  int run(engine::Engine& engine);

 private:
  bool openWindow(engine::Engine& engine);
  void shutDown(engine::Engine& engine);
  /// Handles every pending event; false once the window was closed.
  bool pumpEvents(engine::Engine& engine);
  void handleWindowEvent(engine::Engine& engine, const SDL_WindowEvent& e);
  /// Installs the desktop's device services, drawing through the overlays.
  void installDeviceServices(engine::Engine& engine);
  void toggleFullscreen();
  /// Reads the drawable size, letterboxes it and tells the screen and the input service.
  void refreshViewport(engine::Engine& engine);
  /// Rewrites pointer coordinates of a window event into the game viewport.
  void toViewport(SDL_Event& event) const;
  void syncScreenSaver(const engine::Engine& engine);
  /// Sleeps out the rest of the frame when vsync does not pace it.
  void pace();
  /// Screenshot bookkeeping after each frame; false when the run should end.
  bool afterFrame(engine::Engine& engine);

  const Options& options_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<DeviceOverlays> overlays_;
  std::unique_ptr<AdNetwork> ads_;
  std::shared_ptr<platform::DesktopDeviceServices> devices_;
  bool sdlStarted_ = false;
  engine::PixelRect viewport_{};
  float pixelScale_ = 1.0f;  ///< drawable pixels per window coordinate
  bool minimised_ = false;
  int screenSaverState_ = -1;  ///< 1 disabled (kept awake), 0 enabled, -1 not yet set
  bool sleepPacing_ = false;
  std::uint64_t nextDeadline_ = 0;
  std::uint64_t lastFrameEnd_ = 0;
  int probeFrames_ = 0;
  double probeSeconds_ = 0.0;
  int exitCode_ = 0;
  double startupMs_ = 0.0;   ///< process start to the end of the first frame
  /// The costliest later frame: main-thread CPU time of the game, pacing and the autoplay
  /// player's own share left out; and that share's largest in one frame.
  double frameMsMax_ = 0.0;
  double autoplayMsMax_ = 0.0;
  std::string driverName_ = "unknown renderer";
};

}  // namespace app
