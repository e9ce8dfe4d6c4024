// The main menu's banner in the real menu scene: held back on the first two menu starts of a new
// installation, shown from the third on, and gone with the menu scene.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "game/state/playerinfo.h"
#include "support/ScriptedAdProvider.h"

namespace {

using menu_test::MenuTest;

class MenuBanner : public MenuTest {
 protected:
  testing_support::ScriptedAds ads;
};

TEST_F(MenuBanner, TheThirdMenuStartIsTheFirstWithABanner) {
  std::vector<int> banners;
  for (int start = 1; start <= 4; ++start) {
    openMenu();
    banners.push_back(ads->bannersAlive);
  }
  EXPECT_EQ(banners, (std::vector<int>{0, 0, 1, 1})) << "one banner at a time, none on the first two starts";
  EXPECT_EQ(ads->bannerUnitIds, std::vector<std::string>(2, playerinfo::homeScreenBanneID));
  EXPECT_EQ(ads->lastBanner->position, ads::BannerPosition::BottomCenter);
}

TEST_F(MenuBanner, WithAdsOffTheMenuHasNone) {
  GameData noAds;
  noAds.ads = false;
  saveRecord(noAds);
  for (int start = 1; start <= 3; ++start) openMenu();
  EXPECT_TRUE(ads->bannerUnitIds.empty());
}

}  // namespace
