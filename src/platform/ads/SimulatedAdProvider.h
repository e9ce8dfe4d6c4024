#pragma once
// The desktop's advertising network: it behaves like a real network SDK without reaching any
// network. Requests are answered after a latency, on a worker thread of its own (the desktop)
// or after a number of frames (headless runs, so they replay); a share of them is filled and
// the rest fail with a message. What it fills it puts on its own screen: banners as strips at
// the bottom, an interstitial as a card over the whole window whose close button appears after
// two seconds, a rewarded video as a five-second card that then grants its reward and offers
// close. SimulatedAdScreen draws that screen and takes the player's taps on it.
//
// Every event reaches the game on the main thread, through the engine's main-thread queue, in
// the order the answers came.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdProvider.h"
#include "platform/ads/SimulatedAdSettings.h"

namespace engine {
class MainThreadQueue;
}

namespace ads {

class SimulatedAdProvider final : public AdProvider {
 public:
  SimulatedAdProvider(SimulatedAdSettings settings, engine::MainThreadQueue& mainThread);
  ~SimulatedAdProvider() override;

  std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, BannerPosition position) override;
  std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
  RewardedVideo& rewardedVideo() override;

  // The provider's screen (main thread) ------------------------------------------------------
  struct BannerOnScreen {
    AdSize size;
    BannerPosition position;
  };
  enum class FullScreenKind { Interstitial, RewardedVideo };
  struct FullScreen {
    FullScreenKind kind;
    /// Real seconds on screen.
    double shownSeconds = 0.0;
    /// The video has run to its end and granted its reward.
    bool rewardGranted = false;
  };
  /// Loaded banners that are still alive, oldest first.
  std::vector<BannerOnScreen> banners() const;
  /// The interstitial or video on screen, if any.
  std::optional<FullScreen> fullScreen() const;
  /// The close button shows: two seconds into an interstitial, at the end of a video.
  bool canClose() const;
  /// The player closed the full-screen advertisement (when it can be closed).
  void close();
  /// Called once a frame on the main thread: advances the full-screen advertisement by
  /// `realSeconds` and, when answers are frame-counted, answers what is due at `frameCount`.
  void frame(std::int64_t frameCount, double realSeconds);
  /// Told true when a full-screen advertisement opens and false when it closes.
  std::function<void(bool shown)> fullScreenChanged;

  /// No answer reaches the game after this: the worker thread stops and answers still due are
  /// dropped. The host calls it before the engine (and its main-thread queue) goes; ads still
  /// alive may be destroyed later.
  void shutDown();

  const SimulatedAdSettings& settings() const { return settings_; }
  /// Requests made so far, and how many of them were filled.
  int requests() const { return requests_; }
  int filled() const { return filled_; }

  static constexpr double kInterstitialCloseAfter = 2.0;
  static constexpr double kVideoSeconds = 5.0;
  static constexpr const char* kNoFill = "No fill";
  static constexpr const char* kNetworkError = "Network error: the ad server could not be reached";

  // Used by the advertisements it makes -------------------------------------------------------
  struct Answer {
    bool filled;
    std::string message;  ///< why not, when not filled
  };
  /// Draws the answer to a request now and delivers it to `deliver` on the main thread after
  /// the latency, unless `alive` has expired by then.
  void request(std::weak_ptr<void> alive, std::function<void(const Answer&)> deliver);
  void registerBanner(const void* key, BannerOnScreen banner);
  void showBanner(const void* key);
  void unregisterBanner(const void* key);
  /// Puts an interstitial or video on screen; the callbacks run on the main thread.
  struct FullScreenCallbacks {
    std::function<void()> rewardGranted;
    std::function<void()> closed;
  };
  void openFullScreen(FullScreenKind kind, FullScreenCallbacks callbacks);

 private:
  struct Due {
    std::int64_t frame = 0;  ///< frames left, when frame-counted
    std::chrono::steady_clock::time_point time;
    std::function<void()> run;
  };
  void workerLoop();
  void post(std::function<void()> work);

  SimulatedAdSettings settings_;
  engine::MainThreadQueue& mainThread_;
  std::mt19937_64 draws_;
  std::int64_t frame_ = 0;
  int requests_ = 0;
  int filled_ = 0;

  struct BannerRecord {
    const void* key;
    BannerOnScreen banner;
    bool loaded = false;
  };
  std::vector<BannerRecord> banners_;
  struct Current {
    FullScreen state;
    FullScreenCallbacks callbacks;
  };
  std::optional<Current> current_;

  std::unique_ptr<RewardedVideo> video_;

  // Answers waiting for their time: frame-counted ones here on the main thread, timed ones on
  // the worker thread.
  std::deque<Due> dueByFrame_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Due> dueByTime_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace ads
