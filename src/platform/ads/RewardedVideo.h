#pragma once
// The process-wide rewarded-video service: a video the player chooses to watch for a reward.
// Every event is raised on the main thread.
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace ads {

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  AdEvent<> loaded;
  /// The provider's message.
  AdEvent<std::string> failedToLoad;
  AdEvent<> opening;
  AdEvent<> started;
  AdEvent<AdReward> rewarded;
  AdEvent<> closed;
  /// The player followed the advertisement out of the game.
  AdEvent<> leftApplication;

  virtual void load(const AdRequest& request, const std::string& unitId) = 0;
  /// Shows the loaded video; does nothing when none is loaded.
  virtual void show() = 0;
  virtual bool isLoaded() const = 0;
};

}  // namespace ads
