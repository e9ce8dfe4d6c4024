#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/DataFolder.h"
#include "platform/TestFiles.h"
#include "support/EngineFixture.h"

using platform::DataFolder;

TEST(DataFolder, TheOverrideWinsOverTheEnvironmentAndBothAreCreated) {
  testfiles::TempDir dir;
  ::setenv("FARWEND_DATA_DIR", (dir / "from-env").c_str(), 1);
  EXPECT_EQ(DataFolder::path(), dir / "from-env");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "from-env"));

  DataFolder::setOverride(dir / "from" / "command" / "line");
  EXPECT_EQ(DataFolder::path(), dir / "from" / "command" / "line");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "from" / "command" / "line"));
  EXPECT_EQ(DataFolder::file("dataFile1.farwend"), dir / "from" / "command" / "line" / "dataFile1.farwend");

  DataFolder::setOverride({});
  EXPECT_EQ(DataFolder::path(), dir / "from-env");
}

TEST(DataFolder, WithoutEitherItIsTheUsersFolderForTheGame) {
  testfiles::TempDir dir;
  ::unsetenv("FARWEND_DATA_DIR");
  ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);  // where SDL puts per-user folders on Linux
  auto folder = DataFolder::path();
  ASSERT_TRUE(folder);
  EXPECT_EQ(*folder, dir / "Farwend" / "Farwend");
  EXPECT_TRUE(std::filesystem::is_directory(*folder));
}

TEST(DataFolder, AFolderThatCannotBeMadeIsReportedAndGivesNoPath) {
  testfiles::TempDir dir;
  testing_support::LogCapture log;
  DataFolder::setOverride(dir.unmakeableFolder());
  EXPECT_FALSE(DataFolder::path());
  EXPECT_FALSE(DataFolder::file("dataFile1.farwend"));
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().back().find("cannot create the data folder"), std::string::npos);
}
