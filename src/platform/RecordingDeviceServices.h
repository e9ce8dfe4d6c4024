#pragma once
// Device services that reach nothing outside the game: every request is recorded for tests and
// headless runs to read, and each service can be told to fail or to be missing, as on a device
// without a vibrator or without an app for links.
//
// Work for the user-interface thread is kept until runUiWork(), or, when an engine is alive,
// posted to its main-thread queue, as the desktop does.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/DeviceServices.h"

namespace platform {

class RecordingDeviceServices : public DeviceServices, private Vibrator {
 public:
  struct Share {
    std::string subject;
    std::string text;
    bool operator==(const Share&) const = default;
  };

  DeviceResult setWindowBrightness(float brightness) override;
  DeviceResult runOnUiThread(std::function<void()> work) override;
  Vibrator* vibrator() override { return vibratorMissing ? nullptr : this; }
  DeviceResult openLink(const std::string& url) override;
  DeviceResult shareText(const std::string& subject, const std::string& text) override;

  /// Runs the user-interface work kept so far (without an engine).
  void runUiWork();

  // What was asked, in order ------------------------------------------------------------------
  std::vector<float> brightnessSet;
  std::vector<std::int64_t> vibrations;
  /// The platform's own short vibrations asked for.
  int defaultVibrations = 0;
  std::vector<std::string> linksOpened;
  std::vector<Share> shares;
  /// The window brightness last applied, if any.
  std::optional<float> windowBrightness() const;

  // Failures to play ---------------------------------------------------------------------------
  bool vibratorMissing = false;
  bool brightnessFails = false;
  bool uiThreadFails = false;
  bool linksFail = false;
  bool sharingFails = false;
  /// Called after each brightness applied (the headless host dims its screenshots with it).
  std::function<void(float)> onBrightness;

 private:
  DeviceResult vibrate(std::int64_t milliseconds) override;
  DeviceResult vibrateDefault() override;

  std::deque<std::function<void()>> uiWork_;
};

}  // namespace platform
