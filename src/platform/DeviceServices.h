#pragma once
// What the game reaches of the device it runs on: the brightness of its own window, work on the
// platform's user-interface thread, a vibrator, opening a link with the system's default
// handler, and handing a text to whatever the system shares texts with.
//
// One set of services serves the whole process. The desktop host installs the desktop backend
// (DesktopDeviceServices); until a host installs one, a recording backend stands in
// (RecordingDeviceServices): nothing reaches the system and every request is recorded, which is
// what headless runs and tests see.
//
// No request ever stops the game: each reports how it went, and its caller logs a failure.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// How a device request went: done, or why not.
struct DeviceResult {
  bool ok = true;
  std::string error;

  static DeviceResult done() { return {}; }
  static DeviceResult failed(std::string why) { return {false, std::move(why)}; }
};

/// Something that can make the device (or a game controller in the player's hands) vibrate.
class Vibrator {
 public:
  /// How long the platform's own short vibration lasts where it has none of its own.
  static constexpr std::int64_t defaultShortMilliseconds = 250;

  virtual ~Vibrator() = default;
  virtual DeviceResult vibrate(std::int64_t milliseconds) = 0;
  /// The platform's own short vibration.
  virtual DeviceResult vibrateDefault() { return vibrate(defaultShortMilliseconds); }
};

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;

  /// Sets the brightness of the game's own window, 0 (darkest) to 1; the system-wide
  /// brightness is never touched.
  virtual DeviceResult setWindowBrightness(float brightness) = 0;
  /// Runs `work` on the platform's user-interface thread. On the desktop there is none apart
  /// from the game's: the work runs on the main thread at the start of the next frame.
  virtual DeviceResult runOnUiThread(std::function<void()> work) = 0;
  /// The vibrator service, or null when the platform has none. It lives as long as these
  /// services.
  virtual Vibrator* vibrator() = 0;
  /// Opens `url` with the system's default handler.
  virtual DeviceResult openLink(const std::string& url) = 0;
  /// Hands a plain text with its subject to the system's sharing (a phone's share sheet; on the
  /// desktop, the clipboard with a short note on the screen).
  virtual DeviceResult shareText(const std::string& subject, const std::string& text) = 0;

  /// The services in use.
  static DeviceServices& current();
  /// Uses `services` from now on; null goes back to a fresh recording backend.
  static void install(std::shared_ptr<DeviceServices> services);
};

}  // namespace platform
