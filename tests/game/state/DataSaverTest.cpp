/*
 * Checks how the game record travels between memory and disk. A save copies the record and hands
 * it to a background writer, and a load prefers the record in memory while the file lags behind
 * it. For that reason the tests look at both sides, through getData and by decoding the file
 * directly. finishWrites has to come before the file, the problem text or the final state of a
 * write is checked. Failures are injected at single steps of the file replacement through
 * AtomicFile's fault hook.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <set>
#include <thread>

#include "game/state/DataSaver.h"
#include "game/state/GameDataCodec.h"
#include "game/state/GameDataTesting.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "support/EngineFixture.h"

using namespace gamedata_testing;
using platform::AtomicFile;

namespace {

// The fault hook is static and would carry over into the next test, so TearDown removes it even
// when a test stops early at a failed assertion.
class DataSaverTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::DataFolder::setOverride(dir.path()); }
  void TearDown() override { AtomicFile::setFaultHook(nullptr); }

  // Reads the file without going through DataSaver, whose answer may come from memory and would
  // hide a write that never arrived.
  GameDataCodec::Decoded onDisk() const { return GameDataCodec::decode(testfiles::readBytes(saveFile)); }

  testfiles::TempDir dir;
  std::filesystem::path saveFile = dir / "dataFile1.farwend";
  testing_support::LogCapture log;
};

}  // namespace

// Loading must not create anything: an empty folder stays empty until the first save.
TEST_F(DataSaverTest, AMissingFileGivesANewRecordAndWritesNothing) {
  EXPECT_EQ(DataSaver::getData(), GameData{});
  EXPECT_TRUE(log.contains("FILES DOESNOT EXIST"));
  EXPECT_TRUE(dir.entries().empty());
}

TEST_F(DataSaverTest, SavesInTheDataFolderAndReadsBack) {
  ASSERT_TRUE(DataSaver::saveData(playedRecord()));
  DataSaver::finishWrites();
  EXPECT_FALSE(DataSaver::fileIsBehind());
  EXPECT_EQ(DataSaver::savePath(), saveFile);
  EXPECT_EQ(onDisk().data, playedRecord());
  EXPECT_EQ(DataSaver::getData(), playedRecord());
  EXPECT_EQ(log.count("Saving !!!"), 1);

  ASSERT_TRUE(DataSaver::saveData());  // a new record, without the debug line
  DataSaver::finishWrites();
  EXPECT_EQ(DataSaver::getData(), GameData{});
  EXPECT_EQ(log.count("Saving !!!"), 1);
  // The temporary file used for the write has become the save file, so nothing else is left in the
  // folder.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"dataFile1.farwend"});
}

// Damaged files are treated like a fresh start, but without the message for a missing file, and
// their bytes are left untouched. Only a save replaces them, so merely starting the game destroys
// nothing.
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

// A readable file that holds something else gives no record at all, unlike a damaged one, which
// gives a new record. Callers therefore have to handle an empty result.
TEST_F(DataSaverTest, AFileOfAnotherKindGivesNothing) {
  for (std::string name : {"other_object.bin", "string_root.bin"}) {
    testfiles::writeBytes(saveFile, testfiles::fixture(name));
    EXPECT_EQ(DataSaver::getData(), std::nullopt) << name;
  }
}

// This failure is known before anything is queued, so saveData itself returns false. Compare a
// failed write, where it returns true and the failure shows up later.
TEST_F(DataSaverTest, AFolderThatCannotBeMadeFailsTheSaveAndKeepsTheRecordInMemory) {
  platform::DataFolder::setOverride(dir.unmakeableFolder());
  EXPECT_FALSE(DataSaver::saveData(playedRecord()));
  EXPECT_NE(log.lines().back().find("the game was not saved"), std::string::npos);
  EXPECT_EQ(DataSaver::getData(), playedRecord()) << "the next scene start keeps what could not be saved";
  EXPECT_EQ(DataSaver::problem(), "the data folder cannot be made");
}

TEST_F(DataSaverTest, AFailedWriteLeavesThePreviousFileAndTheNextSaveTriesAgain) {
  ASSERT_TRUE(DataSaver::saveData(playedRecord()));
  DataSaver::finishWrites();
  AtomicFile::setFaultHook([](AtomicFile::Step s) {
    return s == AtomicFile::Step::WriteTemporary ? AtomicFile::Fault::Fail : AtomicFile::Fault::None;
  });
  // The record differs from the saved one in a single field, which is enough to tell the old file
  // from the record in memory.
  GameData lost = playedRecord();
  lost.reallevel = 3;
  EXPECT_TRUE(DataSaver::saveData(lost)) << "the save is handed to the writer";
  // Only after this call is the outcome known. The return value above said no more than that the
  // writer had taken the record.
  DataSaver::finishWrites();
  EXPECT_NE(log.lines().back().find("No space left on device"), std::string::npos) << log.lines().back();
  EXPECT_EQ(onDisk().data, playedRecord());
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"dataFile1.farwend"});
  EXPECT_TRUE(DataSaver::fileIsBehind());
  EXPECT_EQ(DataSaver::getData(), lost) << "the record in memory stays the truth";
  EXPECT_EQ(DataSaver::problem(), "the disk is full");

  AtomicFile::setFaultHook(nullptr);
  ASSERT_TRUE(DataSaver::saveData(lost));
  DataSaver::finishWrites();
  EXPECT_EQ(onDisk().data, lost);
  EXPECT_FALSE(DataSaver::fileIsBehind());
  EXPECT_EQ(DataSaver::problem(), "");
}

// Three failures in a row count as one problem, so the player is not told again at each save. A
// success clears the text but keeps the count, and the next failure raises it to 2.
TEST_F(DataSaverTest, AFailureIsToldOnceUntilASaveSucceedsAgain) {
  AtomicFile::setFaultHook([](AtomicFile::Step s) {
    return s == AtomicFile::Step::CreateTemporary ? AtomicFile::Fault::Fail : AtomicFile::Fault::None;
  });
  for (int i = 0; i < 3; ++i) {
    DataSaver::saveData(playedRecord());
    DataSaver::finishWrites();
  }
  EXPECT_EQ(DataSaver::problemCount(), 1);
  EXPECT_EQ(DataSaver::problem(), "the folder " + dir.path().string() + " does not let the game write in it");

  AtomicFile::setFaultHook(nullptr);
  DataSaver::saveData(playedRecord());
  DataSaver::finishWrites();
  EXPECT_EQ(DataSaver::problem(), "");
  AtomicFile::setFaultHook([](AtomicFile::Step s) {
    return s == AtomicFile::Step::SyncTemporary ? AtomicFile::Fault::Fail : AtomicFile::Fault::None;
  });
  // The failing step decides the wording: creating the temporary file points to the folder's
  // permissions, while syncing it points to the disk.
  DataSaver::saveData(playedRecord());
  DataSaver::finishWrites();
  EXPECT_EQ(DataSaver::problemCount(), 2);
  EXPECT_EQ(DataSaver::problem(), "the disk reported an error");
}

TEST_F(DataSaverTest, SavesDoNotWaitForTheDiskAndTheNewestQueuedOneWins) {
  // The writer is held inside its first write until the test lets it go.
  std::mutex gate;
  std::unique_lock held(gate);
  std::atomic<int> writes = 0;
  AtomicFile::setFaultHook([&](AtomicFile::Step s) {
    // Only the first write stops here. The guard lives just for this statement, so it waits until
    // the test releases the gate and then lets go at once. writes counts every write that begins.
    if (s == AtomicFile::Step::CreateTemporary && writes++ == 0) std::lock_guard wait(gate);
    return AtomicFile::Fault::None;
  });
  GameData first = playedRecord(), second = playedRecord(), third = playedRecord();
  first.life = 1;
  second.life = 2;
  third.life = 3;
  // The loop that follows waits until the writer has begun this record. Without it the second save
  // could replace the first while still queued, and the count would be 1 instead of 2.
  DataSaver::saveData(first);
  while (writes == 0) std::this_thread::yield();
  DataSaver::saveData(second);  // returns although the disk is busy
  DataSaver::saveData(third);
  third.life = 4;  // the record was copied when the save was asked for
  EXPECT_TRUE(DataSaver::fileIsBehind());
  EXPECT_EQ(DataSaver::getData()->life, 3) << "a scene start meanwhile gets the newest record";
  // The gate must open before finishWrites, which would otherwise wait forever for a writer that
  // is itself waiting for the gate. Finishing here also means the hook is not called again after
  // the local variables it refers to are gone.
  held.unlock();
  DataSaver::finishWrites();
  EXPECT_EQ(writes, 2) << "the second save was replaced by the third before it began";
  EXPECT_EQ(onDisk().data.life, 3);
  EXPECT_FALSE(DataSaver::fileIsBehind());
}

// The crash comes when the new content is written but has not yet taken the file's name, so the
// old file is still whole. The save after it must succeed whatever the interrupted one left in the
// folder.
TEST_F(DataSaverTest, ACrashBetweenWritingAndRenamingLeavesALoadableOldFile) {
  ASSERT_TRUE(DataSaver::saveData(playedRecord()));
  DataSaver::finishWrites();
  AtomicFile::setFaultHook([](AtomicFile::Step s) {
    return s == AtomicFile::Step::Rename ? AtomicFile::Fault::Crash : AtomicFile::Fault::None;
  });
  DataSaver::saveData(GameData{});
  DataSaver::finishWrites();
  AtomicFile::setFaultHook(nullptr);
  EXPECT_EQ(onDisk().data, playedRecord());

  GameData later = playedRecord();
  later.life = 9;
  ASSERT_TRUE(DataSaver::saveData(later));
  DataSaver::finishWrites();
  EXPECT_EQ(DataSaver::getData(), later);
  EXPECT_EQ(onDisk().data, later);
}

// The folder is named only where it is the cause. A full disk and a used-up quota read the same,
// because the player's remedy is the same. plainReason gets the error and the folder as arguments,
// so no data folder is set up here.
TEST(DataSaverPlainWords, FailuresAreToldInWordsAPlayerKnows) {
  struct Case {
    int error;
    std::string words;
  };
  for (const Case& c : std::vector<Case>{{EACCES, "the folder /d does not let the game write in it"},
                                         {EROFS, "the folder /d is on a read-only disk"},
                                         {ENOSPC, "the disk is full"},
                                         {EDQUOT, "the disk is full"},
                                         {ENOTDIR, "the folder /d cannot be made"},
                                         {EMFILE, "too many open files"}})
    EXPECT_EQ(DataSaver::plainReason(c.error, "/d"), c.words);
}

TEST(DataSaverTips, TwelveDistinctTipsAndNotes) {
  // A set drops repeats, so one tip entered twice in a list of twelve would leave eleven.
  std::set<std::string_view> distinct(DataSaver::tips.begin(), DataSaver::tips.end());
  EXPECT_EQ(distinct.size(), 12u);
  for (std::string_view tip : DataSaver::tips) EXPECT_TRUE(tip.starts_with("TIP : ") || tip.starts_with("NOTE : ")) << tip;
  EXPECT_EQ(DataSaver::tips.front(), "TIP : THE ENERGY DOT'S IS YOUR SOURCE OF ENERGY !");
  EXPECT_EQ(DataSaver::tips.back(), "TIP : YOU CAN'T REACH YOUR DESTINY WITHOUT STORE !");
}

TEST_F(DataSaverTest, AFolderRemovedDuringPlayIsMadeAgainByALaterSave) {
  ASSERT_TRUE(DataSaver::saveData(playedRecord()));
  DataSaver::finishWrites();
  std::filesystem::remove_all(dir.path());
  // The result of this save is deliberately not checked. The test only asks that the folder is
  // back and the file is up to date after one more save.
  DataSaver::saveData(playedRecord());
  DataSaver::finishWrites();
  DataSaver::saveData(playedRecord());
  DataSaver::finishWrites();
  EXPECT_EQ(onDisk().data, playedRecord());
  EXPECT_FALSE(DataSaver::fileIsBehind());
}
