#pragma once
// A banner advertisement: made by the provider with a unit id, a size and a position; shown by
// the provider once loaded; destroying the object takes it off the screen (a binding keeps its
// SDK's errors on destroying to itself: a destructor does not throw).
#include "platform/ads/AdTypes.h"

namespace ads {

class BannerView {
 public:
  virtual ~BannerView() = default;
  /// Asks for an advertisement to fill the banner.
  virtual void load(const AdRequest& request) = 0;
};

}  // namespace ads
