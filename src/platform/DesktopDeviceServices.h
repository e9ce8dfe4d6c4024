#pragma once
// Device services of the desktop, over SDL:
//   - window brightness: a dimming layer the host draws over everything the game renders (SDL's
//     own brightness call would change the whole display);
//   - user-interface work: the main thread's queue, run at the start of the next frame;
//   - vibration: rumble of the first attached game controller that can rumble; without one a
//     request is dropped (logged at debug level), as on a phone without a vibrator;
//   - links: SDL_OpenURL, for http and https links only;
//   - sharing: a desktop has no share sheet, so the subject and the text go to the clipboard
//     and the host shows a short note that they were copied.
#include <functional>
#include <string>
#include <vector>

#include "platform/DeviceServices.h"

struct _SDL_GameController;

namespace engine {
class Engine;
}

namespace platform {

class DesktopDeviceServices final : public DeviceServices, private Vibrator {
 public:
  struct Hooks {
    /// Draws the window at this brightness (0..1) from the next frame on.
    std::function<void(float brightness)> dimWindow;
    /// Shows a short note on the screen.
    std::function<void(const std::string& note)> toast;
  };

  /// The note shown after a share put its text on the clipboard.
  static constexpr const char* copiedNote = "Copied to the clipboard";

  DesktopDeviceServices(engine::Engine& engine, Hooks hooks);
  ~DesktopDeviceServices() override;

  DeviceResult setWindowBrightness(float brightness) override;
  DeviceResult runOnUiThread(std::function<void()> work) override;
  Vibrator* vibrator() override { return this; }
  DeviceResult openLink(const std::string& url) override;
  DeviceResult shareText(const std::string& subject, const std::string& text) override;

  /// The host passes SDL's controller events on: a controller plugged in (its device index)
  /// or taken away (its instance id).
  void controllerAdded(int deviceIndex);
  void controllerRemoved(int instanceId);

  /// Whether `url` is a link the desktop opens: http or https.
  static bool isWebLink(const std::string& url);

 private:
  DeviceResult vibrate(std::int64_t milliseconds) override;

  engine::Engine& engine_;
  Hooks hooks_;
  std::vector<_SDL_GameController*> controllers_;
};

}  // namespace platform
