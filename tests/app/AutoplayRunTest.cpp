// The autoplay player runs level 0 headless, as the integration of the run, the world, the
// hazards and the HUD: it must stay alive for two minutes and meet what the level throws at it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/state/DataSaver.h"
#include "platform/DataFolder.h"
#include "support/LongRuns.h"
#include "support/TempFolder.h"
#include "support/BuildFolder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::buildFolder;

/// Runs the program headless with a fresh data folder (a first run, unless `prepare` writes in
/// the folder first) and returns its report.
nlohmann::json headlessRun(const std::string& args, const std::function<void(const fs::path& data)>& prepare = {}) {
  const fs::path binary = buildFolder() / "farwend";
  const fs::path dir = fs::temp_directory_path() / ("farwend-autoplay-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  if (prepare) {
    fs::create_directories(dir / "data");
    prepare(dir / "data");
  }
  const fs::path out = dir / "report.json";
  const std::string command = "'" + binary.string() + "' --headless --data-dir '" + (dir / "data").string() + "' " +
                              args + " > '" + out.string() + "' 2> /dev/null";
  const int status = std::system(command.c_str());
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  fs::remove_all(dir);
  EXPECT_EQ(status, 0) << command;
  return nlohmann::json::parse(text.str(), nullptr, false);
}

TEST(AutoplayRun, LevelZeroIsPlayedForTwoMinutesThroughObstaclesDotsAndBoosts) {
  const nlohmann::json report = headlessRun("--level 0 --autoplay --seed 4 --seconds 130");
  ASSERT_FALSE(report.is_discarded());
  // The tutorial of a first run was read and its buttons tapped; time stood still meanwhile.
  EXPECT_GE(report["autoplay_taps"].get<int>(), 3);
  EXPECT_GE(report["game_seconds"].get<double>(), 120.0);
  EXPECT_EQ(report["deaths"].get<double>(), 0.0) << report.dump();
  EXPECT_GT(report["distance"].get<double>(), 8.0) << "two minutes of running cover about 9 miles";
  EXPECT_GT(report["hazards_met"].get<int>(), 20);
  EXPECT_GT(report["dots_met"].get<int>(), 30);
  EXPECT_GE(report["boosts_met"].get<int>(), 1);
  EXPECT_GT(report["autoplay_jumps"].get<int>(), 50);
}

TEST(AutoplayRun, LongGoesFromLevelZeroIntoTheNextLevelThroughThePanels) {
  const int seconds = testing_support::longOrShort(400, 60);
  const nlohmann::json report = headlessRun("--level 0 --autoplay --seed 3 --seconds " + std::to_string(seconds));
  ASSERT_FALSE(report.is_discarded());
  for (const char* field : {"scene", "levels_passed", "revives", "lives_spent", "points_credited", "scene_switch_ms_max"})
    EXPECT_TRUE(report.contains(field)) << field;
  // Every death ends in a revive or, short of lives, a game over and a restart.
  EXPECT_LE(report["revives"].get<double>(), report["deaths"].get<double>());
  EXPECT_GE(report["lives_spent"].get<double>(), 2.0 * report["revives"].get<double>());
  if (testing_support::shortRuns()) return;
  EXPECT_GE(report["levels_passed"].get<double>(), 1.0) << report.dump();
  EXPECT_NE(report["scene"].get<std::string>(), "level-0") << "the next level was loaded";
  EXPECT_GE(report["level"].get<double>(), 1.0);
  EXPECT_GT(report["points_credited"].get<double>(), 0.0);
  EXPECT_GT(report["scene_switch_ms_max"].get<double>(), 0.0);
}

/// A played record with `lives` left (no tutorial), written where the program will look.
std::function<void(const fs::path&)> playedRecordWith(int lives) {
  return [lives](const fs::path& data) {
    platform::DataFolder::setOverride(data);
    GameData played;
    played.firstplay = false;
    played.life = lives;
    DataSaver::saveData(played);
    platform::AtomicFileWriter::shared().flush();
    platform::DataFolder::setOverride({});
  };
}

TEST(AutoplayRun, ShortOfLivesThePlayerWatchesAVideoInTheReviveWindowAndRevives) {
  // The default network fills most requests; level 1 under this seed kills the runner early (the
  // careful player passes most seeds: pick another that kills it if the player gets better).
  const nlohmann::json report = headlessRun("--level 1 --autoplay --seed 5 --seconds 150", playedRecordWith(0));
  ASSERT_FALSE(report.is_discarded());
  EXPECT_GE(report["deaths"].get<double>(), 1.0) << report.dump();
  EXPECT_GE(report["autoplay_videos"].get<int>(), 1) << report.dump();
  EXPECT_GE(report["autoplay_ads_closed"].get<int>(), 1) << "the video's card was closed";
  EXPECT_GE(report["revives"].get<double>(), 1.0) << "with the lives the video earned";
  EXPECT_GE(report["ads_filled"].get<int>(), 1);
}

TEST(AutoplayRun, WhenEveryAdFailsTheRunGoesOnWithoutThem) {
  const nlohmann::json report = headlessRun("--level 1 --autoplay --seed 5 --seconds 150 --ads fail", playedRecordWith(0));
  ASSERT_FALSE(report.is_discarded());
  EXPECT_GE(report["deaths"].get<double>(), 1.0) << report.dump();
  EXPECT_GE(report["autoplay_videos"].get<int>(), 1) << "it tried";
  EXPECT_EQ(report["ads_filled"].get<int>(), 0);
  EXPECT_EQ(report["autoplay_ads_closed"].get<int>(), 0);
  // No video pays for a revive: a death is game over unless lives picked up on the way pay.
  EXPECT_GT(report["deaths"].get<double>(), report["revives"].get<double>()) << report.dump();
  EXPECT_GE(report["lives_spent"].get<double>(), report["revives"].get<double>());
  EXPECT_EQ(report["stuck"].get<bool>(), false);
  EXPECT_GE(report["game_seconds"].get<double>(), 30.0) << "the game over led to a restart and more play";
}

}  // namespace
