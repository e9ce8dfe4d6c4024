// playerinfo's advertising side: the banner places, the interstitial, the rewarded video that
// earns 2 lives in the revive window, and the click sound of the run's controls.
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/VideoOptionPrompt.h"
#include "game/state/playerinfo.h"
#include "platform/KeyValueStore.h"
#include "platform/ads/AdProvider.h"
#include "platform/ads/AdSettings.h"

namespace {

/// The menu banner waits until the menu scene has started this often.
constexpr int kMenuStartsBeforeBanner = 3;
constexpr const char* kFirstTimeKey = "firstTime";

}  // namespace

std::string playerinfo::msg;
bool playerinfo::showad = false;
std::string playerinfo::saveMeScreenBanneID = ads::AdUnitIds{}.saveMeScreenBanner;
std::string playerinfo::pauseScreenBanneID = ads::AdUnitIds{}.pauseScreenBanner;
std::string playerinfo::homeScreenBanneID = ads::AdUnitIds{}.homeScreenBanner;
std::string playerinfo::pauseScreenInterstitialID = ads::AdUnitIds{}.interstitial;
std::string playerinfo::rewardedVideoID = ads::AdUnitIds{}.rewardedVideo;

playerinfo::playerinfo() = default;
playerinfo::~playerinfo() = default;

void playerinfo::useAdUnits(const ads::AdUnitIds& units) {
  saveMeScreenBanneID = units.saveMeScreenBanner;
  pauseScreenBanneID = units.pauseScreenBanner;
  homeScreenBanneID = units.homeScreenBanner;
  pauseScreenInterstitialID = units.interstitial;
  rewardedVideoID = units.rewardedVideo;
}

void playerinfo::start() {
  rVideo = &ads::AdProvider::instance().rewardedVideo();
  attachVideoHandlers();
  videoloaded = false;
}

void playerinfo::onDestroy() {
  // The service lives for the whole process; this scene's handlers go with the scene.
  videoHandlers_.clear();
  interstitialHandlers_.clear();
  interstitial1.reset();
  bannerView1.reset();
  if (instance_.get() == this) instance_.reset();
}

// Banners -------------------------------------------------------------------------------------

void playerinfo::bannerAdShow(BannerContext bannerContext, bool bottomLeft) {
  removebanner();
  if (!data.ads) return;
  const std::string* unitId = nullptr;
  switch (bannerContext) {
    case SAVEME_SCREEN: unitId = &saveMeScreenBanneID; break;
    case PAUSE_SCREEN: unitId = &pauseScreenBanneID; break;
    case HOME_SCREEN:
      if (engine().system<platform::KeyValueStore>().getInt(kFirstTimeKey, 0) >= kMenuStartsBeforeBanner)
        unitId = &homeScreenBanneID;
      break;
  }
  if (!unitId || unitId->empty()) return;
  const auto position = bottomLeft ? ads::BannerPosition::BottomLeft : ads::BannerPosition::BottomCenter;
  bannerView1 = ads::AdProvider::instance().createBanner(*unitId, ads::AdSize::standardBanner(), position);
  if (bannerView1) bannerView1->load(ads::AdRequest::plain());
}

void playerinfo::removebanner() {
  // Destroying takes the banner down; a binding keeps its SDK's errors there to itself (a
  // destructor does not throw), so a failure leaves nothing for the game to do.
  bannerView1.reset();
}

// The interstitial ----------------------------------------------------------------------------

void playerinfo::intestrialAdShow() {
  if (!data.ads) return;
  try {
    interstitialHandlers_.clear();
    interstitial1 = ads::AdProvider::instance().createInterstitial(pauseScreenInterstitialID);
    if (!interstitial1) return;
    interstitialHandlers_.push_back(interstitial1->loaded.attach([this] {
      if (showad && interstitial1) interstitial1->show();
    }));
    // A failed load shows nothing and tells the player nothing.
    interstitialHandlers_.push_back(interstitial1->failedToLoad.attach([](const std::string&) {}));
    interstitial1->load(ads::AdRequest::plain());
  } catch (const std::exception& e) {
    engine::Log::error(std::string("interstitial: ") + e.what());
  }
}

// The rewarded video --------------------------------------------------------------------------

void playerinfo::attachVideoHandlers() {
  videoHandlers_.clear();
  videoHandlers_.push_back(rVideo->loaded.attach([this] { videoLoaded(); }));
  videoHandlers_.push_back(rVideo->failedToLoad.attach([this](const std::string&) { videoFailed(); }));
  videoHandlers_.push_back(rVideo->rewarded.attach([this](const ads::AdReward&) { videoRewarded(); }));
  // The revive window's status line follows the close; nothing to do here.
  videoHandlers_.push_back(rVideo->closed.attach([] {}));
}

void playerinfo::showVideo() {
  if (videoloaded || !rVideo) return;
  msg = "LOADING...";
  try {
    rVideo->load(ads::AdRequest::plain(), rewardedVideoID);
  } catch (const std::exception&) {
    // A request the SDK refuses will never be answered: were it left "LOADING..." the revive
    // window would wait for ever, so it reads as a failed load and the button may ask again.
    videoFailed();
    return;
  }
  if (showMsg) showMsg();
  videoloaded = true;
}

void playerinfo::videoLoaded() {
  msg = "";
  if (showMsg) showMsg();
  videoloaded = false;
  rVideo->show();
}

void playerinfo::videoFailed() {
  videoloaded = false;
  msg = "NETWORK ERROR !";
  if (showMsg) showMsg();
}

void playerinfo::videoRewarded() {
  videoloaded = false;
  msg = "LIFE CREDITED !";
  if (showMsg) showMsg();
  data.life += 2;
  useVideooption(data.life);
}

void playerinfo::refresh() { useVideooption(data.life); }

void playerinfo::useVideooption(int x) {
  if (auto* prompt = dynamic_cast<VideoOptionPrompt*>(controller.get())) prompt->useVideooption(x);
}

// The click -----------------------------------------------------------------------------------

void playerinfo::ButtonPlay() {
  if (data.efx && button) button();
}
