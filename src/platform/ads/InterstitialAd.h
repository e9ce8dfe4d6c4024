#pragma once
// A full-screen advertisement shown between screens: load it, wait for `loaded`, then show it.
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace ads {

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  /// Raised on the main thread when an advertisement is ready to show.
  AdEvent<> loaded;
  /// Raised on the main thread with the provider's message when none could be loaded.
  AdEvent<std::string> failedToLoad;

  virtual void load(const AdRequest& request) = 0;
  /// Shows the loaded advertisement over the game; does nothing when none is loaded.
  virtual void show() = 0;
  virtual bool isLoaded() const = 0;
};

}  // namespace ads
