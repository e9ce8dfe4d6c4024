/*
 * Checks a call's failure flag before anything else, so a refused call leaves no record and runs
 * no callback. Vibrations have no flag here, because a missing vibrator shows up as a null
 * vibrator() instead.
 */
#include "platform/RecordingDeviceServices.h"

#include "engine/core/Engine.h"

namespace platform {

DeviceResult RecordingDeviceServices::setWindowBrightness(float brightness) {
  if (brightnessFails) return DeviceResult::failed("the window refused its brightness");
  brightnessSet.push_back(brightness);
  // Recorded first, so a callback that reads windowBrightness() sees the new value.
  if (onBrightness) onBrightness(brightness);
  return DeviceResult::done();
}

DeviceResult RecordingDeviceServices::runOnUiThread(std::function<void()> work) {
  if (uiThreadFails) return DeviceResult::failed("no user-interface thread to post to");
  // Work posted to the engine does not enter uiWork_, so runUiWork() will not run it.
  if (engine::Engine::exists())
    engine::Engine::current().mainThread().post(std::move(work));
  else
    uiWork_.push_back(std::move(work));
  return DeviceResult::done();
}

void RecordingDeviceServices::runUiWork() {
  while (!uiWork_.empty()) {
    // Taken off the queue before it runs, so work may safely post more work; without an engine,
    // that addition runs in this same loop.
    auto work = std::move(uiWork_.front());
    uiWork_.pop_front();
    if (work) work();
  }
}

DeviceResult RecordingDeviceServices::openLink(const std::string& url) {
  if (linksFail) return DeviceResult::failed("no app can open " + url);
  linksOpened.push_back(url);
  return DeviceResult::done();
}

DeviceResult RecordingDeviceServices::shareText(const std::string& subject, const std::string& text) {
  if (sharingFails) return DeviceResult::failed("no app can share a text");
  shares.push_back({subject, text});
  return DeviceResult::done();
}

DeviceResult RecordingDeviceServices::vibrateDefault() {
  ++defaultVibrations;
  return DeviceResult::done();
}

std::optional<float> RecordingDeviceServices::windowBrightness() const {
  if (brightnessSet.empty()) return std::nullopt;
  return brightnessSet.back();
}

DeviceResult RecordingDeviceServices::vibrate(std::int64_t milliseconds) {
  vibrations.push_back(milliseconds);
  return DeviceResult::done();
}

}  // namespace platform
