/*
 * Answers ad requests from a seeded random draw and keeps the list of banners and the one
 * full-screen card on display. An ad's load() goes to request(), which decides the outcome at once
 * and queues it by frame count or by clock time. frame() or the worker thread then posts due
 * answers to the main-thread queue, where the ad updates its state and raises its events. show()
 * opens a card that frame() ages until close() may remove it. The mutex covers only the timed
 * queue and the stop flag, as the rest belongs to the main thread.
 */
#include "platform/ads/SimulatedAdProvider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MainThreadQueue.h"

namespace ads {
namespace {

using Provider = SimulatedAdProvider;

class SimulatedBanner final : public BannerView {
 public:
  SimulatedBanner(Provider& provider, AdSize size, BannerPosition position) : provider_(provider) {
    // The banner's address serves only as a key. It is listed here but stays hidden until
    // showBanner() marks it loaded.
    provider_.registerBanner(this, {size, position});
  }
  ~SimulatedBanner() override { provider_.unregisterBanner(this); }

  void load(const AdRequest&) override {
    // The callback uses this, which is sound because request() holds life_ weakly and drops the
    // answer once the banner is gone.
    provider_.request(life_, [this](const Provider::Answer& answer) {
      if (answer.filled) provider_.showBanner(this);
    });
  }

 private:
  Provider& provider_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

/// Asks the network to fill an advertisement and tells the answer through its two events.
void requestFill(Provider& provider, const std::shared_ptr<int>& life, bool& isLoaded, AdEvent<>& loaded,
                 AdEvent<std::string>& failedToLoad) {
  provider.request(life, [&isLoaded, &loaded, &failedToLoad](const Provider::Answer& answer) {
    // The flag is set before the event is raised, so a handler of loaded can call show() straight
    // away.
    isLoaded = answer.filled;
    if (answer.filled)
      loaded.raise();
    else
      failedToLoad.raise(answer.message);
  });
}

class SimulatedInterstitial final : public InterstitialAd {
 public:
  explicit SimulatedInterstitial(Provider& provider) : provider_(provider) {}

  void load(const AdRequest&) override { requestFill(provider_, life_, loaded_, loaded, failedToLoad); }
  void show() override {
    if (!loaded_) return;
    // One load pays for one show; a second show() does nothing until another request is filled.
    loaded_ = false;
    provider_.openFullScreen(Provider::FullScreenKind::Interstitial, {});
  }
  bool isLoaded() const override { return loaded_; }

 private:
  Provider& provider_;
  bool loaded_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class SimulatedVideo final : public RewardedVideo {
 public:
  explicit SimulatedVideo(Provider& provider) : provider_(provider) {}

  void load(const AdRequest&, const std::string&) override {
    requestFill(provider_, life_, loaded_, loaded, failedToLoad);
  }
  void show() override {
    if (!loaded_) return;
    loaded_ = false;
    // Handlers of opening run before the card is up, and those of started run once it is on
    // screen.
    opening.raise();
    provider_.openFullScreen(Provider::FullScreenKind::RewardedVideo,
                             {[this] { rewarded.raise(AdReward{}); }, [this] { closed.raise(); }});
    started.raise();
  }
  bool isLoaded() const override { return loaded_; }

 private:
  Provider& provider_;
  bool loaded_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace

// The worker starts in the constructor body, after the queue, mutex and condition variable it uses
// have been built. A frame-counted provider has no thread, and the same seed with the same
// requests gives the same fills.
SimulatedAdProvider::SimulatedAdProvider(SimulatedAdSettings settings, engine::MainThreadQueue& mainThread)
    : settings_(settings), mainThread_(mainThread), draws_(settings.seed), video_(std::make_unique<SimulatedVideo>(*this)) {
  if (!settings_.frameCounted) worker_ = std::thread([this] { workerLoop(); });
}

SimulatedAdProvider::~SimulatedAdProvider() { shutDown(); }

void SimulatedAdProvider::shutDown() {
  {
    // The flag changes under the mutex so the worker cannot miss it between testing it and going
    // to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dueByTime_.clear();
  }
  wake_.notify_all();
  // The join comes after the lock is released, because the worker needs the mutex to wake and
  // leave its loop. On a repeated call, such as the destructor's after the host's, the thread is
  // no longer joinable and this is skipped.
  if (worker_.joinable()) worker_.join();
  dueByFrame_.clear();
}

std::unique_ptr<BannerView> SimulatedAdProvider::createBanner(const std::string&, AdSize size, BannerPosition position) {
  return std::make_unique<SimulatedBanner>(*this, size, position);
}

std::unique_ptr<InterstitialAd> SimulatedAdProvider::createInterstitial(const std::string&) {
  return std::make_unique<SimulatedInterstitial>(*this);
}

RewardedVideo& SimulatedAdProvider::rewardedVideo() { return *video_; }

// Requests ------------------------------------------------------------------------------------

void SimulatedAdProvider::request(std::weak_ptr<void> alive, std::function<void(const Answer&)> deliver) {
  // A request made after shutDown() is neither counted nor answered.
  if (stopping_) return;
  ++requests_;
  Answer answer{false, kNoFill};
  switch (settings_.mode) {
    case SimulatedAdSettings::Mode::Off:
      break;
    case SimulatedAdSettings::Mode::Fail:
      answer.message = kNetworkError;
      break;
    case SimulatedAdSettings::Mode::On:
    case SimulatedAdSettings::Mode::Slow:
      // The draw lies in [0, 1), so a fill rate of 0 fills nothing and 1 fills everything. At 0.7
      // a draw of 0.69 is filled and 0.7 is not.
      answer.filled = std::uniform_real_distribution<double>(0.0, 1.0)(draws_) < settings_.fillRate;
      if (answer.filled) answer.message.clear();
      break;
  }
  if (answer.filled) ++filled_;
  auto run = [alive = std::move(alive), deliver = std::move(deliver), answer] {
    // The test runs at delivery and not when the wait ends, so an ad destroyed while its answer
    // sits in the main-thread queue is skipped too.
    if (!alive.expired()) deliver(answer);
  };
  const double latency = std::max(0.0, settings_.latency());
  if (settings_.frameCounted) {
    // Latency is counted at 60 frames a second: 0.5 s becomes 30 frames. The minimum of one keeps
    // even a zero latency from answering before the next frame().
    const auto frames = static_cast<std::int64_t>(std::lround(latency * 60.0));
    dueByFrame_.push_back({std::max<std::int64_t>(frames, 1), {}, std::move(run)});
    return;
  }
  const auto due = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(latency));
  {
    std::lock_guard lock(mutex_);
    // Same latency for every request: arrival order is request order.
    dueByTime_.push_back({0, due, std::move(run)});
  }
  wake_.notify_all();
}

void SimulatedAdProvider::post(std::function<void()> work) { mainThread_.post(std::move(work)); }

// The lock is held except while waiting, and the loop tests everything again after each wake, so
// spurious wakes and a shutdown during a wait are both handled. Only the front entry's time
// matters because entries are queued in due order.
void SimulatedAdProvider::workerLoop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (dueByTime_.empty()) {
      wake_.wait(lock);
      continue;
    }
    const auto due = dueByTime_.front().time;
    if (std::chrono::steady_clock::now() < due) {
      wake_.wait_until(lock, due);
      continue;
    }
    Due next = std::move(dueByTime_.front());
    dueByTime_.pop_front();
    // This runs with mutex_ held, so post() must only queue the work: an ad's handler run here
    // that called load() would lock the same mutex again.
    post(std::move(next.run));
  }
}

// The screen ----------------------------------------------------------------------------------

void SimulatedAdProvider::frame(std::int64_t frameCount, double realSeconds) {
  frame_ = frameCount;
  // Frames left to each answer; equal latencies keep them in request order.
  for (Due& due : dueByFrame_) --due.frame;
  // An entry queued with one frame left reaches zero on the next call and is posted then.
  while (!dueByFrame_.empty() && dueByFrame_.front().frame <= 0) {
    post(std::move(dueByFrame_.front().run));
    dueByFrame_.pop_front();
  }
  if (!current_) return;
  current_->state.shownSeconds += realSeconds;
  if (current_->state.kind == FullScreenKind::RewardedVideo && !current_->state.rewardGranted &&
      current_->state.shownSeconds >= kVideoSeconds) {
    // The flag is set before the callback, so the reward is granted once however long the card
    // stays up, and canClose() is already true for the handlers.
    current_->state.rewardGranted = true;
    if (current_->callbacks.rewardGranted) current_->callbacks.rewardGranted();
  }
}

std::vector<SimulatedAdProvider::BannerOnScreen> SimulatedAdProvider::banners() const {
  std::vector<BannerOnScreen> shown;
  for (const BannerRecord& record : banners_)
    if (record.loaded) shown.push_back(record.banner);
  return shown;
}

std::optional<SimulatedAdProvider::FullScreen> SimulatedAdProvider::fullScreen() const {
  if (!current_) return std::nullopt;
  return current_->state;
}

bool SimulatedAdProvider::canClose() const {
  if (!current_) return false;
  if (current_->state.kind == FullScreenKind::Interstitial) return current_->state.shownSeconds >= kInterstitialCloseAfter;
  return current_->state.rewardGranted;
}

void SimulatedAdProvider::close() {
  if (!canClose()) return;
  // The callbacks are moved out because reset() destroys the card that holds them. The card is
  // gone and fullScreenChanged(false) has run before closed is called, so a closed handler can
  // open another ad without it being wiped here.
  FullScreenCallbacks callbacks = std::move(current_->callbacks);
  current_.reset();
  if (fullScreenChanged) fullScreenChanged(false);
  if (callbacks.closed) callbacks.closed();
}

void SimulatedAdProvider::openFullScreen(FullScreenKind kind, FullScreenCallbacks callbacks) {
  current_ = Current{FullScreen{kind}, std::move(callbacks)};
  if (fullScreenChanged) fullScreenChanged(true);
}

void SimulatedAdProvider::registerBanner(const void* key, BannerOnScreen banner) { banners_.push_back({key, banner}); }

void SimulatedAdProvider::showBanner(const void* key) {
  // An unknown key matches no record and changes nothing.
  for (BannerRecord& record : banners_)
    if (record.key == key) record.loaded = true;
}

void SimulatedAdProvider::unregisterBanner(const void* key) {
  std::erase_if(banners_, [key](const BannerRecord& r) { return r.key == key; });
}

}  // namespace ads
