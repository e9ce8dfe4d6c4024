/*
 * Runs the game without a window, in fixed time steps as fast as the machine allows, and gathers
 * figures about the run for a JSON report. The frame count is settled up front from the options,
 * though a quit or a signal can cut it short. The loop times the frames and watches the camera;
 * after it the game is quit, and only then are most figures read, so they include what the quit
 * callbacks did. reportJson formats the stored figures and is meant to follow run. A screenshot
 * adds an offscreen target and the brightness overlay.
 */
#include "app/host/HeadlessHost.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include <iostream>

#include "app/host/AdNetwork.h"
#include "app/host/Autoplay.h"
#include "app/host/CameraWatch.h"
#include "app/host/DeviceOverlays.h"
#include "app/host/QuitSignals.h"
#include "app/host/TimedAutoplay.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessClock.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "platform/RecordingDeviceServices.h"

namespace app {

// The peak of the whole process so far, so a later call cannot give less. Linux reports it in
// kilobytes. The zeroed struct makes the result 0 if the query fails.
long peakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int HeadlessHost::run(engine::Engine& engine) {
  const auto wallStart = std::chrono::steady_clock::now();
  engine::Screen::setSize(kScreenWidth, kScreenHeight);
  // A time limit wins over a frame count, and one frame is the least without either. Rounding
  // keeps a quotient that lands just under a whole number from losing a frame.
  long long frames = options_.seconds > 0.0 ? std::llround(options_.seconds / kFrameSeconds)
                                            : (options_.frames > 0 ? options_.frames : 1);
  const long long shotFrame = options_.frames > 0 ? options_.frames : 1;
  const bool shooting = !options_.screenshot.empty() && prepareScreenshot(engine);
  if (!options_.screenshot.empty() && !shooting) return 1;
  // The run is lengthened to reach the picture: a time limit worth 120 frames with the screenshot
  // at frame 300 runs 300.
  if (shooting) frames = std::max(frames, shotFrame);
  // Nothing reaches the system headless: the device services record, and a screenshot shows the
  // window's brightness as the desktop draws it.
  auto devices = std::make_shared<platform::RecordingDeviceServices>();
  std::unique_ptr<DeviceOverlays> overlays;
  if (shooting) {
    overlays = std::make_unique<DeviceOverlays>(engine);
    // The callback holds a plain pointer to the overlay, which lives until run returns. The
    // services are uninstalled before that.
    devices->onBrightness = [layer = overlays.get()](float brightness) { layer->setBrightness(brightness); };
  }
  platform::DeviceServices::install(devices);
  AdNetwork adNetwork(engine, options_);

  int code = 0;
  CameraWatch camera;
  TimedAutoplay* timed = engine.findSystem<TimedAutoplay>();
  for (long long i = 0; i < frames && !engine.quitRequested() && !QuitSignals::received(); ++i) {
    // Only the captured frame is drawn; every other frame runs visibility alone.
    if (shooting && engine.time().frameCount + 1 == shotFrame) {
      engine.system<engine::Renderer>().requestCapture(options_.screenshot);
    }
    if (timed) timed->newFrame();
    const auto frameStart = std::chrono::steady_clock::now();
    const double cpuStart = engine::threadCpuMilliseconds();
    // The step is the same however long the frame really took, so game time does not depend on the
    // speed of the machine.
    engine.frame(kFrameSeconds);
    const double cpu = engine::threadCpuMilliseconds() - cpuStart;
    camera.look(engine);
    if (i == 0) {
      report_.startupMs = engine::millisecondsSinceProcessStart();
    } else {
      const double playerMs = timed ? timed->frameCpuMs() : 0.0;
      // CPU time of this thread without the player's share, so waiting does not count. The wall
      // figure below includes waiting, the player and the camera look. The first frame goes to
      // startup instead.
      report_.frameMsMax = std::max(report_.frameMsMax, cpu - playerMs);
      report_.autoplayMsMax = std::max(report_.autoplayMsMax, playerMs);
      const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count();
      report_.frameWallMsMax = std::max(report_.frameWallMsMax, wall);
    }
    ++report_.frames;
    if (shooting && engine.time().frameCount == shotFrame) code = screenshotOutcome(engine);
  }
  report_.stuck = camera.stuck();
  // The end of a run is a quit: the application-quit callbacks save as they do in a window.
  if (!engine.quitRequested()) engine.quit();
  // Read after the quit, so a brightness set by a quit callback is included.
  report_.windowBrightness = devices->windowBrightness();
  platform::DeviceServices::install(nullptr);
  report_.gameSeconds = engine.time().time;
  report_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  report_.adRequests = adNetwork.requests();
  report_.adsFilled = adNetwork.filled();
  report_.objectsAliveMax = engine.peakObjectsAlive();
  report_.objectsAliveEnd = engine.objectsAlive();
  report_.peakMemoryKb = peakMemoryKb();
  report_.scene = engine.scene().name();
  // Null when no autoplay system is installed; autoplayed then keeps its value and these tallies
  // are not filled.
  if (const Autoplay* player = timed ? &timed->player() : nullptr) {
    report_.autoplayed = true;
    report_.autoplayJumps = player->tally().jumps;
    report_.autoplayDives = player->tally().dives;
    report_.autoplayTaps = player->tally().taps;
    report_.hazardsMet = player->tally().hazardsMet;
    report_.dotsMet = player->tally().dotsMet;
    report_.boostsMet = player->tally().boostsMet;
    // Adds the taps on panels to those made in play: 12 and 5 are reported as 17.
    report_.autoplayTaps += player->panels().taps();
    report_.sceneSwitchMsMax = player->panels().tally().sceneSwitchMsMax;
    report_.autoplayVideos = player->panels().tally().videos;
    report_.autoplayAdsClosed = player->panels().tally().adsClosed;
  }
  return code;
}

bool HeadlessHost::prepareScreenshot(engine::Engine& engine) {
  auto& renderer = engine.system<engine::Renderer>();
  if (!renderer.useOffscreen(kScreenWidth, kScreenHeight)) {
    std::cerr << "farwend: cannot draw the screenshot offscreen\n";
    return false;
  }
  // From here on a frame is drawn only on request, which run makes for the captured one.
  renderer.setAutoDraw(false);
  return true;
}

int HeadlessHost::screenshotOutcome(engine::Engine& engine) {
  auto& renderer = engine.system<engine::Renderer>();
  if (renderer.lastCaptureSucceeded()) return 0;
  std::cerr << "farwend: cannot write the screenshot " << options_.screenshot << ": " << renderer.lastCaptureError()
            << "\n";
  return 1;
}

// The ordered JSON type keeps keys in the order they are first set. Times are rounded by scaling,
// so 12.34567 seconds becomes 12.346.
std::string HeadlessHost::reportJson() const {
  nlohmann::ordered_json j;
  j["scene"] = report_.scene;
  j["frames"] = report_.frames;
  j["game_seconds"] = std::round(report_.gameSeconds * 1000.0) / 1000.0;
  j["wall_seconds"] = std::round(report_.wallSeconds * 1000.0) / 1000.0;
  j["game_seconds_per_wall_second"] =
      report_.wallSeconds > 0 ? std::round(report_.gameSeconds / report_.wallSeconds * 10.0) / 10.0 : 0.0;
  j["scene"] = report_.scene;
  // These keys share one object with the rest, so a figure named like a key set above replaces its
  // value, and a key set below replaces the figure.
  for (auto& [name, value] : content::runFigures()) j[name] = value;
  j["climax_reached"] = content::climaxReached();
  if (report_.autoplayed) {
    j["autoplay_jumps"] = report_.autoplayJumps;
    j["autoplay_dives"] = report_.autoplayDives;
    j["autoplay_taps"] = report_.autoplayTaps;
    j["hazards_met"] = report_.hazardsMet;
    j["dots_met"] = report_.dotsMet;
    j["boosts_met"] = report_.boostsMet;
    j["scene_switch_ms_max"] = std::round(report_.sceneSwitchMsMax * 10.0) / 10.0;
    j["autoplay_videos"] = report_.autoplayVideos;
    j["autoplay_ads_closed"] = report_.autoplayAdsClosed;
  }
  // Left out altogether when no brightness was recorded, so a reader must not expect the key.
  if (report_.windowBrightness) j["window_brightness"] = std::round(*report_.windowBrightness * 1000.0) / 1000.0;
  j["stuck"] = report_.stuck;
  j["ad_requests"] = report_.adRequests;
  j["ads_filled"] = report_.adsFilled;
  j["objects_alive_max"] = report_.objectsAliveMax;
  j["objects_alive_end"] = report_.objectsAliveEnd;
  j["peak_memory_kb"] = report_.peakMemoryKb;
  j["startup_ms"] = std::round(report_.startupMs * 10.0) / 10.0;
  j["frame_ms_max"] = std::round(report_.frameMsMax * 100.0) / 100.0;
  if (report_.autoplayed) j["autoplay_ms_max"] = std::round(report_.autoplayMsMax * 100.0) / 100.0;
  j["frame_wall_ms_max"] = std::round(report_.frameWallMsMax * 100.0) / 100.0;
  return j.dump();
}

}  // namespace app
