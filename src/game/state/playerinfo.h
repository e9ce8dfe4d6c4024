#pragma once
// The player-info behaviour, one per scene: it loads the saved record when its scene is created
// (before any behaviour of the scene starts), takes over the points handed on from the previous
// level scene, and sells store upgrades and stocks for points. Its statics are the state the
// behaviours of a run share.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/state/GameData.h"
#include "platform/ads/AdEvent.h"

namespace ads {
class BannerView;
class InterstitialAd;
class RewardedVideo;
struct AdUnitIds;
}  // namespace ads

class playerinfo : public engine::Behaviour {
 public:
  /// The saved record in memory; replaced by the file's contents at every scene start.
  static GameData data;
  /// Points of the current run, shown on the HUD.
  static float realpoint;
  /// Pick-ups collected (all but energy dots), counted from the application's start.
  static float pwrcollected;
  /// Obstacle hits taken, counted from the application's start.
  static float obstaclehit;
  /// The part of realpoint brought in from the previous level scene.
  static float carryforward;

  playerinfo();
  ~playerinfo() override;

  /// The current scene's player-info object; null once its scene is gone.
  static playerinfo* PlayerInfo() { return instance_.get(); }

  /// The scene's run-HUD controller (scene data). The HUD sits above this layer, so it is held
  /// as a plain behaviour.
  engine::Ref<engine::Behaviour> controller;
  /// Plays the click sound: the audio source on this object, taken when the object is created.
  std::function<void()> button;

  /// Buys one duration upgrade of timed boost `no` (0..5) with points. False when the points do
  /// not cover its price. Does not save.
  bool duration(int no);
  /// Buys one stock unit of boost `no` (0..6) with points: 0 bought, 1 no free slot left, 2 not
  /// enough points (checked first). Does not save.
  int stock(int no);

  // The advertising side (playerinfoAds.cpp) ---------------------------------------------------
  // Banners and interstitials are requested only while the record's `ads` flag is set; the
  // rewarded video does not depend on it. Every SDK event is handled on the main thread.

  /// The banner places.
  enum BannerContext { HOME_SCREEN = 0, PAUSE_SCREEN = 1, SAVEME_SCREEN = 2 };

  /// Status line of the revive window: "LOADING...", "", "NETWORK ERROR !" or "LIFE CREDITED !".
  static std::string msg;
  /// An interstitial that finishes loading may be shown now: set by the panels while on screen.
  static bool showad;
  /// The advertising unit ids of the three banner places, the interstitial and the rewarded
  /// video (settings supplied with the build; an empty id requests nothing).
  static std::string saveMeScreenBanneID;
  static std::string pauseScreenBanneID;
  static std::string homeScreenBanneID;
  static std::string pauseScreenInterstitialID;
  static std::string rewardedVideoID;
  /// Sets the five unit ids from the settings.
  static void useAdUnits(const ads::AdUnitIds& units);
  /// Puts `msg` on show in the revive window in place of its countdown (its `msgactive`). The
  /// revive window lives above this layer and fills this when it is built; empty, nothing shows.
  static inline std::function<void()> showMsg;

  /// Replaces the current banner with one for `bannerContext`, at the bottom left or the bottom
  /// centre; the menu's waits for the third menu start ("firstTime" of 3 or more).
  void bannerAdShow(BannerContext bannerContext, bool bottomLeft);
  /// Destroys the current banner, if any.
  void removebanner();
  /// Requests an interstitial; it shows when it loads, if a panel still wants one (`showad`).
  void intestrialAdShow();
  /// The revive window's watch-video button: requests a rewarded video worth 2 lives; a press
  /// while a request is under way does nothing.
  void showVideo();
  /// Re-evaluates the revive window's watch-video prompt from the lives owned.
  void refresh();
  /// Plays the click sound when sound effects are on.
  void ButtonPlay();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void attachVideoHandlers();
  void videoLoaded();
  void videoFailed();
  void videoRewarded();
  /// `controller.useVideooption(x)`, when the controller offers it.
  void useVideooption(int x);

  static engine::Ref<playerinfo> instance_;

  ads::RewardedVideo* rVideo = nullptr;
  /// A rewarded-video request is under way.
  bool videoloaded = false;
  std::unique_ptr<ads::BannerView> bannerView1;
  std::unique_ptr<ads::InterstitialAd> interstitial1;
  std::vector<ads::AdSubscription> videoHandlers_;
  std::vector<ads::AdSubscription> interstitialHandlers_;
};
