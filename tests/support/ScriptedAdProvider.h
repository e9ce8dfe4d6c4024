#pragma once
// An advertising provider for tests: it records every request and answers only when the test
// says so, by raising the ads' events. Install it for the test's life with ScriptedAds.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ads/AdProvider.h"

namespace testing_support {

class ScriptedAdProvider final : public ads::AdProvider, public std::enable_shared_from_this<ScriptedAdProvider> {
 public:
  // Every ad keeps the provider alive, so a scene may outlive the test's installation.
  struct Banner final : ads::BannerView {
    std::shared_ptr<ScriptedAdProvider> owner;
    std::string unitId;
    ads::BannerPosition position;
    Banner(std::shared_ptr<ScriptedAdProvider> o, std::string id, ads::BannerPosition p)
        : owner(std::move(o)), unitId(std::move(id)), position(p) {
      ++owner->bannersAlive;
    }
    ~Banner() override { --owner->bannersAlive; }
    void load(const ads::AdRequest&) override { ++owner->bannerLoads; }
  };
  struct Interstitial final : ads::InterstitialAd {
    std::shared_ptr<ScriptedAdProvider> owner;
    std::string unitId;
    bool ready = false;
    Interstitial(std::shared_ptr<ScriptedAdProvider> o, std::string id) : owner(std::move(o)), unitId(std::move(id)) {}
    void load(const ads::AdRequest&) override {
      if (owner->throwOnLoad) throw std::runtime_error("the SDK is not initialised");
      ++owner->interstitialLoads;
    }
    void show() override {
      if (ready) ++owner->interstitialShows;
      ready = false;
    }
    bool isLoaded() const override { return ready; }
    /// The network filled the request.
    void fill() {
      ready = true;
      loaded.raise();
    }
  };
  struct Video final : ads::RewardedVideo {
    ScriptedAdProvider& owner;
    explicit Video(ScriptedAdProvider& o) : owner(o) {}
    void load(const ads::AdRequest&, const std::string& unitId) override {
      if (owner.throwOnLoad) throw std::runtime_error("the SDK is not initialised");
      owner.videoUnitIds.push_back(unitId);
    }
    void show() override { ++owner.videoShows; }
    bool isLoaded() const override { return false; }
    /// A whole watch: loaded, opening, started, rewarded, closed.
    void watch() {
      loaded.raise();
      opening.raise();
      started.raise();
      rewarded.raise(ads::AdReward{});
      closed.raise();
    }
  };

  Banner* lastBanner = nullptr;
  std::vector<std::string> bannerUnitIds;
  std::vector<Interstitial*> interstitials;  ///< every one made; only the live ones may be used
  std::vector<std::string> videoUnitIds;     ///< every video load, in order
  int bannersAlive = 0;
  int bannerLoads = 0;
  int interstitialLoads = 0;
  int interstitialShows = 0;
  int videoShows = 0;
  bool throwOnLoad = false;
  Video video{*this};

  std::unique_ptr<ads::BannerView> createBanner(const std::string& unitId, ads::AdSize, ads::BannerPosition position) override {
    bannerUnitIds.push_back(unitId);
    auto banner = std::make_unique<Banner>(shared_from_this(), unitId, position);
    lastBanner = banner.get();
    return banner;
  }
  std::unique_ptr<ads::InterstitialAd> createInterstitial(const std::string& unitId) override {
    auto made = std::make_unique<Interstitial>(shared_from_this(), unitId);
    interstitials.push_back(made.get());
    return made;
  }
  ads::RewardedVideo& rewardedVideo() override { return video; }
};

/// Installs a ScriptedAdProvider for as long as it lives.
class ScriptedAds {
 public:
  ScriptedAds() { ads::AdProvider::install(std::make_unique<Installed>(provider_)); }
  ~ScriptedAds() { ads::AdProvider::install(nullptr); }
  ScriptedAdProvider& operator*() const { return *provider_; }
  ScriptedAdProvider* operator->() const { return provider_.get(); }

 private:
  /// What the process sees: it hands every call to the shared provider.
  struct Installed final : ads::AdProvider {
    std::shared_ptr<ScriptedAdProvider> to;
    explicit Installed(std::shared_ptr<ScriptedAdProvider> p) : to(std::move(p)) {}
    std::unique_ptr<ads::BannerView> createBanner(const std::string& id, ads::AdSize size, ads::BannerPosition at) override {
      return to->createBanner(id, size, at);
    }
    std::unique_ptr<ads::InterstitialAd> createInterstitial(const std::string& id) override {
      return to->createInterstitial(id);
    }
    ads::RewardedVideo& rewardedVideo() override { return to->rewardedVideo(); }
  };
  std::shared_ptr<ScriptedAdProvider> provider_ = std::make_shared<ScriptedAdProvider>();
};

}  // namespace testing_support
