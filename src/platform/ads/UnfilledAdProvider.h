#pragma once
// The provider in place while no other is installed: every request goes unfilled, answered on
// the main thread at the next frame, as a network SDK without inventory would.
#include "platform/ads/AdProvider.h"

namespace ads {

class UnfilledAdProvider final : public AdProvider {
 public:
  UnfilledAdProvider();
  ~UnfilledAdProvider() override;
  std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, BannerPosition position) override;
  std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
  RewardedVideo& rewardedVideo() override;

  static constexpr const char* kNoFill = "No fill";

 private:
  std::unique_ptr<RewardedVideo> video_;
};

}  // namespace ads
