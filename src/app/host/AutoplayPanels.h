#pragma once
// How the autoplay player deals with the end-of-run panels, as a person would, by tapping their
// buttons: in the revive window it revives while the lives it owns cover the price shown, and
// otherwise lets the countdown run out; on the game-over panel it restarts the level; on the
// level-complete panel it goes on to the next level. It reads each panel for a moment first. It
// also times every scene change it asks for, from the tap to the end of the new scene's first
// frame, in wall time.
//
// Short of lives in the revive window it watches the rewarded video (a few times at most, while
// the videos come), then revives; when no video comes it says "no thanks". An advertisement
// that covers the screen (an interstitial, the video) it closes with its close button once that
// shows, as a person would.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class AutoplayPanels {
 public:
  /// Looks at the screen at the start of a frame; true while an end-of-run panel is up.
  bool look(engine::Engine& engine, std::int64_t frame);

  struct Tally {
    int revives = 0;
    int restarts = 0;
    int nextLevels = 0;
    /// Rewarded videos asked for, and full-screen advertisements closed.
    int videos = 0;
    int adsClosed = 0;
    /// The slowest scene change asked for, milliseconds of wall time; 0 before the first.
    double sceneSwitchMsMax = 0.0;
  };
  const Tally& tally() const { return tally_; }
  /// Buttons tapped on the panels.
  int taps() const { return tally_.revives + tally_.restarts + tally_.nextLevels + tally_.videos + tally_.adsClosed; }

  /// Frames a panel's button is looked at before it is tapped.
  static constexpr int kReadingFrames = 50;
  /// Videos watched in one showing of the revive window at most.
  static constexpr int kVideosPerWindow = 3;

 private:
  /// The panel on screen, or null.
  engine::GameObject* shownPanel(engine::Engine& engine) const;
  /// Whether the revive window shows enough lives for its price.
  bool livesCoverThePrice(engine::Engine& engine) const;
  /// The revive window: revive, watch a video, or leave.
  void reviveWindow(engine::Engine& engine, std::int64_t frame);
  /// Closes an advertisement covering the screen once it can; true while one covers it.
  bool closeAdvertisement(engine::Engine& engine, std::int64_t frame);
  bool tapAfterReading(engine::Engine& engine, const char* button, std::int64_t frame);
  void timeSceneSwitch();

  Tally tally_;
  std::string reading_;
  std::int64_t readingSince_ = -1;
  std::int64_t fingerFreeAt_ = 0;
  int videosThisWindow_ = 0;
  std::int64_t closeSeenAt_ = -1;
  // A scene change under way: the tap's wall time, an object of the scene left behind, and
  // whether the new scene has run its first frame.
  bool switching_ = false;
  std::int64_t tappedAt_ = 0;
  double tapWall_ = 0.0;
  engine::Ref<engine::GameObject> leftBehind_;
  bool newSceneStarted_ = false;
};

}  // namespace app
