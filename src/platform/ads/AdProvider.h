#pragma once
// The advertising SDK as the game sees it: banners, interstitials and the rewarded-video
// service, from one provider installed for the whole process. A real mobile SDK binding
// implements this interface; the desktop installs the simulated provider; tests install a
// scripted one. With none installed every request goes unfilled.
#include <memory>
#include <string>

#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedVideo.h"

namespace ads {

class AdProvider {
 public:
  virtual ~AdProvider() = default;
  virtual std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, BannerPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
  /// One service for the whole process.
  virtual RewardedVideo& rewardedVideo() = 0;

  /// The installed provider (a provider that fills nothing when none was installed).
  static AdProvider& instance();
  /// Installs `provider` for the whole process; null goes back to the one that fills nothing.
  /// Ads made by the previous provider, and the handlers on its rewarded-video service, must be
  /// gone first (the game's scenes take the service when they start).
  static void install(std::unique_ptr<AdProvider> provider);
};

}  // namespace ads
