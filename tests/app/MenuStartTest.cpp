// The game as a player starts it: in the menu, from which the autoplay player presses play.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/BuildFolder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::buildFolder;

class MenuStart : public ::testing::Test {
 protected:
  void SetUp() override {
    binary = buildFolder() / "farwend";
    ASSERT_TRUE(fs::exists(binary)) << binary << " is missing: build the farwend target first";
    dir = fs::temp_directory_path() / ("farwend-menustart-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  /// Runs farwend headless in this test's data folder; the run report, or null when it failed.
  nlohmann::json runHeadless(const std::string& args) {
    const fs::path out = dir / "report.json";
    const std::string command = "'" + binary.string() + "' --headless --data-dir '" + (dir / "data").string() + "' " +
                                args + " > '" + out.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return nullptr;
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    return nlohmann::json::parse(line, nullptr, false);
  }
  int menuStarts() {
    std::ifstream in(dir / "data" / "preferences.txt");
    // Lines of "int|float <key> <value>" after a header line; other entries are floats.
    std::string header, kind, key, value;
    std::getline(in, header);
    while (in >> kind >> key >> value)
      if (key == "firstTime") return std::stoi(value);
    return 0;
  }

  fs::path binary, dir;
};

TEST_F(MenuStart, EachWayOfStartingOpensItsScene) {
  struct Case {
    const char* args;
    const char* scene;
  };
  for (const Case c : {Case{"--seconds 1", "menu"}, Case{"--scene menu --seconds 1", "menu"},
                       Case{"--level 0 --seconds 1", "level-0"}}) {
    SCOPED_TRACE(c.args);
    const nlohmann::json report = runHeadless(c.args);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["scene"], c.scene);
  }
}

TEST_F(MenuStart, TheAutoplayPlayerPressesPlayRunsLevelZeroAndComesBackToTheMenu) {
  const nlohmann::json run = runHeadless("--autoplay --seconds 30 --seed 3");
  ASSERT_TRUE(run.is_object());
  EXPECT_EQ(run["scene"], "level-0");
  EXPECT_GE(run["autoplay_taps"].get<int>(), 1);
  EXPECT_GT(run["distance"].get<double>(), 0.5);
  EXPECT_EQ(menuStarts(), 1);
  // Back in the menu (until the run's own way back exists, by starting in it): a second start.
  const nlohmann::json back = runHeadless("--scene menu --autoplay --seconds 0.5");
  ASSERT_TRUE(back.is_object());
  EXPECT_EQ(back["scene"], "menu");
  EXPECT_EQ(menuStarts(), 2);
}

}  // namespace
