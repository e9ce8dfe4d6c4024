#pragma once
// The player-info behaviour, one per scene: it loads the saved record when its scene is created
// (before any behaviour of the scene starts), takes over the points handed on from the previous
// level scene, and sells store upgrades and stocks for points. Its statics are the state the
// behaviours of a run share.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/state/GameData.h"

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
  /// Status line of the revive screen: "LOADING...", "", "NETWORK ERROR !" or "LIFE CREDITED !".
  static std::string msg;
  /// An interstitial that finishes loading may be shown now.
  static bool showad;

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
  /// Plays the click sound when sound effects are on.
  void ButtonPlay();

  // The advertising side ------------------------------------------------------------------------
  /// The banner places.
  enum BannerContext { HOME_SCREEN = 0, PAUSE_SCREEN = 1, SAVEME_SCREEN = 2 };
  /// What the ad placements do for each call; filled by them. While a hook is empty its call
  /// does nothing, so the game runs without advertising.
  struct AdSeam {
    std::function<void(playerinfo&, BannerContext, bool bottomLeft)> bannerAdShow;
    std::function<void(playerinfo&)> removebanner;
    std::function<void(playerinfo&)> intestrialAdShow;
    std::function<void(playerinfo&)> showVideo;
    std::function<void(playerinfo&)> refresh;
  };
  static inline AdSeam ads;
  /// A banner at the bottom centre (or the bottom left) for one of the places.
  void bannerAdShow(BannerContext bannerContext, bool bottomLeft);
  void removebanner();
  /// Requests an interstitial; it is shown if it loads while `showad` is set.
  void intestrialAdShow();
  /// The revive window's watch-video button: a rewarded video worth two lives.
  void showVideo();
  /// Re-evaluates the revive window's watch-video prompt from the lives owned.
  void refresh();

 protected:
  void awake() override;

 private:
  static engine::Ref<playerinfo> instance_;
};
