// A save killed at any moment leaves a file that reads as the old record or the new one, never
// neither: a child process saves and is killed (SIGKILL, as a crash or a power cut would stop
// it) at every step of the write, and at random moments of a stream of saves.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <random>

#include "game/state/DataSaver.h"
#include "game/state/GameDataCodec.h"
#include "game/state/GameDataTesting.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "support/EngineFixture.h"

using platform::AtomicFile;
using Step = AtomicFile::Step;

namespace {

GameData recordWithLife(int life) {
  GameData d = gamedata_testing::playedRecord();
  d.life = life;
  return d;
}

/// Forks a child that runs `body` in `folder` and is then killed; waits for it.
template <class Body>
void inAChildThatDies(const std::filesystem::path& folder, Body body, useconds_t killAfter = 0) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::DataFolder::setOverride(folder);
    body();
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  if (killAfter > 0) {
    ::usleep(killAfter);
    ::kill(child, SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended some other way: " << status;
}

std::optional<GameData> recordIn(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  GameDataCodec::Decoded decoded = GameDataCodec::decode(testfiles::readBytes(file));
  EXPECT_EQ(decoded.kind, GameDataCodec::Kind::Record) << decoded.detail;
  return decoded.data;
}

}  // namespace

TEST(SaveCrash, AKillAtAnyStepOfASaveLeavesTheOldRecordOrTheNew) {
  struct Point {
    std::optional<Step> killAt;  ///< none: killed just after the save finished
    bool newInPlace;
  };
  const Point points[] = {{Step::CreateTemporary, false}, {Step::WriteTemporary, false},
                          {Step::WriteSecondHalf, false}, {Step::SyncTemporary, false},
                          {Step::Rename, false},          {Step::SyncFolder, true},
                          {std::nullopt, true}};
  for (bool hadFile : {true, false}) {
    for (const Point& p : points) {
      SCOPED_TRACE(testing::Message() << "step " << (p.killAt ? static_cast<int>(*p.killAt) : -1) << ", file before: " << hadFile);
      testfiles::TempDir dir;
      const std::filesystem::path save = dir / "dataFile1.farwend";
      const GameData before = recordWithLife(1), after = recordWithLife(2);
      if (hadFile) {
        ASSERT_EQ(DataSaver::writeFile(save, before), "");
      }
      inAChildThatDies(dir.path(), [&] {
        if (p.killAt)
          AtomicFile::setFaultHook([at = *p.killAt](Step s) {
            if (s == at) ::kill(::getpid(), SIGKILL);
            return AtomicFile::Fault::None;
          });
        DataSaver::saveData(after);
        DataSaver::finishWrites();
      });
      std::optional<GameData> left = recordIn(save);
      if (p.newInPlace)
        EXPECT_EQ(left, after);
      else if (hadFile)
        EXPECT_EQ(left, before);
      else
        EXPECT_EQ(left, std::nullopt) << "a first save cut short leaves no file, and the game starts anew";

      // The next start tidies up what the killed save left.
      platform::DataFolder::setOverride(dir.path());
      ASSERT_TRUE(platform::DataFolder::file(DataSaver::fileName));
      std::vector<std::string> expected;
      if (hadFile || p.newInPlace) expected.push_back("dataFile1.farwend");
      EXPECT_EQ(dir.entries(), expected);
    }
  }
}

TEST(SaveCrash, KillsAtRandomMomentsOfManySavesNeverLeaveABrokenFile) {
  std::mt19937 random(20);
  std::uniform_int_distribution<useconds_t> moment(200, 6000);
  testing_support::LogCapture quiet;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    testfiles::TempDir dir;
    const std::filesystem::path save = dir / "dataFile1.farwend";
    ASSERT_EQ(DataSaver::writeFile(save, recordWithLife(0)), "");
    inAChildThatDies(
        dir.path(),
        [] {
          for (int life = 1;; ++life) {
            DataSaver::saveData(recordWithLife(life));
            DataSaver::finishWrites();
          }
        },
        moment(random));
    std::optional<GameData> left = recordIn(save);
    ASSERT_TRUE(left) << "the file is always there";
    EXPECT_EQ(*left, recordWithLife(left->life)) << "a whole record, nothing mixed";
  }
}
