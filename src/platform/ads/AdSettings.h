#pragma once
// The advertising settings supplied with the build: the five unit ids (three banner places, the
// interstitial, the rewarded video) and how the simulated network behaves. They are kept beside
// the save in the data folder's "ads.txt" (a SettingsFile of kind "ads"), written with the
// defaults on first use. An empty unit id is allowed: that place requests nothing.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ads/SimulatedAdSettings.h"

namespace ads {

struct AdUnitIds {
  std::string homeScreenBanner = "farwend-banner-home";
  std::string pauseScreenBanner = "farwend-banner-pause";
  std::string saveMeScreenBanner = "farwend-banner-gameover";
  std::string interstitial = "farwend-interstitial";
  std::string rewardedVideo = "farwend-rewarded-revive";
};

struct AdSettings {
  static constexpr const char* fileName = "ads.txt";

  AdUnitIds units;
  /// The simulated network: mode, fill rate and latencies (the host sets the rest).
  SimulatedAdSettings network;

  /// The settings of the data folder's file (the defaults without a data folder).
  static AdSettings load();
  /// The settings of `file`, writing the defaults there when it does not exist.
  static AdSettings load(const std::filesystem::path& file);
  /// Reads the file's text; entries missing or bad keep their defaults.
  static AdSettings parse(std::string_view text);
  /// The text of a file holding these settings.
  std::string text() const;
};

}  // namespace ads
