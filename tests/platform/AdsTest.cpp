/*
 * Runs ad events and a simulated ad network through scripted frames and checks which handlers hear
 * what, and when. The fixture builds a provider that counts its latency in frames and hooks it to
 * the ad screen, so a request is answered only as the test runs frames. One case uses a short
 * latency in real time instead and polls the engine until the answers arrive from a worker.
 * Subscriptions are kept in locals throughout, because a handler goes as soon as its subscription
 * does.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/Input.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/AdProvider.h"
#include "platform/ads/SimulatedAdProvider.h"
#include "platform/ads/SimulatedAdScreen.h"
#include "support/EngineFixture.h"

namespace {

using ads::AdRequest;
using ads::SimulatedAdProvider;
using ads::SimulatedAdSettings;
using Mode = SimulatedAdSettings::Mode;

// The first raise gives 1 from `kept` and -1 from `once`, whose handler also attaches a third one
// that stays silent until the next raise. With `once` detached, the second raise gives 2 and then
// 102, in order of attachment.
TEST(AdEvent, AHandlerLivesAsLongAsItsSubscription) {
  ads::AdEvent<int> event;
  std::vector<int> seen;
  {
    ads::AdSubscription kept = event.attach([&](int v) { seen.push_back(v); });
    // Declared before `once` because that handler assigns to it by reference: locals are destroyed
    // in reverse order, so it outlives the handler that writes to it.
    ads::AdSubscription late;
    ads::AdSubscription once = event.attach([&](int v) {
      seen.push_back(-v);
      late = event.attach([&](int w) { seen.push_back(100 + w); });  // from the next raise on
    });
    event.raise(1);
    once.detach();
    event.raise(2);
    EXPECT_EQ(seen, (std::vector<int>{1, -1, 2, 102}));
  }
  // The block's end destroyed the remaining subscriptions, so this raise reaches nobody and `seen`
  // stays at four entries.
  event.raise(3);
  EXPECT_EQ(event.handlerCount(), 0u) << "subscriptions gone, handlers gone";
  EXPECT_EQ(seen.size(), 4u);

  auto shortLived = std::make_unique<ads::AdEvent<>>();
  ads::AdSubscription outliving = shortLived->attach([] {});
  shortLived.reset();
  outliving.detach();  // the event went first: nothing to detach, no fault
}

/// A simulated network that counts its latency in frames, driven by its screen.
class SimulatedAds : public testing_support::EngineTest {
 protected:
  std::unique_ptr<SimulatedAdProvider> provider;
  ads::SimulatedAdScreen* screen = nullptr;

  // The latency of 0.5 seconds comes to 30 frames at the 60 per second that seconds() counts. A
  // second call destroys the earlier provider before the screen is given the new one, so tests
  // that call this repeatedly pass the screen a null provider first.
  void make(Mode mode, double fillRate = 1.0, std::uint64_t seed = 7) {
    SimulatedAdSettings settings;
    settings.mode = mode;
    settings.fillRate = fillRate;
    settings.latencySeconds = 0.5;
    settings.frameCounted = true;
    settings.seed = seed;
    provider = std::make_unique<SimulatedAdProvider>(settings, engine.mainThread());
    screen = &engine.system<ads::SimulatedAdScreen>();
    screen->use(provider.get());
  }
  // The body runs before the members are destroyed, so the screen lets go of the provider while it
  // still exists. The screen is null if a test never called make().
  ~SimulatedAds() override {
    if (screen) screen->use(nullptr);
  }
  // Adding a half rounds to the nearest frame, so a product that lands just under a whole number
  // does not lose one: 0.4 seconds gives 24 frames and 0.6 gives 36.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
  /// A tap in the middle of the card's close button.
  void tapClose() {
    const engine::Rect close = screen->closeButton();
    // A card that may not be closed yet has a button of zero width. A failure here returns from
    // this helper only, and the calling test goes on.
    ASSERT_GT(close.width, 0.0f);
    // The tap is scripted for the coming frame, so frames must run afterwards for it to be seen.
    engine.system<engine::Input>().scriptTap(engine.time().frameCount + 1, close.center());
    frames(3);
  }
};

TEST_F(SimulatedAds, ModesAnswerAfterTheLatencyWithTheirMessages) {
  struct Case {
    Mode mode;
    const char* failure;
  };
  for (const Case c : {Case{Mode::On, nullptr}, Case{Mode::Off, "No fill"},
                       Case{Mode::Fail, "Network error: the ad server could not be reached"}}) {
    make(c.mode);
    auto interstitial = provider->createInterstitial("unit");
    int loaded = 0;
    std::vector<std::string> failures;
    auto a = interstitial->loaded.attach([&] { ++loaded; });
    auto b = interstitial->failedToLoad.attach([&](const std::string& m) { failures.push_back(m); });
    interstitial->load(AdRequest::plain());
    // 24 frames fall short of the 30 of the latency; the 12 that follow bring the total to 36 and
    // past it.
    seconds(0.4);
    EXPECT_EQ(loaded + failures.size(), 0u) << "nothing before the latency";
    seconds(0.2);
    if (c.failure) {
      EXPECT_EQ(failures, std::vector<std::string>{c.failure});
      EXPECT_FALSE(interstitial->isLoaded());
    } else {
      EXPECT_EQ(loaded, 1);
      EXPECT_TRUE(interstitial->isLoaded());
    }
    // The next round's make() replaces the provider, so the screen must drop this one first.
    screen->use(nullptr);
  }
}

TEST_F(SimulatedAds, FillsReplayUnderTheSameSeed) {
  // Each request gets 0.6 seconds, more than the latency, so its answer arrives before the ad goes
  // and the next is made. The result has one letter for each answer, in request order.
  auto fills = [&](std::uint64_t seed) {
    make(Mode::On, 0.5, seed);
    std::string pattern;
    for (int i = 0; i < 24; ++i) {
      auto ad = provider->createInterstitial("unit");
      auto a = ad->loaded.attach([&] { pattern += 'L'; });
      auto b = ad->failedToLoad.attach([&](const std::string&) { pattern += '-'; });
      ad->load(AdRequest::plain());
      seconds(0.6);
    }
    screen->use(nullptr);
    return pattern;
  };
  const std::string first = fills(11);
  EXPECT_EQ(first, fills(11));
  // A pattern of one letter throughout would replay under any seed, so both outcomes must occur
  // for the comparison to mean something.
  EXPECT_NE(first.find('L'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
}

TEST_F(SimulatedAds, AnAdGoneBeforeItsAnswerHearsNothing) {
  make(Mode::On);
  int heard = 0;
  {
    // The ad is destroyed with its request still pending. No frame has run yet, so the answer can
    // only fall due later, during the wait below.
    auto ad = provider->createInterstitial("unit");
    auto a = ad->loaded.attach([&] { ++heard; });
    ad->load(AdRequest::plain());
  }
  auto banner = provider->createBanner("unit", ads::AdSize::standardBanner(), ads::BannerPosition::BottomCenter);
  banner->load(AdRequest::plain());
  EXPECT_TRUE(provider->banners().empty()) << "a banner shows once it has loaded";
  seconds(1.0);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(provider->banners().size(), 1u);
  // Destroying the banner also takes it off the provider's list; no separate hide call is needed.
  banner.reset();
  EXPECT_TRUE(provider->banners().empty());
}

TEST_F(SimulatedAds, TheVideoRewardsAfterFiveSecondsAndHoldsTheGamesInputMeanwhile) {
  make(Mode::On);
  ads::RewardedVideo& video = provider->rewardedVideo();
  std::vector<std::string> events;
  std::vector<ads::AdSubscription> subs;
  // Showing the video from inside its own loaded handler is allowed, and it puts "opening" and
  // "started" right behind "loaded".
  subs.push_back(video.loaded.attach([&] {
    events.push_back("loaded");
    video.show();
  }));
  subs.push_back(video.opening.attach([&] { events.push_back("opening"); }));
  subs.push_back(video.started.attach([&] { events.push_back("started"); }));
  subs.push_back(video.rewarded.attach([&](const ads::AdReward&) { events.push_back("rewarded"); }));
  subs.push_back(video.closed.attach([&] { events.push_back("closed"); }));
  video.load(AdRequest::plain(), "video unit");
  seconds(0.6);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "started"}));
  auto& input = engine.system<engine::Input>();
  EXPECT_TRUE(input.modal());
  input.scriptTap(engine.time().frameCount + 1, {960, 540});
  frames(2);
  EXPECT_EQ(engine::Input::touchCount(), 0) << "the game sees no touches under the card";
  EXPECT_FLOAT_EQ(screen->closeButton().width, 0.0f) << "no close before the reward";
  // Some 6 of the first 36 frames fall after the latency; with the 2 of the tap and these 300 the
  // video has run about 308 frames, just over its five seconds.
  seconds(5.0);
  EXPECT_EQ(events.back(), "rewarded");
  tapClose();
  EXPECT_EQ(events.back(), "closed");
  EXPECT_FALSE(input.modal());
  EXPECT_FALSE(provider->fullScreen().has_value());
}

TEST_F(SimulatedAds, AnInterstitialClosesOnlyAfterTwoSeconds) {
  make(Mode::On);
  auto ad = provider->createInterstitial("unit");
  auto a = ad->loaded.attach([&] { ad->show(); });
  ad->load(AdRequest::plain());
  seconds(0.6);
  ASSERT_TRUE(provider->fullScreen().has_value());
  // Only about 6 frames of the card have passed, so this call is ignored. The two seconds below
  // add 120, which takes it past the limit before the button is tapped.
  provider->close();
  EXPECT_TRUE(provider->fullScreen().has_value()) << "too early to close";
  seconds(2.0);
  tapClose();
  EXPECT_FALSE(provider->fullScreen().has_value());
}

TEST(SimulatedAdsThreaded, AnswersFromTheWorkerRunOnTheMainThreadInArrivalOrder) {
  engine::Engine engine;
  SimulatedAdSettings settings;
  settings.latencySeconds = 0.01;
  settings.fillRate = 1.0;
  SimulatedAdProvider provider(settings, engine.mainThread());
  const auto mainThread = std::this_thread::get_id();
  std::vector<int> order;
  bool offMain = false;
  // The ads must be kept until their answers come, since one destroyed earlier would hear nothing
  // and its number would be missing from `order`.
  std::vector<std::unique_ptr<ads::InterstitialAd>> adsMade;
  std::vector<ads::AdSubscription> subs;
  for (int i = 0; i < 5; ++i) {
    adsMade.push_back(provider.createInterstitial("unit"));
    // `i` is captured by value because the handler runs after the loop has moved on; the rest is
    // shared by reference.
    subs.push_back(adsMade.back()->loaded.attach([&, i] {
      order.push_back(i);
      offMain = offMain || std::this_thread::get_id() != mainThread;
    }));
    adsMade.back()->load(AdRequest::plain());
  }
  // The limit of 400 rounds of 5 milliseconds, about two seconds, turns a lost answer into a
  // failed check instead of an endless wait.
  for (int frame = 0; frame < 400 && order.size() < 5; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine.frame(1.0 / 60.0);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(offMain);
}

TEST(AdProviderInstance, WithNoneInstalledEveryRequestGoesUnfilled) {
  engine::Engine engine;
  // With nothing installed, instance() still returns a usable provider. Its refusal is expected by
  // the end of one frame.
  ads::AdProvider::install(nullptr);
  std::string failure;
  auto sub = ads::AdProvider::instance().rewardedVideo().failedToLoad.attach([&](const std::string& m) { failure = m; });
  ads::AdProvider::instance().rewardedVideo().load(AdRequest::plain(), "unit");
  engine.frame(1.0 / 60.0);
  EXPECT_EQ(failure, "No fill");
}

}  // namespace
