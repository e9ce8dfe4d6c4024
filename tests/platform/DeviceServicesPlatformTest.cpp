// The links and ads settings files and the desktop's rule for what a link may be.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "TestFiles.h"
#include "platform/DesktopDeviceServices.h"
#include "platform/LinkSettings.h"
#include "platform/ads/AdSettings.h"
#include "support/EngineFixture.h"

namespace {

TEST(LinkSettings, AMissingFileIsWrittenWithTheBuiltInLinks) {
  const auto folder = std::filesystem::temp_directory_path() / "farwend-links-missing";
  // The folder's name is fixed, so an earlier run may have left a file there, and then the load
  // would not find it missing.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto file = folder / platform::LinkSettings::fileName;
  const platform::LinkSettings first = platform::LinkSettings::load(file);
  EXPECT_EQ(first.store, platform::LinkSettings::defaultStore);
  ASSERT_TRUE(std::filesystem::exists(file));
  // The first load could have returned its defaults without writing them properly; the second has
  // to get them from the file.
  const platform::LinkSettings again = platform::LinkSettings::load(file);
  EXPECT_EQ(again.facebook, platform::LinkSettings::defaultFacebook);
  EXPECT_EQ(again.twitter, platform::LinkSettings::defaultTwitter);
  EXPECT_EQ(again.store, platform::LinkSettings::defaultStore);
  std::filesystem::remove_all(folder);
}

TEST(LinkSettings, BadEntriesKeepTheirDefaultsAndAreReported) {
  testing_support::LogCapture lines;
  // The header ends in a carriage return and a newline and is still accepted. Comments and blank
  // lines are skipped without a report.
  const platform::LinkSettings links = platform::LinkSettings::parse(
      "farwend links 1\r\n"
      "# a comment\n"
      "\n"
      "facebook https://example.org/page\n"
      "twitter not a link\n"
      "instagram https://example.org/other\n"
      "store\n");
  EXPECT_EQ(links.facebook, "https://example.org/page");
  EXPECT_EQ(links.twitter, platform::LinkSettings::defaultTwitter);
  EXPECT_EQ(links.store, platform::LinkSettings::defaultStore);
  // One line each for the twitter value with spaces, the unknown name instagram and the store
  // entry without a value. None of them stops the entries around it from being read.
  EXPECT_EQ(lines.lines().size(), 3u);

  // The entry itself is valid and was accepted above, but without the header line nothing in the
  // text is used.
  const platform::LinkSettings foreign = platform::LinkSettings::parse("facebook https://example.org/page\n");
  EXPECT_EQ(foreign.facebook, platform::LinkSettings::defaultFacebook) << "a file without the header is not ours";
}

TEST(DesktopDeviceServices, OnlyWebLinksGoToTheSystemsHandler) {
  // Only http and https pass, in upper or lower case, and a space or line break anywhere refuses
  // the link. The first element spells out std::pair so that the list's type can be deduced; the
  // others are converted to it.
  for (auto [link, web] : {std::pair{"https://example.org/a?b=c", true},
                           {"HTTP://example.org", true},
                           {"file:///usr/bin/xterm", false},
                           {"javascript:alert(1)", false},
                           {"https://example.org/a b", false},
                           {"https://example.org/\n--x", false},
                           {"", false}})
    EXPECT_EQ(platform::DesktopDeviceServices::isWebLink(link), web) << link;
}

}  // namespace

namespace {

TEST(AdSettings, AMissingFileIsWrittenWithTheDefaultsAndReadsBackTheSame) {
  // The process number keeps test runs that go on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("farwend-ads-settings-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto file = folder / ads::AdSettings::fileName;
  const ads::AdSettings first = ads::AdSettings::load(file);
  ASSERT_TRUE(std::filesystem::exists(file));
  const ads::AdSettings again = ads::AdSettings::load(file);
  // Comparing the whole text covers every setting it contains; the two checks below then tie the
  // values to the built-in defaults, which two equal but wrong loads would not show.
  EXPECT_EQ(again.text(), first.text());
  EXPECT_EQ(again.units.rewardedVideo, ads::AdUnitIds{}.rewardedVideo);
  EXPECT_EQ(again.network.fillRate, ads::SimulatedAdSettings{}.fillRate);
  std::filesystem::remove_all(folder);
}

TEST(AdSettings, EntriesAreTakenOneByOneAndAnEmptyIdIsAllowed) {
  testing_support::LogCapture lines;
  // A name may be followed by a space or a tab, and a name alone gives an empty value, which is
  // valid for an ad id and does not fall back to the default.
  const ads::AdSettings s = ads::AdSettings::parse(
      "farwend ads 1\n"
      "homeScreenBanner\n"           // empty: the menu requests nothing
      "interstitial ca-app/123\n"
      "rewardedVideo two words\n"    // bad: the default stays
      "mode slow\n"
      "fillRate 1.5\n"               // bad
      "latency 0.25\n"
      "slowLatency -3\n"             // bad
      "pauseScreenBanner\tpause-id\n"
      "colour blue\n");              // no such setting
  EXPECT_EQ(s.units.homeScreenBanner, "");
  EXPECT_EQ(s.units.interstitial, "ca-app/123");
  EXPECT_EQ(s.units.rewardedVideo, ads::AdUnitIds{}.rewardedVideo);
  EXPECT_EQ(s.units.pauseScreenBanner, "pause-id");
  EXPECT_EQ(s.network.mode, ads::SimulatedAdSettings::Mode::Slow);
  EXPECT_EQ(s.network.fillRate, ads::SimulatedAdSettings{}.fillRate);
  // 0.25 has an exact binary form, so plain equality is enough here.
  EXPECT_EQ(s.network.latencySeconds, 0.25);
  EXPECT_EQ(s.network.slowLatencySeconds, ads::SimulatedAdSettings{}.slowLatencySeconds);
  // The four are the id with a space in it, the fill rate above 1, the negative latency and the
  // unknown name. The empty banner id is not reported.
  EXPECT_EQ(lines.lines().size(), 4u) << "one line for each bad entry";
  // Parsing the written text must give the same text again, including the empty id and the changed
  // mode.
  EXPECT_EQ(ads::AdSettings::parse(s.text()).text(), s.text()) << "the text holds every setting";
}

}  // namespace
