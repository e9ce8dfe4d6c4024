// The ad placements against a scripted provider: the banner places and their conditions, the
// interstitial and `showad`, the rewarded video's handlers on the player-info object and on the
// revive window's status line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/services/PuseMenuScript.h"
#include "game/services/menuscreenADS.h"
#include "game/services/savemescreenScript.h"
#include "game/state/VideoOptionPrompt.h"
#include "game/state/playerinfo.h"
#include "platform/DataFolder.h"
#include "platform/KeyValueStore.h"
#include "platform/ads/AdSettings.h"
#include "support/EngineFixture.h"
#include "support/ScriptedAdProvider.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"

namespace {

/// The run-HUD controller as the ads see it: it records every prompt re-evaluation.
class PromptRecorder : public engine::Behaviour, public VideoOptionPrompt {
 public:
  // Arguments in call order, so a test can check both how often the prompt was re-evaluated and
  // with what number.
  std::vector<int> calls;
  void useVideooption(int x) override { calls.push_back(x); }
};

// The constructor resets the playerinfo statics that these tests read, because showad, msg and
// showMsg belong to the class and outlive any one scene object. The raw pointers own nothing: the
// components live on engine objects, and newScene replaces the pointers when it builds the next
// scene.
class AdPlacements : public testing_support::EngineTest {
 protected:
  // The process id in the name keeps two test processes that run side by side from deleting each
  // other's folder.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("farwend-ads-" + std::to_string(::getpid()));
  testing_support::ScriptedAds ads;
  playerinfo* info = nullptr;
  PromptRecorder* prompt = nullptr;
  bool msgShown = false;

  // The folder is emptied before it becomes the data folder, so no menu-start count from an
  // earlier run can be read. The scene is built last, once the folder and the message hook are in
  // place.
  AdPlacements() {
    testing_support::removeTestFolder(folder);
    platform::DataFolder::setOverride(folder);
    playerinfo::showad = false;
    playerinfo::msg.clear();
    playerinfo::showMsg = [this] { msgShown = true; };
    newScene();
  }
  // showMsg holds a lambda that captures this fixture, so it has to be cleared before the fixture
  // goes. The folder override is lifted before the folder itself is deleted.
  ~AdPlacements() override {
    playerinfo::showMsg = nullptr;
    platform::DataFolder::setOverride({});
    testing_support::removeTestFolder(folder);
  }

  /// A scene's player-info object (the previous one goes, as with its scene) and its controller.
  void newScene() {
    // On the first call info is null and there is nothing to remove. Later, a frame runs between
    // destroying the old object and making the new one, so the old one is gone before its
    // successor starts. Only the player-info object is destroyed; an older Canvas stays, and
    // prompt points to the newest recorder.
    if (info) {
      engine.destroy(info->gameObject());
      frames(1);
    }
    engine::GameObject& holder = object("playerinfo");
    info = &holder.addComponent<playerinfo>();
    prompt = &object("Canvas").addComponent<PromptRecorder>();
    info->controller.reset(prompt);
    frames(1);
  }
  // Writes the stored count of menu starts directly, which spares a test from loading the menu
  // that many times.
  void menuStarts(int n) { engine.system<platform::KeyValueStore>().setInt("firstTime", n); }
  // Reads the static record, so it stays valid across newScene. Tests compare it with a value
  // taken beforehand, which makes them independent of how many lives a record starts with.
  int lives() const { return playerinfo::data.life; }
};

// Five menu starts are enough for the home banner, so its absence here comes from the ads switch
// and not from the count. The rewarded video is not tied to that switch, since the player asks for
// it.
TEST_F(AdPlacements, WithAdsOffNothingIsRequestedButTheVideoStillGrantsTwoLives) {
  playerinfo::data.ads = false;
  menuStarts(5);
  for (auto place : {playerinfo::HOME_SCREEN, playerinfo::PAUSE_SCREEN, playerinfo::SAVEME_SCREEN})
    info->bannerAdShow(place, false);
  info->intestrialAdShow();
  EXPECT_TRUE(ads->bannerUnitIds.empty());
  EXPECT_TRUE(ads->interstitials.empty());

  const int before = lives();
  info->showVideo();
  ads->video.watch();
  EXPECT_EQ(lives(), before + 2);
  EXPECT_EQ(ads->videoShows, 1);
}

// The home banner depends on the stored count: 0, 1 and 2 give none, 3 and 9 give one. The pause
// and revive banners appear at a count of 0, which shows that they ignore it.
TEST_F(AdPlacements, EachBannerPlaceUsesItsUnitIdAndTheMenusWaitsForTheThirdMenuStart) {
  playerinfo::data.ads = true;
  struct Case {
    playerinfo::BannerContext place;
    int menuStarts;
    const char* unitId;  ///< null: no banner
  };
  const Case cases[] = {
      {playerinfo::HOME_SCREEN, 0, nullptr},  {playerinfo::HOME_SCREEN, 1, nullptr},
      {playerinfo::HOME_SCREEN, 2, nullptr},  {playerinfo::HOME_SCREEN, 3, "home"},
      {playerinfo::HOME_SCREEN, 9, "home"},   {playerinfo::PAUSE_SCREEN, 0, "pause"},
      {playerinfo::SAVEME_SCREEN, 0, "over"},
  };
  // Three different ids, so a place that picks the wrong unit fails the comparison.
  ads::AdUnitIds units;
  units.homeScreenBanner = "home";
  units.pauseScreenBanner = "pause";
  units.saveMeScreenBanner = "over";
  playerinfo::useAdUnits(units);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.place) + " after " + std::to_string(c.menuStarts) + " menu starts");
    menuStarts(c.menuStarts);
    // Only the list of requested ids is cleared between cases. bannersAlive carries over, so when
    // the home banner is followed by the pause banner, a value of 1 proves that the first was
    // destroyed.
    ads->bannerUnitIds.clear();
    info->bannerAdShow(c.place, false);
    if (!c.unitId) {
      EXPECT_TRUE(ads->bannerUnitIds.empty());
      EXPECT_EQ(ads->bannersAlive, 0) << "the banner before is gone all the same";
      continue;
    }
    EXPECT_EQ(ads->bannerUnitIds, std::vector<std::string>{c.unitId});
    EXPECT_EQ(ads->bannersAlive, 1) << "at most one banner";
    EXPECT_EQ(ads->lastBanner->position, ads::BannerPosition::BottomCenter);
  }
  info->removebanner();
  EXPECT_EQ(ads->bannersAlive, 0);

  units.pauseScreenBanner.clear();
  playerinfo::useAdUnits(units);
  info->bannerAdShow(playerinfo::PAUSE_SCREEN, true);
  EXPECT_EQ(ads->bannersAlive, 0) << "an empty unit id requests nothing";
}

// Nothing here calls bannerAdShow: the component asks for the banner itself once a frame has run,
// and takes it down when its object is destroyed. Three menu starts is the lowest count that lets
// the home banner appear.
TEST_F(AdPlacements, TheMenuBannerComesWithItsPlaceAndGoesWithIt) {
  playerinfo::data.ads = true;
  menuStarts(3);
  engine::GameObject& place = object("menuscreenADS");
  place.addComponent<menuscreenADS>();
  frames(1);
  EXPECT_EQ(ads->bannersAlive, 1);
  engine.destroy(place);
  frames(1);
  EXPECT_EQ(ads->bannersAlive, 0);
}

TEST_F(AdPlacements, ThePauseBannerComesOnFivePausesInTenAndGoesWhenThePauseEnds) {
  playerinfo::data.ads = true;
  engine::GameObject& screen = object("pause");
  // The screen is hidden before the banner object is put under it, so the script is first enabled
  // by the first pause in the loop and no draw is used up earlier.
  screen.setActive(false);
  object("banner", &screen).addComponent<PuseMenuScript>();
  auto scripted = std::make_unique<testing_support::ScriptedRandom>();
  // One draw is used for each pause. The values 0 to 4 bring no banner and 5 to 9 bring one, so
  // ten pauses give five banners.
  scripted->pushInts({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  engine::Random::setSource(std::move(scripted));
  int banners = 0;
  for (int pause = 0; pause < 10; ++pause) {
    screen.setActive(true);
    EXPECT_TRUE(playerinfo::showad);
    // Read while the screen is still open. The value is 0 or 1 and returns to 0 on closing, so the
    // sum is the number of pauses that had a banner.
    banners += ads->bannersAlive;
    screen.setActive(false);
    EXPECT_FALSE(playerinfo::showad);
    EXPECT_EQ(ads->bannersAlive, 0);
  }
  EXPECT_EQ(banners, 5) << "draws 5 to 9 ask for a banner";
  EXPECT_EQ(ads->bannerUnitIds, std::vector<std::string>(5, playerinfo::pauseScreenBanneID));
}

// The load is answered later than it is requested, and showad is read when the answer arrives. In
// each case showad is true at the request and takes the case's value just before fill(), so only
// the second value can decide whether the ad shows.
TEST_F(AdPlacements, AnInterstitialShowsOnlyWhileAPanelWantsOne) {
  playerinfo::data.ads = true;
  struct Case {
    const char* what;
    bool showadWhenLoaded;
    int shows;
  };
  for (const Case& c : {Case{"loaded while its panel shows", true, 1},
                        Case{"loaded after its panel closed", false, 0}}) {
    SCOPED_TRACE(c.what);
    ads->interstitialShows = 0;
    playerinfo::showad = true;
    info->intestrialAdShow();
    playerinfo::showad = c.showadWhenLoaded;
    ads->interstitials.back()->fill();
    EXPECT_EQ(ads->interstitialShows, c.shows);
  }
  // One panel closes, another opens before the answer: the newer panel's wish counts.
  ads->interstitialShows = 0;
  // The flag is one shared bool with no link to the panel that made the request. It goes from true
  // to false to true before the answer, so the ad requested for the first panel shows over the
  // second.
  playerinfo::showad = true;
  info->intestrialAdShow();
  playerinfo::showad = false;
  playerinfo::showad = true;
  ads->interstitials.back()->fill();
  EXPECT_EQ(ads->interstitialShows, 1);
  EXPECT_EQ(ads->interstitials.back()->unitId, playerinfo::pauseScreenInterstitialID);
}

// The provider throws from its load call. intestrialAdShow has to catch that itself, because an
// exception that escaped would end the test here, and in play would reach the panel that asked for
// the ad.
TEST_F(AdPlacements, AnSdkErrorOnTheInterstitialIsLoggedAndPlayGoesOn) {
  playerinfo::data.ads = true;
  ads->throwOnLoad = true;
  testing_support::LogCapture lines;
  info->intestrialAdShow();
  ASSERT_EQ(lines.lines().size(), 1u);
  EXPECT_NE(lines.lines()[0].find("the SDK is not initialised"), std::string::npos);
}

// A request counts as under way from the press until the provider answers with either a failure or
// a loaded video. Presses in between are dropped, which is why three presses leave one entry in
// videoUnitIds.
TEST_F(AdPlacements, AVideoRequestUnderWayIgnoresMorePressesAndAFailureFreesTheButton) {
  info->showVideo();
  EXPECT_EQ(playerinfo::msg, "LOADING...");
  EXPECT_TRUE(msgShown);
  info->showVideo();
  info->showVideo();
  EXPECT_EQ(ads->videoUnitIds.size(), 1u) << "one request while it is under way";
  EXPECT_EQ(ads->videoUnitIds[0], playerinfo::rewardedVideoID);

  ads->video.failedToLoad.raise("No fill");
  EXPECT_EQ(playerinfo::msg, "NETWORK ERROR !");
  info->showVideo();
  EXPECT_EQ(ads->videoUnitIds.size(), 2u) << "the button asks again after a failure";

  // Loading does three things at once: it clears the LOADING text, shows the video and frees the
  // button, so the next press makes the third request.
  ads->video.loaded.raise();
  EXPECT_EQ(playerinfo::msg, "");
  EXPECT_EQ(ads->videoShows, 1);
  info->showVideo();
  EXPECT_EQ(ads->videoUnitIds.size(), 3u) << "a loaded video ends the request";
}

// The refused call leaves no entry in videoUnitIds, so the single entry at the end is the second
// press. That also shows that the exception did not leave the request marked as under way, which
// would have blocked the button for good.
TEST_F(AdPlacements, ARefusedVideoRequestReadsAsANetworkErrorSoTheWindowCanMoveOn) {
  ads->throwOnLoad = true;
  info->showVideo();
  EXPECT_EQ(playerinfo::msg, "NETWORK ERROR !");
  ads->throwOnLoad = false;
  info->showVideo();
  EXPECT_EQ(ads->videoUnitIds.size(), 1u);
}

TEST_F(AdPlacements, OneRewardCreditsExactlyTwoLivesAfterManyPressesAndScenes) {
  // With the scene built by the fixture this makes four player-info objects in turn. If the
  // destroyed ones had left their handlers on the shared video, one reward would add 8 lives
  // instead of 2.
  for (int scene = 0; scene < 3; ++scene) newScene();
  const int before = lives();
  for (int press = 0; press < 4; ++press) info->showVideo();
  ads->video.watch();
  EXPECT_EQ(lives(), before + 2) << "one handler, of the scene's own player-info object";
  EXPECT_EQ(playerinfo::msg, "LIFE CREDITED !");
  EXPECT_EQ(prompt->calls, std::vector<int>{before + 2});

  // refresh() passes on the lives owned now, the same number the reward passed, without granting
  // more.
  prompt->calls.clear();
  info->refresh();
  EXPECT_EQ(prompt->calls, std::vector<int>{before + 2});
}

/// The revive window's status line, on its own object under the window.
class StatusLine : public AdPlacements {
 protected:
  engine::GameObject* window = nullptr;
  engine::Text* text = nullptr;

  // The script's text and controller are set before the frame runs, so they are there when it
  // starts. The controller is the same recorder that the player-info object uses, so calls from
  // both land in one list.
  StatusLine() {
    window = &object("reviveWindow");
    engine::GameObject& line = object("status", window);
    text = &line.addComponent<engine::Text>();
    auto& script = line.addComponent<savemescreenScript>();
    script.error.reset(text);
    script.controller.reset(prompt);
    frames(1);
  }
};

TEST_F(StatusLine, ShowsEveryEventAndCountsFailuresFromZero) {
  const int before = lives();
  struct Step {
    std::function<void()> event;
    const char* says;
  };
  auto& v = ads->video;
  // The steps depend on their order. The failure number is printed before it is raised, hence 0
  // and then 1, and the close only re-evaluates the prompt because a reward came before it.
  const Step steps[] = {
      {[&] { v.failedToLoad.raise("No fill"); }, " No fill 0"},
      {[&] { v.failedToLoad.raise("Network error"); }, " Network error 1"},
      {[&] { v.loaded.raise(); }, "ADSS LOADED!"},
      {[&] { v.opening.raise(); }, "OPENED !"},
      {[&] { v.started.raise(); }, "STARTED !"},
      {[&] { v.leftApplication.raise(); }, "LEFT !"},
      {[&] { v.rewarded.raise(ads::AdReward{}); }, "REWARDED"},
      {[&] { v.closed.raise(); }, "CLOSED !"},
  };
  for (const Step& step : steps) {
    step.event();
    EXPECT_EQ(text->text(), step.says);
  }
  EXPECT_EQ(lives(), before + 2);
  // The reward re-evaluates the prompt with the lives owned, the close once more with 2.
  EXPECT_EQ(prompt->calls, (std::vector<int>{before + 2, 2}));
  prompt->calls.clear();
  v.closed.raise();
  EXPECT_TRUE(prompt->calls.empty()) << "a close without a reward re-evaluates nothing";
}

// The script still receives events while its window is hidden, so the text changes, but the prompt
// is left alone. The calls are cleared after the reward, so only a call made by the close could
// appear.
TEST_F(StatusLine, AHiddenWindowIsNotReEvaluatedOnClose) {
  ads->video.rewarded.raise(ads::AdReward{});
  window->setActive(false);
  prompt->calls.clear();
  ads->video.closed.raise();
  EXPECT_TRUE(prompt->calls.empty());
  EXPECT_EQ(text->text(), "CLOSED !");
}

TEST_F(StatusLine, EventsFromAWorkerThreadRunOnTheMainThreadInOrder) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> ranOn;
  auto& v = ads->video;
  auto noteThread = v.opening.attach([&] { ranOn.push_back(std::this_thread::get_id()); });
  const int before = lives();
  info->showVideo();
  // A network SDK's thread answers; each event goes through the engine's main-thread queue.
  std::thread sdk([&] {
    auto& queue = engine.mainThread();
    queue.post([&] { v.loaded.raise(); });
    queue.post([&] { v.opening.raise(); });
    queue.post([&] { v.started.raise(); });
    queue.post([&] { v.rewarded.raise(ads::AdReward{}); });
    queue.post([&] { v.closed.raise(); });
  });
  // Joining before the frame guarantees that all five events are queued, so a single frame has to
  // run them all and no thread still touches the queue.
  sdk.join();
  EXPECT_EQ(text->text(), "") << "nothing runs before the next frame";
  frames(1);
  EXPECT_EQ(ranOn, std::vector<std::thread::id>{mainThread});
  EXPECT_EQ(text->text(), "CLOSED !") << "the close came last";
  // Loading clears the message and the reward then sets it, so this text would be lost if the two
  // events ran the other way round.
  EXPECT_EQ(playerinfo::msg, "LIFE CREDITED !");
  EXPECT_EQ(lives(), before + 2);
}

}  // namespace
