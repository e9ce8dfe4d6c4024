/*
 * Checks that a write to a file either replaces it whole or leaves the old contents in place, by
 * making chosen steps of the write fail or stop as a crash would. The faults come from a hook that
 * is static, so it stays in force for later writes until it is cleared; the fixture clears it
 * after each test. Each test works in its own temporary folder and looks for leftover temporary
 * files there.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include "platform/AtomicFile.h"
#include "platform/TestFiles.h"

using platform::AtomicFile;
using Step = AtomicFile::Step;
using Fault = AtomicFile::Fault;

namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  void TearDown() override { AtomicFile::setFaultHook(nullptr); }

  void faultAt(Step at, Fault fault) {
    // The lambda copies `at` and `fault`, since the hook is called long after this function has
    // returned.
    AtomicFile::setFaultHook([=](Step s) { return s == at ? fault : Fault::None; });
  }
  std::vector<std::string> temporaries() const {
    std::vector<std::string> out;
    for (auto& name : dir.entries())
      if (name.find(AtomicFile::temporarySuffix) != std::string::npos) out.push_back(name);
    return out;
  }

  testfiles::TempDir dir;
  // Built from `dir`, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  std::filesystem::path target = dir / "record.bin";
};

}  // namespace

TEST_F(AtomicFileTest, CreatesAndReplacesTheWholeFile) {
  ASSERT_TRUE(AtomicFile::write(target, "first contents, rather long").ok);
  EXPECT_EQ(testfiles::readText(target), "first contents, rather long");
  ASSERT_TRUE(AtomicFile::write(target, "second").ok);
  EXPECT_EQ(testfiles::readText(target), "second");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"record.bin"}) << "no temporary file is left";
}

TEST_F(AtomicFileTest, AFolderThatCannotBeWrittenFailsWithItsReason) {
  std::filesystem::path nowhere = dir.unmakeableFolder() / "record.bin";
  AtomicFile::Result result = AtomicFile::write(nowhere, "x");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("Not a directory"), std::string::npos) << result.error;
}

TEST_F(AtomicFileTest, WhatIsNotARegularFileIsNotReplaced) {
  // A rename would silently replace a FIFO with a plain file, so the writer has to check the
  // target's kind. The folder listing below also shows that the refusal leaves no temporary file.
  ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
  AtomicFile::Result result = AtomicFile::write(target, "x");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, target.string() + " is a FIFO, not a regular file");
  EXPECT_TRUE(std::filesystem::is_fifo(target));
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"record.bin"});
}

TEST_F(AtomicFileTest, AFailedStepLeavesTheOldFileAndNoTemporary) {
  for (Step step : {Step::CreateTemporary, Step::WriteTemporary, Step::WriteSecondHalf, Step::SyncTemporary, Step::Rename}) {
    ASSERT_TRUE(AtomicFile::write(target, "old").ok);
    faultAt(step, Fault::Fail);
    AtomicFile::Result result = AtomicFile::write(target, "new");
    // Cleared before the checks so that the next round can write "old" again without a fault.
    AtomicFile::setFaultHook(nullptr);
    EXPECT_FALSE(result.ok) << static_cast<int>(step);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(testfiles::readText(target), "old") << static_cast<int>(step);
    EXPECT_TRUE(temporaries().empty()) << static_cast<int>(step);
  }
  // The rounds above only require some error text; this one checks that it gives the system's
  // reason. TearDown clears the hook.
  faultAt(Step::WriteTemporary, Fault::Fail);
  EXPECT_NE(AtomicFile::write(target, "new").error.find("No space left"), std::string::npos);
}

TEST_F(AtomicFileTest, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
  ASSERT_TRUE(AtomicFile::write(target, "old").ok);
  // Unlike a failure, which cleans up after itself, a crash stops the write on the spot. By the
  // rename the temporary file is complete, so it holds all of "new contents".
  faultAt(Step::Rename, Fault::Crash);
  EXPECT_FALSE(AtomicFile::write(target, "new contents").ok);
  AtomicFile::setFaultHook(nullptr);

  EXPECT_EQ(testfiles::readText(target), "old");
  auto left = temporaries();
  ASSERT_EQ(left.size(), 1u) << "a crash leaves its temporary file, as a killed process would";
  EXPECT_EQ(testfiles::readText(dir / left[0]), "new contents");

  // A leftover temporary file must not stand in the way of the next write.
  ASSERT_TRUE(AtomicFile::write(target, "after the crash").ok);
  EXPECT_EQ(testfiles::readText(target), "after the crash");
}

TEST_F(AtomicFileTest, ANewFileGetsTheUsualModeAndAReplacedOneKeepsItsOwn) {
  // The mask belongs to the whole process, so it is fixed for this write and then put back. With
  // 022 the usual 0666 becomes 0644.
  const mode_t old = ::umask(022);
  ASSERT_TRUE(AtomicFile::write(target, "new").ok);
  ::umask(old);
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0644));

  // 0640 differs from the 0644 a new file would get, so the check can tell a kept mode from a
  // fresh one.
  std::filesystem::permissions(target, std::filesystem::perms(0640));
  ASSERT_TRUE(AtomicFile::write(target, "again").ok);
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
}

TEST_F(AtomicFileTest, OnlyTheLeftoversOfDeadWritersAreRemoved) {
  faultAt(Step::Rename, Fault::Crash);  // a killed write: its temporary file stays, unlocked
  ASSERT_FALSE(AtomicFile::write(target, "cut short").ok);
  AtomicFile::setFaultHook(nullptr);
  ASSERT_EQ(temporaries().size(), 1u);

  // A write in progress holds its temporary file: it must survive a tidy-up.
  std::vector<std::string> removedMeanwhile;
  // The hook serves here as a way into the middle of a write: at the sync step both the dead
  // writer's file and the live one exist, and the tidy-up must tell them apart.
  AtomicFile::setFaultHook([&](Step s) {
    if (s == Step::SyncTemporary) removedMeanwhile = AtomicFile::removeStaleTemporaries(target);
    return Fault::None;
  });
  ASSERT_TRUE(AtomicFile::write(target, "whole").ok);
  AtomicFile::setFaultHook(nullptr);
  EXPECT_EQ(removedMeanwhile.size(), 1u) << "only the dead writer's file";
  EXPECT_EQ(testfiles::readText(target), "whole");

  // Files that only look alike, or are another file's, are not ours to remove.
  const std::vector<std::string> others = {".tmp-abcdef", "notes.bin.tmp-abcdef", "record.bin.tmp-abcdefg",
                                           "record.bin.tmp-abc"};
  // In turn these lack the target's name, belong to another target, and have seven and three
  // characters after the dash instead of six.
  for (const std::string& name : others) testfiles::writeBytes(dir / name, {'x'});
  EXPECT_TRUE(AtomicFile::removeStaleTemporaries(target).empty());
  std::vector<std::string> expected = others;
  expected.push_back("record.bin");
  // The folder's entries are compared as a sorted list.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.entries(), expected);
}
