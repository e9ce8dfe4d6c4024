/*
 * Checks where saved data goes: an override comes first, then an environment variable, then the
 * user's own folder, and asking for the path creates the folder. The override and the environment
 * belong to the process, so they last beyond the test that sets them. The case for the user's
 * folder sets no override and needs none to be in force when it starts.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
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

  // None of the three levels exists yet, so the whole chain has to be created.
  DataFolder::setOverride(dir / "from" / "command" / "line");
  EXPECT_EQ(DataFolder::path(), dir / "from" / "command" / "line");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "from" / "command" / "line"));
  EXPECT_EQ(DataFolder::file("dataFile1.farwend"), dir / "from" / "command" / "line" / "dataFile1.farwend");

  // An empty path takes the override away, and the environment variable, still set, counts again.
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
  // Asking for a file passes the failure on as an empty result, so callers must test it before
  // using the path.
  EXPECT_FALSE(DataFolder::file("dataFile1.farwend"));
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().back().find("cannot create the data folder"), std::string::npos);
}

TEST(DataFolder, OpeningItRemovesWhatACrashedSaveLeft) {
  testfiles::TempDir dir;
  testing_support::LogCapture log;
  testfiles::writeBytes(dir / "dataFile1.farwend", {'o', 'l', 'd'});
  testfiles::writeBytes(dir / "dataFile1.farwend.tmp-Ab12Cd", {'n', 'e'});
  testfiles::writeBytes(dir / "notes.txt.tmp-Ab12Cd", {'n'});  // another program's
  DataFolder::setOverride(dir.path());
  ASSERT_TRUE(DataFolder::path());
  EXPECT_EQ(dir.entries().size(), 3u) << "the folder alone tidies nothing";
  // Asking for a file by name is what triggers the tidy-up, and it covers only that file's
  // temporaries. The one for notes.txt matches the pattern but has another base name, so it stays.
  ASSERT_TRUE(DataFolder::file("dataFile1.farwend"));
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"dataFile1.farwend", "notes.txt.tmp-Ab12Cd"}));
  EXPECT_TRUE(log.contains("removed " + (dir / "dataFile1.farwend.tmp-Ab12Cd").string() +
                           ", left by a save that was cut short"));
}

TEST(DataFolder, CheckSaysWhyAFolderCannotBeUsed) {
  testfiles::TempDir dir;
  // The check creates the folder and tries a write in it, so it has the side effect of leaving an
  // empty folder behind.
  DataFolder::setOverride(dir / "fresh");
  EXPECT_FALSE(DataFolder::check()) << "a folder that can be made and written is fine";
  EXPECT_TRUE(DataFolder::isExplicit());
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"fresh"});
  EXPECT_TRUE(std::filesystem::is_empty(dir / "fresh")) << "the probe is gone";

  DataFolder::setOverride(dir.unmakeableFolder());
  auto problem = DataFolder::check();
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->errorNumber, ENOTDIR);
  EXPECT_NE(problem->detail.find("cannot create the folder"), std::string::npos) << problem->detail;

  // A folder nobody may create files in (even root: the kernel's own folders refuse).
  const std::filesystem::path locked = ::geteuid() == 0 ? std::filesystem::path("/sys") : dir / "locked";
  // Permission bits do not stop root, so a folder made read-only would still accept its files;
  // that is why root gets a kernel folder instead.
  if (::geteuid() != 0) {
    std::filesystem::create_directory(locked);
    // 0555 lets everyone enter and list the folder but create nothing in it, so the folder itself
    // is found and only the trial write fails, with EACCES.
    std::filesystem::permissions(locked, std::filesystem::perms(0555));
  }
  DataFolder::setOverride(locked);
  problem = DataFolder::check();
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->errorNumber, EACCES);
  EXPECT_NE(problem->detail.find("cannot write in " + locked.string()), std::string::npos) << problem->detail;
}
