// The whole game as a player meets it: from a first start in the menu through the eight levels,
// the closing climax and its closing text, back to the menu, by taps and swipes only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/LongRuns.h"
#include "support/BuildFolder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::buildFolder;

/// Runs the program with `args` and returns what it printed, or an empty text on failure.
std::string run(const std::string& args) {
  const fs::path out = fs::temp_directory_path() / ("farwend-whole-" + std::to_string(::getpid()) + ".out");
  const std::string command = "'" + (buildFolder() / "farwend").string() + "' " + args + " > '" + out.string() + "' 2> /dev/null";
  const int status = std::system(command.c_str());
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  fs::remove(out);
  EXPECT_EQ(status, 0) << command;
  return text.str();
}

class WholeGame : public ::testing::Test {
 protected:
  fs::path data = fs::temp_directory_path() / ("farwend-whole-data-" + std::to_string(::getpid()));
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(data, ignored);
  }
  nlohmann::json play(int seed, int seconds) {
    return nlohmann::json::parse(run("--headless --autoplay --seed " + std::to_string(seed) + " --seconds " +
                                     std::to_string(seconds) + " --data-dir '" + data.string() + "'"),
                                 nullptr, false);
  }
  nlohmann::json savedRecord() {
    return nlohmann::json::parse(run("--save-info '" + (data / "dataFile1.farwend").string() + "'"), nullptr, false);
  }
};

TEST_F(WholeGame, LongPlaysFromTheMenuThroughTheClimaxBackToTheMenu) {
  const nlohmann::json report = play(1, testing_support::longOrShort(1800, 60));
  ASSERT_FALSE(report.is_discarded());
  for (const char* field : {"scene", "levels_passed", "revives", "climax_reached", "scene_switch_ms_max"})
    EXPECT_TRUE(report.contains(field)) << field;
  if (testing_support::shortRuns()) {
    // A minute is enough to leave the menu for the first level.
    EXPECT_EQ(report["scene"], "level-0") << report.dump();
    EXPECT_EQ(report["climax_reached"], false);
    return;
  }
  EXPECT_EQ(report["scene"], "menu") << report.dump();
  EXPECT_EQ(report["levels_passed"].get<double>(), 8.0) << report.dump();
  EXPECT_EQ(report["climax_reached"], true);
  const nlohmann::json record = savedRecord();
  ASSERT_FALSE(record.is_discarded());
  EXPECT_EQ(record["reallevel"], 7) << record.dump();
}

}  // namespace
