#pragma once
// Plain values the advertising SDK speaks.
#include <string>

namespace ads {

/// A request for an advertisement. The game's requests are plain: no keywords, no test
/// devices, no targeting, no extra parameters.
struct AdRequest {
  static AdRequest plain() { return {}; }
};

/// Where a banner sits on the screen.
enum class BannerPosition { BottomCenter, BottomLeft };

/// A banner's size in density-independent pixels (scaled with the game's canvas).
struct AdSize {
  int width = 320;
  int height = 50;
  /// The standard banner, 320 x 50.
  static AdSize standardBanner() { return {}; }
};

/// What a rewarded video grants; the game reads only that it was granted.
struct AdReward {
  std::string type = "lives";
  double amount = 2.0;
};

}  // namespace ads
