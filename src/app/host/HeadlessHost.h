#pragma once
// Runs the game without window or sound at exactly 1/60 s per frame and reports the run as one
// line of JSON. With --screenshot FILE the frame --frames (default the first) is drawn offscreen
// at 1920 x 1080 and written as a PNG; no other frame is drawn. The run ends with that frame
// unless --seconds asks for a longer one.
#include <optional>
#include <string>

#include "app/host/Options.h"

namespace engine {
class Engine;
}

namespace app {

struct RunReport {
  long long frames = 0;
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  std::size_t objectsAliveMax = 0;
  std::size_t objectsAliveEnd = 0;
  long peakMemoryKb = 0;
  /// The scene open at the end ("menu", "level-0", ...).
  std::string scene;
  /// The camera moved less than one unit in five seconds of game time at some point.
  bool stuck = false;
  /// Process start to the end of the first frame (wall time).
  double startupMs = 0.0;
  /// The costliest later frame: the main thread's CPU time of the game, the autoplay player's
  /// own share left out; that share's largest in one frame; and the longest frame's wall time
  /// (the player included, and whatever the machine did meanwhile).
  double frameMsMax = 0.0;
  double autoplayMsMax = 0.0;
  double frameWallMsMax = 0.0;
  /// Swipes and taps of the autoplay player, when it played.
  bool autoplayed = false;
  int autoplayJumps = 0;
  int autoplayDives = 0;
  int autoplayTaps = 0;
  int hazardsMet = 0;
  int dotsMet = 0;
  int boostsMet = 0;
  /// The window brightness the game last applied, if it did.
  std::optional<float> windowBrightness;
  /// The slowest scene change the autoplay player asked for (tap to the new scene's first frame).
  double sceneSwitchMsMax = 0.0;
  /// Rewarded videos the autoplay player asked for, and advertisements it closed.
  int autoplayVideos = 0;
  int autoplayAdsClosed = 0;
  /// Requests the ad network had, and how many it filled.
  int adRequests = 0;
  int adsFilled = 0;
};

class HeadlessHost {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  static constexpr int kScreenWidth = 1920;
  static constexpr int kScreenHeight = 1080;

  explicit HeadlessHost(const Options& options) : options_(options) {}
  /// Runs the frames; returns the exit code.
  int run(engine::Engine& engine);
  const RunReport& report() const { return report_; }
  /// The report as one line of JSON, with the game's own figures added.
  std::string reportJson() const;

 private:
  bool prepareScreenshot(engine::Engine& engine);
  int screenshotOutcome(engine::Engine& engine);

  const Options& options_;
  RunReport report_;
};

/// Peak resident memory of this process in KiB.
long peakMemoryKb();

}  // namespace app
