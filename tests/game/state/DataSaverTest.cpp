#include <gtest/gtest.h>

#include <set>

#include "game/state/DataSaver.h"
#include "game/state/GameDataCodec.h"
#include "game/state/GameDataTesting.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "support/EngineFixture.h"

using namespace gamedata_testing;
using platform::AtomicFile;

namespace {

class DataSaverTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::DataFolder::setOverride(dir.path()); }
  void TearDown() override { AtomicFile::setFaultHook(nullptr); }

  GameDataCodec::Decoded onDisk() const { return GameDataCodec::decode(testfiles::readBytes(saveFile)); }

  testfiles::TempDir dir;
  std::filesystem::path saveFile = dir / "dataFile1.farwend";
  testing_support::LogCapture log;
};

}  // namespace

TEST_F(DataSaverTest, AMissingFileGivesANewRecordAndWritesNothing) {
  EXPECT_EQ(DataSaver::getData(), GameData{});
  EXPECT_TRUE(log.contains("FILES DOESNOT EXIST"));
  EXPECT_TRUE(dir.entries().empty());
}

TEST_F(DataSaverTest, SavesInTheDataFolderAndReadsBack) {
  ASSERT_TRUE(DataSaver::saveData(playedRecord()));
  EXPECT_EQ(DataSaver::savePath(), saveFile);
  EXPECT_EQ(DataSaver::getData(), playedRecord());
  EXPECT_EQ(log.count("Saving !!!"), 1);

  ASSERT_TRUE(DataSaver::saveData());  // a new record, without the debug line
  EXPECT_EQ(DataSaver::getData(), GameData{});
  EXPECT_EQ(log.count("Saving !!!"), 1);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"dataFile1.farwend"});
}

TEST_F(DataSaverTest, UnreadableFilesGiveANewRecordAndStayUntilTheNextSave) {
  for (std::string name : {"empty.bin", "truncated.bin"}) {
    SCOPED_TRACE(name);
    std::vector<std::uint8_t> bad = testfiles::fixture(name);
    testfiles::writeBytes(saveFile, bad);
    EXPECT_EQ(DataSaver::getData(), GameData{});
    EXPECT_FALSE(log.contains("FILES DOESNOT EXIST"));
    EXPECT_EQ(testfiles::readBytes(saveFile), bad);
  }
  ASSERT_TRUE(DataSaver::saveData(playedRecord()));
  EXPECT_EQ(DataSaver::getData(), playedRecord());
}

TEST_F(DataSaverTest, AFileOfAnotherKindGivesNothing) {
  for (std::string name : {"other_object.bin", "string_root.bin"}) {
    testfiles::writeBytes(saveFile, testfiles::fixture(name));
    EXPECT_EQ(DataSaver::getData(), std::nullopt) << name;
  }
}

TEST_F(DataSaverTest, AFolderThatCannotBeMadeFailsTheSaveAndTheGameGoesOn) {
  platform::DataFolder::setOverride(dir.unmakeableFolder());
  EXPECT_FALSE(DataSaver::saveData(playedRecord()));
  EXPECT_NE(log.lines().back().find("the game was not saved"), std::string::npos);
  EXPECT_EQ(DataSaver::getData(), GameData{});
}

TEST_F(DataSaverTest, AFailedWriteLeavesThePreviousFile) {
  ASSERT_TRUE(DataSaver::saveData(playedRecord()));
  AtomicFile::setFaultHook([](AtomicFile::Step s) {
    return s == AtomicFile::Step::WriteTemporary ? AtomicFile::Fault::Fail : AtomicFile::Fault::None;
  });
  EXPECT_FALSE(DataSaver::saveData(GameData{}));
  EXPECT_NE(log.lines().back().find("No space left on device"), std::string::npos) << log.lines().back();
  EXPECT_EQ(onDisk().data, playedRecord());
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"dataFile1.farwend"});
}

TEST_F(DataSaverTest, ACrashBetweenWritingAndRenamingLeavesALoadableOldFile) {
  ASSERT_TRUE(DataSaver::saveData(playedRecord()));
  AtomicFile::setFaultHook([](AtomicFile::Step s) {
    return s == AtomicFile::Step::Rename ? AtomicFile::Fault::Crash : AtomicFile::Fault::None;
  });
  EXPECT_FALSE(DataSaver::saveData(GameData{}));
  AtomicFile::setFaultHook(nullptr);
  EXPECT_EQ(DataSaver::getData(), playedRecord());

  GameData later = playedRecord();
  later.life = 9;
  ASSERT_TRUE(DataSaver::saveData(later));
  EXPECT_EQ(DataSaver::getData(), later);
}

TEST(DataSaverTips, TwelveDistinctTipsAndNotes) {
  std::set<std::string_view> distinct(DataSaver::tips.begin(), DataSaver::tips.end());
  EXPECT_EQ(distinct.size(), 12u);
  for (std::string_view tip : DataSaver::tips) EXPECT_TRUE(tip.starts_with("TIP : ") || tip.starts_with("NOTE : ")) << tip;
  EXPECT_EQ(DataSaver::tips.front(), "TIP : THE ENERGY DOT'S IS YOUR SOURCE OF ENERGY !");
  EXPECT_EQ(DataSaver::tips.back(), "TIP : YOU CAN'T REACH YOUR DESTINY WITHOUT STORE !");
}
