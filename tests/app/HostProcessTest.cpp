// Runs the built farwend program as a player or a script would, and looks at what it leaves.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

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
fs::path buildFolder() {
  if (const char* dir = std::getenv("FARWEND_BINARY_DIR"); dir && *dir) return dir;
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path();
}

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

  /// Runs `prefix farwend args` with its own data folder, capturing both streams.
  Outcome run(const std::string& args, const std::string& prefix = "") {
    const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    std::string command = prefix + " '" + binary.string() + "' --data-dir '" + (dir / "data").string() + "' " + args +
                          " > '" + out.string() + "' 2> '" + err.string() + "'";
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

}  // namespace
