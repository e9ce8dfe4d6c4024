// The links settings file and the desktop's rule for what a link may be.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"
#include "platform/DesktopDeviceServices.h"
#include "platform/LinkSettings.h"
#include "support/EngineFixture.h"

namespace {

TEST(LinkSettings, AMissingFileIsWrittenWithTheBuiltInLinks) {
  const auto folder = std::filesystem::temp_directory_path() / "farwend-links-missing";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto file = folder / platform::LinkSettings::fileName;
  const platform::LinkSettings first = platform::LinkSettings::load(file);
  EXPECT_EQ(first.store, platform::LinkSettings::defaultStore);
  ASSERT_TRUE(std::filesystem::exists(file));
  const platform::LinkSettings again = platform::LinkSettings::load(file);
  EXPECT_EQ(again.facebook, platform::LinkSettings::defaultFacebook);
  EXPECT_EQ(again.twitter, platform::LinkSettings::defaultTwitter);
  EXPECT_EQ(again.store, platform::LinkSettings::defaultStore);
  std::filesystem::remove_all(folder);
}

TEST(LinkSettings, BadEntriesKeepTheirDefaultsAndAreReported) {
  testing_support::LogCapture lines;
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
  EXPECT_EQ(lines.lines().size(), 3u);

  const platform::LinkSettings foreign = platform::LinkSettings::parse("facebook https://example.org/page\n");
  EXPECT_EQ(foreign.facebook, platform::LinkSettings::defaultFacebook) << "a file without the header is not ours";
}

TEST(DesktopDeviceServices, OnlyWebLinksGoToTheSystemsHandler) {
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
