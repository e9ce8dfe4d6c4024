// Runs the built farwend program as a player or a script would, and looks at what it leaves.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/LongRuns.h"
#include "support/BuildFolder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// FARWEND_BINARY_DIR when set, else the build folder this test program sits in (tests/).
using testing_support::buildFolder;

class HostProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    binary = buildFolder() / "farwend";
    ASSERT_TRUE(fs::exists(binary)) << binary << " is missing: build the farwend target first";
    dir = fs::temp_directory_path() /
          ("farwend-host-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  /// Runs `prefix farwend args` with its own data folder (unless told not to), capturing both
  /// streams.
  Outcome run(const std::string& args, const std::string& prefix = "", bool ownDataFolder = true) {
    const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    const std::string dataDir = ownDataFolder ? " --data-dir '" + data().string() + "' " : " ";
    std::string command = prefix + " '" + binary.string() + "'" + dataDir + args + " > '" + out.string() + "' 2> '" +
                          err.string() + "'";
    int status = std::system(command.c_str());
    Outcome o;
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = readFile(out);
    o.err = readFile(err);
    return o;
  }

  /// The PNG is real (signature, decodes, expected size) and shows a picture, not one colour.
  void expectPicture(const fs::path& png, int width, int height) {
    ASSERT_TRUE(fs::exists(png));
    std::string bytes = readFile(png);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, width);
    EXPECT_EQ(rgba->h, height);
    std::set<Uint32> colours;
    for (int y = 0; y < rgba->h; y += 7) {
      const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
      for (int x = 0; x < rgba->w; x += 7) colours.insert(row[x]);
    }
    SDL_FreeSurface(rgba);
    EXPECT_GT(colours.size(), 20u) << "a landscape has many colours";
  }

  fs::path data() const { return dir / "data"; }
  fs::path saveFile() const { return data() / "dataFile1.farwend"; }

  /// Starts `prefix sh -c 'echo $$ > pid; exec farwend --verbose args'` in the background with
  /// the test's data folder; the game's own pid is in pidFile() once it runs.
  pid_t start(const std::string& args, const std::string& prefix = "") {
    const std::string game = "echo \\$\\$ > '" + pidFile().string() + "'; exec '" + binary.string() + "' --verbose --data-dir '" +
                             data().string() + "' " + args;
    const std::string command = prefix + " sh -c \"" + game + "\" > '" + (dir / "stdout.txt").string() + "' 2> '" +
                                (dir / "stderr.txt").string() + "'";
    pid_t child = ::fork();
    if (child == 0) {
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return child;
  }
  fs::path pidFile() const { return dir / "pid"; }

  /// Waits up to `seconds` for the started game to write `line` to stderr.
  bool waitForLine(const std::string& line, double seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
      if (readFile(dir / "stderr.txt").find(line) != std::string::npos) return true;
      ::usleep(50000);
    }
    return false;
  }
  /// Waits up to `seconds` for the started child to end; its exit code, or -1.
  int waitForExit(pid_t child, double seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
      int status = 0;
      if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      ::usleep(50000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return -1;
  }

  fs::path binary;
  fs::path dir;
};

TEST_F(HostProcessTest, HeadlessScreenshotWritesThePictureOfTheFrameAsked) {
  const fs::path png = dir / "shot.png";
  Outcome o = run("--headless --scene render-demo --screenshot '" + png.string() + "' --frames 30");
  ASSERT_EQ(o.exitCode, 0) << o.err;
  expectPicture(png, 1920, 1080);
  auto report = nlohmann::json::parse(o.out);
  EXPECT_EQ(report["frames"], 30) << "the run ends with the captured frame";
}

TEST_F(HostProcessTest, HeadlessScreenshotWithSecondsRunsOnAfterTheCapture) {
  const fs::path png = dir / "early.png";
  Outcome o = run("--headless --scene render-demo --screenshot '" + png.string() + "' --frames 5 --seconds 2");
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_TRUE(fs::exists(png));
  EXPECT_EQ(nlohmann::json::parse(o.out)["frames"], 120);
}

// A frame's cost is the game's own: the autoplay player's looking is counted apart, and only
// when it plays.
TEST_F(HostProcessTest, HeadlessReportCountsTheAutoplayPlayerApartFromTheFrame) {
  const auto played = nlohmann::json::parse(run("--headless --level 0 --autoplay --seconds 2 --seed 3").out);
  for (const char* field : {"frame_ms_max", "autoplay_ms_max", "frame_wall_ms_max"}) {
    ASSERT_TRUE(played.contains(field)) << field << " in " << played.dump();
    EXPECT_GT(played[field].get<double>(), 0.0) << field;
  }
  const auto alone = nlohmann::json::parse(run("--headless --level 0 --seconds 2 --seed 3").out);
  EXPECT_GT(alone["frame_ms_max"].get<double>(), 0.0);
  EXPECT_FALSE(alone.contains("autoplay_ms_max"));
}

TEST_F(HostProcessTest, ScreenshotThatCannotBeWrittenFailsWithAMessage) {
  Outcome o = run("--headless --scene render-demo --screenshot '" + (dir / "no/such/folder/x.png").string() + "'");
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_NE(o.err.find("cannot write the screenshot"), std::string::npos) << o.err;
}

TEST_F(HostProcessTest, DesktopWindowScreenshotUnderXvfb) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path png = dir / "window.png";
  // The X and GL libraries below SDL keep a few allocations for the life of the process; in the
  // sanitizer build that is not ours to report.
  Outcome o = run("--scene render-demo --screenshot '" + png.string() + "' --frames 30",
                  "ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a -s '-screen 0 1920x1080x24'");
  ASSERT_EQ(o.exitCode, 0) << o.err;
  expectPicture(png, 1280, 720);
}

TEST_F(HostProcessTest, DesktopWithoutADisplaySuggestsHeadless) {
  // Without a display SDL may fall back to a driver that shows nothing; that is no display either.
  const char* environments[] = {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                                "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11"};
  for (const char* env : environments) {
    SCOPED_TRACE(env);
    Outcome o = run("", std::string("timeout 60 ") + env);
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(o.err.find("--headless"), std::string::npos) << o.err;
  }
}

TEST_F(HostProcessTest, WrongOptionsAreRefusedInOneLineWithAPointerToHelp) {
  struct Case {
    std::string args, says;
  };
  for (const Case& c : std::vector<Case>{
           {"--seconds nan", "--seconds: must be a number of seconds between 0 and 86400, not 'nan'"},
           {"--seconds 1e30", "--seconds: must be a number of seconds between 0 and 86400, not '1e30'"},
           {"--seconds -1", "between 0 and 86400"},
           {"--seconds 86401", "between 0 and 86400"},
           {"--seconds inf", "between 0 and 86400"},
           {"--seed -1", "--seed: must be a whole number between 0 and 18446744073709551615, not '-1'"},
           {"--seed 18446744073709551616", "between 0 and 18446744073709551615"},
           {"--seed 123456789012345678901234567890", "between 0 and 18446744073709551615"},
           {"--seed 1e3", "between 0 and 18446744073709551615"},
           {"--frames 1e9", "--frames: must be a whole number between 0 and 5184000"},
           {"--level 8", "--level: must be a whole number between 0 and 7, not '8'"},
           {"--save-info ''", "--save-info: needs a file or folder name"},
           {"--save-new ''", "--save-new: needs a file or folder name"},
           {"--screenshot ''", "--screenshot: needs a file or folder name"},
           {"--no-such-option", "--no-such-option"},
           {"--level 1 --scene menu", "--scene and --level cannot be used together"},
           {"--ads sometimes", "--ads: sometimes not in {on,off,fail,slow}"},
       }) {
    SCOPED_TRACE(c.args);
    Outcome o = run("--headless " + c.args);
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    EXPECT_TRUE(o.err.starts_with("farwend: ")) << o.err;
    EXPECT_TRUE(o.err.ends_with("\nrun farwend --help for the options\n")) << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 2) << o.err;
    EXPECT_TRUE(o.out.empty()) << "nothing ran";
  }
  EXPECT_FALSE(fs::exists(data())) << "a refused start touches no files";
}

TEST_F(HostProcessTest, AHeadlessRunSavesAtItsEndAsAQuitDoesWithTheUsualMode) {
  Outcome o = run("--headless --level 0 --seconds 1", "umask 022;");
  ASSERT_EQ(o.exitCode, 0) << o.err;
  ASSERT_TRUE(fs::exists(saveFile())) << "the quit saved";
  struct stat info {};
  ASSERT_EQ(::stat(saveFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  EXPECT_EQ(run("--save-info '" + saveFile().string() + "'").exitCode, 0);

  ::chmod(saveFile().c_str(), 0640);
  ASSERT_EQ(run("--headless --level 0 --seconds 1").exitCode, 0);
  ASSERT_EQ(::stat(saveFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u) << "a save keeps the mode the file had";
}

TEST_F(HostProcessTest, ASaveFileThatIsNotARegularFileIsRefusedNotWaitedOn) {
  fs::create_directories(data());
  ASSERT_EQ(::mkfifo(saveFile().c_str(), 0600), 0);
  Outcome game = run("--headless --level 0 --seconds 1", "timeout 30");
  EXPECT_EQ(game.exitCode, 4);
  EXPECT_EQ(game.err, "farwend: cannot use the save file: " + saveFile().string() + " is a FIFO, not a regular file\n");
  for (std::string file : {saveFile().string(), std::string("/dev/zero"), data().string()}) {
    Outcome info = run("--save-info '" + file + "'", "timeout 30");
    EXPECT_EQ(info.exitCode, 4) << file;
    EXPECT_NE(info.err.find(file + " is a"), std::string::npos) << info.err;
    EXPECT_NE(info.err.find(", not a regular file"), std::string::npos) << info.err;
  }
}

TEST_F(HostProcessTest, ADataFolderThePlayerNamedMustBeUsable) {
  fs::create_directories(dir);
  { std::ofstream(dir / "a-file") << "x"; }
  const fs::path locked = ::geteuid() == 0 ? fs::path("/sys") : dir / "locked";
  if (::geteuid() != 0) {
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms(0555));
  }
  struct Case {
    std::string how, says;
  };
  for (const Case& c : std::vector<Case>{
           {"--data-dir '" + (dir / "a-file").string() + "'", (dir / "a-file").string() + " is a file, not a folder"},
           {"--data-dir '" + (dir / "a-file" / "below").string() + "'",
            "cannot create the folder " + (dir / "a-file" / "below").string() + ": Not a directory"},
           {"--data-dir '" + locked.string() + "'", "cannot write in " + locked.string()},
       }) {
    Outcome o = run("--headless --seconds 1 " + c.how, "", false);
    EXPECT_EQ(o.exitCode, 2) << c.how;
    EXPECT_NE(o.err.find("farwend: cannot use the data folder: " + c.says), std::string::npos) << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  }
  Outcome fromEnvironment =
      run("--headless --seconds 1", "FARWEND_DATA_DIR='" + (dir / "a-file").string() + "'", false);
  EXPECT_EQ(fromEnvironment.exitCode, 2) << fromEnvironment.err;

  // The default folder is not the player's choice: the game plays on and says it cannot save.
  Outcome byDefault = run("--headless --level 0 --seconds 1", "env -u FARWEND_DATA_DIR XDG_DATA_HOME=/proc/none", false);
  EXPECT_EQ(byDefault.exitCode, 0) << byDefault.err;
  EXPECT_NE(byDefault.err.find("progress cannot be saved"), std::string::npos) << byDefault.err;
}

TEST_F(HostProcessTest, TheTerminalClosingSavesAsAQuitDoes) {
  struct Host {
    std::string name, args, prefix;
  };
  // A day of frames: the headless run cannot end on its own before the signal comes.
  std::vector<Host> hosts = {{"headless", "--headless --level 0 --seconds 86400", ""}};
  if (std::system("command -v xvfb-run > /dev/null 2>&1") == 0)
    hosts.push_back({"window", "--level 0", "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24'"});
  for (const Host& host : hosts) {
    SCOPED_TRACE(host.name);
    fs::remove_all(data());
    fs::remove(dir / "stderr.txt");
    pid_t child = start(host.args, host.prefix);
    // The level's player-info object reads the save when the scene opens: the game is running.
    ASSERT_TRUE(waitForLine("FILES DOESNOT EXIST", 60)) << readFile(dir / "stderr.txt");
    ::usleep(2000000);  // and its behaviours have started (the first frames are slow under the sanitizers)
    ASSERT_FALSE(fs::exists(saveFile()));
    pid_t game = std::stoi(readFile(pidFile()));
    ASSERT_EQ(::kill(game, SIGHUP), 0);
    EXPECT_EQ(waitForExit(child, 60), 0) << readFile(dir / "stderr.txt");
    EXPECT_TRUE(fs::exists(saveFile())) << "the record was saved on the way out";
    EXPECT_EQ(run("--save-info '" + saveFile().string() + "'").exitCode, 0);
  }
}

// A soak under the sanitizers: level 0 played by the autoplay player, run after run on one data
// folder (each run loads what the last one saved), until 20 minutes of game time have passed.
// The short variant plays two short runs.
TEST_F(HostProcessTest, LongSoakPlaysFromLevelZeroForTwentyMinutesOfGameTime) {
  // One run on one data folder, through deaths, revives and level changes: forty minutes of game
  // time in the release pass, twenty under the sanitizers (about three minutes of one core there).
  const int seconds = testing_support::longOrShort(2400, 1200);
  Outcome o = run("--headless --level 0 --autoplay --seconds " + std::to_string(seconds) + " --seed 13");
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err.find("runtime error"), std::string::npos) << o.err;
  const auto report = nlohmann::json::parse(o.out);
  EXPECT_EQ(report["frames"], seconds * 60);
  EXPECT_FALSE(report["stuck"].get<bool>());
  EXPECT_GE(report["levels_passed"].get<double>(), 2.0) << "the soak crosses level changes";
  EXPECT_GE(report["deaths"].get<double>() + report["revives"].get<double>(), 1.0) << "and deaths";
  EXPECT_EQ(run("--save-info '" + saveFile().string() + "'").exitCode, 0) << "the run leaves a readable save";
}

}  // namespace
