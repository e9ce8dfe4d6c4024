#include "platform/ads/UnfilledAdProvider.h"

#include <memory>

#include "engine/core/Engine.h"

namespace ads {
namespace {

/// Runs `answer` on the main thread at the next frame while `alive` still exists.
template <class T>
void answerLater(const std::shared_ptr<T>& alive, std::function<void(T&)> answer) {
  std::weak_ptr<T> weak = alive;
  engine::Engine::current().mainThread().post([weak, answer] {
    if (auto target = weak.lock()) answer(*target);
  });
}

class UnfilledBanner final : public BannerView {
 public:
  void load(const AdRequest&) override {}
};

/// An advertisement that is never filled: every load fails at the next frame, while the ad lives.
template <class Ad>
class Unfilled : public Ad {
 public:
  void show() override {}
  bool isLoaded() const override { return false; }

 protected:
  void answerNoFill() {
    answerLater<Token>(token_, [this](Token&) { this->failedToLoad.raise(UnfilledAdProvider::kNoFill); });
  }

 private:
  struct Token {};
  std::shared_ptr<Token> token_ = std::make_shared<Token>();
};

class UnfilledInterstitial final : public Unfilled<InterstitialAd> {
 public:
  void load(const AdRequest&) override { answerNoFill(); }
};

class UnfilledVideo final : public Unfilled<RewardedVideo> {
 public:
  void load(const AdRequest&, const std::string&) override { answerNoFill(); }
};

}  // namespace

UnfilledAdProvider::UnfilledAdProvider() : video_(std::make_unique<UnfilledVideo>()) {}
UnfilledAdProvider::~UnfilledAdProvider() = default;

std::unique_ptr<BannerView> UnfilledAdProvider::createBanner(const std::string&, AdSize, BannerPosition) {
  return std::make_unique<UnfilledBanner>();
}
std::unique_ptr<InterstitialAd> UnfilledAdProvider::createInterstitial(const std::string&) {
  return std::make_unique<UnfilledInterstitial>();
}
RewardedVideo& UnfilledAdProvider::rewardedVideo() { return *video_; }

}  // namespace ads
