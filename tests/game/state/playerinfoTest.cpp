/*
 * Runs the player-info object through scene starts against a save file in a temporary folder.
 * Creating the object loads the record into the static playerinfo::data and takes over the points
 * left in DataSaver's statics, so opening a level again stands for a restart or the next level.
 * These statics outlive a scene, which is why what a start replaces, keeps or clears matters.
 * Tests that inspect the file call finishWrites first, and failures are produced with AtomicFile's
 * fault hook. The later tests cover the shop purchases and the click sound.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Behaviour.h"
#include "game/state/DataSaver.h"
#include "game/state/GameDataCodec.h"
#include "game/state/GameDataTesting.h"
#include "game/state/playerinfo.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "support/EngineFixture.h"

using namespace gamedata_testing;

namespace {

/// Reads the shared record when it starts, as the scene's other behaviours do.
class RecordReader : public engine::Behaviour {
 public:
  // Empty until start has run, so a reader that never started is not mistaken for one that saw a
  // default record.
  std::optional<GameData> seen;

 protected:
  void start() override { seen = playerinfo::data; }
};

class playerinfoTest : public testing_support::EngineTest {
 protected:
  playerinfoTest() { platform::DataFolder::setOverride(dir.path()); }
  // The hook is static, so a failing one would otherwise carry over into the next test.
  ~playerinfoTest() override { platform::AtomicFile::setFaultHook(nullptr); }

  /// Opens a level scene whose objects are a reader and then the player-info object.
  playerinfo& openLevel(RecordReader** reader = nullptr) {
    // Set inside the scene builder, which has to run before openScene returns because the pointer
    // is dereferenced right after it.
    playerinfo* info = nullptr;
    engine.openScene(1, "level 0", [&](engine::Scene& scene) {
      auto& r = scene.createObject("reader").addComponent<RecordReader>();
      if (reader) *reader = &r;
      info = &scene.createObject("playerinfo").addComponent<playerinfo>();
    });
    return *info;
  }

  // Declared before saveFile, whose initialiser uses it. Both are ready when the constructor body
  // redirects the data folder.
  testfiles::TempDir dir;
  std::filesystem::path saveFile = dir / "dataFile1.farwend";
};

}  // namespace

// There is no fixture here, so nothing resets the statics first: values changed earlier in the
// same process would show up.
TEST(playerinfoStatics, StartAsANewLaunchHasThem) {
  EXPECT_EQ(playerinfo::data, GameData{});
  EXPECT_EQ(playerinfo::PlayerInfo(), nullptr);
  EXPECT_EQ(playerinfo::realpoint, 0.0f);
  EXPECT_EQ(playerinfo::pwrcollected, 0.0f);
  EXPECT_EQ(playerinfo::obstaclehit, 0.0f);
  EXPECT_EQ(playerinfo::carryforward, 0.0f);
  EXPECT_EQ(playerinfo::msg, "");
  EXPECT_FALSE(playerinfo::showad);
  EXPECT_EQ(DataSaver::caryforward, 0);
  EXPECT_EQ(DataSaver::score, 0);
}

TEST_F(playerinfoTest, LoadsTheRecordWhenItsObjectIsCreatedBeforeAnythingStarts) {
  testfiles::writeBytes(saveFile, testfiles::fixture("played_record.bin"));
  RecordReader* reader = nullptr;
  playerinfo& info = openLevel(&reader);
  EXPECT_EQ(playerinfo::PlayerInfo(), &info);
  frames(1);
  ASSERT_TRUE(reader->seen);
  EXPECT_EQ(*reader->seen, fromJson(fixtureJson("played_record.json")))
      << "a behaviour created before the player-info object starts with the loaded record";
}

TEST_F(playerinfoTest, EverySceneStartReplacesTheRecordInMemory) {
  // Without finishWrites before the scene opens, the load must still give this record even if its
  // write is pending.
  ASSERT_TRUE(DataSaver::saveData(playedRecord()));
  openLevel();
  playerinfo::data.life = 99;  // a change nobody saved
  openLevel();
  EXPECT_EQ(playerinfo::data, playedRecord());
}

TEST_F(playerinfoTest, AHandOverIsUsedByExactlyOneSceneStart) {
  const float runPoints = 137.6f;
  // The cast drops the fraction, so 137.6 is handed over as 137, and both floats below are
  // expected to be exactly 137.
  DataSaver::score = DataSaver::caryforward = static_cast<int>(runPoints);  // as the next-level button does
  openLevel();
  EXPECT_EQ(playerinfo::realpoint, 137.0f);
  EXPECT_EQ(playerinfo::carryforward, 137.0f);
  EXPECT_EQ(DataSaver::score, 0);
  EXPECT_EQ(DataSaver::caryforward, 0);

  // The first start set both hand-over values to zero, so this one has no points to take and
  // begins at 0.
  openLevel();  // a restart of the same level
  EXPECT_EQ(playerinfo::realpoint, 0.0f);
  EXPECT_EQ(playerinfo::carryforward, 0.0f);
}

TEST_F(playerinfoTest, AFileOfAnotherKindIsReplacedByANewRecord) {
  testfiles::writeBytes(saveFile, testfiles::fixture("other_object.bin"));
  openLevel();
  EXPECT_EQ(playerinfo::data, GameData{});
  // The replacement record is saved through DataSaver, so the write must be finished before the
  // file is read back.
  DataSaver::finishWrites();
  GameDataCodec::Decoded onDisk = GameDataCodec::decode(testfiles::readBytes(saveFile));
  EXPECT_EQ(onDisk.kind, GameDataCodec::Kind::Record);
  EXPECT_EQ(onDisk.data, GameData{});
}

TEST_F(playerinfoTest, WhenTheOtherFileCannotBeReplacedItPlaysOnANewRecord) {
  testfiles::writeBytes(saveFile, testfiles::fixture("other_object.bin"));
  // Every step fails, so the old file has to survive byte for byte while the game goes on with a
  // new record in memory.
  platform::AtomicFile::setFaultHook([](auto) { return platform::AtomicFile::Fault::Fail; });
  testing_support::LogCapture log;
  openLevel();
  DataSaver::finishWrites();
  EXPECT_EQ(playerinfo::data, GameData{});
  EXPECT_EQ(testfiles::readBytes(saveFile), testfiles::fixture("other_object.bin"));
  // Other writes (the settings store) may fail and log too, in any order.
  bool told = false;
  for (const std::string& line : log.lines()) told = told || line.find("the game was not saved") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST_F(playerinfoTest, AfterAFailedSaveTheNextSceneKeepsTheRecordAndALaterSaveStoresIt) {
  // Puts an older, different record on disk, so that a reload after the failed save would be
  // noticed.
  ASSERT_TRUE(DataSaver::saveData(GameData{}));
  DataSaver::finishWrites();
  openLevel();
  playerinfo::data = playedRecord();  // a finished tutorial, lives, stock, levels reached
  platform::AtomicFile::setFaultHook([](auto) { return platform::AtomicFile::Fault::Fail; });
  DataSaver::saveData(playerinfo::data);  // as a restart does before it loads the scene again
  DataSaver::finishWrites();
  openLevel();
  EXPECT_EQ(playerinfo::data, playedRecord()) << "the older file must not win over the record in memory";

  platform::AtomicFile::setFaultHook(nullptr);  // the disk has room again
  // Life goes from -2 to 12, which tells this save apart from the failed one when the file is
  // decoded.
  playerinfo::data.life = 12;
  DataSaver::saveData(playerinfo::data);
  DataSaver::finishWrites();
  openLevel();
  GameData expected = playedRecord();
  expected.life = 12;
  EXPECT_EQ(GameDataCodec::decode(testfiles::readBytes(saveFile)).data, expected);
  EXPECT_EQ(playerinfo::data, expected);
}

// Code that asks for PlayerInfo outside a level has to expect null.
TEST_F(playerinfoTest, PlayerInfoIsEmptyOnceItsSceneIsGone) {
  openLevel();
  engine.openScene(0, "menu", [](engine::Scene&) {});
  EXPECT_EQ(playerinfo::PlayerInfo(), nullptr);
}

TEST_F(playerinfoTest, DurationUpgradesCostTheirPriceAndDoubleIt) {
  playerinfo& info = openLevel();
  // Exactly the first price of a new record: 550 - 550 leaves 0 points, and the price doubles to
  // 1100. With 1099 points the next upgrade is one point short and changes nothing.
  playerinfo::data.score = 550;
  EXPECT_TRUE(info.duration(0));
  EXPECT_EQ(playerinfo::data.score, 0.0f);
  EXPECT_EQ(playerinfo::data.duration[0], 1);
  EXPECT_EQ(playerinfo::data.durationCost[0], 1100);

  playerinfo::data.score = 1099;
  EXPECT_FALSE(info.duration(0));
  EXPECT_EQ(playerinfo::data.score, 1099.0f);
  EXPECT_EQ(playerinfo::data.duration[0], 1);

  // Indexes outside the duration slots are refused before any points are taken.
  EXPECT_FALSE(info.duration(6)) << "the health pack has no duration";
  EXPECT_FALSE(info.duration(-1));
  EXPECT_EQ(playerinfo::data.score, 1099.0f);
}

TEST_F(playerinfoTest, StockUnitsCheckPointsFirstThenFreeSlots) {
  playerinfo& info = openLevel();
  // The result is 0 for a unit bought, 1 for no free slot and 2 for too few points. Two units at
  // 150 take 1000 down to 700 and fill slot 1 at 5 units, so the third call returns 1 and costs
  // nothing.
  playerinfo::data.score = 1000;
  EXPECT_EQ(info.stock(1), 0);
  EXPECT_EQ(info.stock(1), 0);
  EXPECT_EQ(playerinfo::data.stock[1], 5);
  EXPECT_EQ(playerinfo::data.score, 700.0f);
  EXPECT_EQ(info.stock(1), 1);
  EXPECT_EQ(playerinfo::data.score, 700.0f);

  playerinfo::data.score = 149;
  EXPECT_EQ(info.stock(6), 2);
  playerinfo::data.stock[6] = playerinfo::data.stockMax[6];
  EXPECT_EQ(info.stock(6), 2) << "too few points, even with no free slot";
  EXPECT_EQ(playerinfo::data.score, 149.0f);
  // There is no slot 7; the call answers 1, as for a full slot, even though 149 points would be
  // too few for slot 6.
  EXPECT_EQ(info.stock(7), 1);
}

TEST_F(playerinfoTest, TheClickSoundPlaysOnlyWithSoundEffectsOn) {
  playerinfo& info = openLevel();
  info.ButtonPlay();  // no sound given yet: nothing happens
  int clicks = 0;
  // Of the three calls only the middle one counts: the first has no callable set, and the last
  // comes after efx is switched off.
  info.button = [&] { ++clicks; };
  info.ButtonPlay();
  playerinfo::data.efx = false;
  info.ButtonPlay();
  EXPECT_EQ(clicks, 1);
}

TEST_F(playerinfoTest, TheClickIsTheAudioSourceOnItsObject) {
  engine.openScene(1, "level 0", [](engine::Scene& scene) {
    engine::GameObject& o = scene.createObject("playerinfo");
    // No button callable is assigned in this scene, so the click has to come from the source on
    // the same object; the play log then names that object.
    o.addComponent<engine::AudioSource>().setClip(engine::SoundLibrary::clip(engine::sounds::kClick));
    o.addComponent<playerinfo>();
  });
  frames(1);
  playerinfo::PlayerInfo()->ButtonPlay();
  const auto& played = engine.system<engine::AudioSystem>().playLog();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played.front().object, "playerinfo");
}
