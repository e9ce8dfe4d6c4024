#pragma once
// The command line of the farwend program.
#include <optional>
#include <string>

namespace app {

struct Options {
  /// A day: the longest run --seconds asks for.
  static constexpr double kMaxSeconds = 86400.0;
  /// A day of frames at 60 per second.
  static constexpr unsigned long long kMaxFrames = 86400ULL * 60ULL;

  bool headless = false;
  /// How long to run, then quit (0 = until quit). Headless it counts frames of 1/60 s, whatever
  /// the game clock does; in a window, seconds of real time.
  double seconds = 0.0;
  std::optional<unsigned long long> seed;
  std::optional<int> level;        ///< open the level scene of this level (0..7)
  std::string scene;               ///< open a scene by name
  bool autoplay = false;
  std::string screenshot;          ///< write a PNG of frame `frames`
  long frames = 0;
  std::string dataDir;
  std::string saveInfo;
  std::string saveNew;
  bool verbose = false;
  /// The simulated ad network's mode ("on", "off", "fail", "slow"); empty: the settings file's.
  std::string ads;
  bool listScenes = false;
  /// Desktop: the window's size at start, pixels.
  int windowWidth = 1280;
  int windowHeight = 720;
};

enum class ParseStatus { Run, Exit };

struct ParseResult {
  ParseStatus status = ParseStatus::Run;
  int exitCode = 0;
  Options options;
};

/// Parses argv. --help and --version print and ask to exit 0; a wrong option prints one line
/// saying what is wrong, and a pointer to --help, to stderr and asks to exit 2.
ParseResult parseOptions(int argc, const char* const* argv);

}  // namespace app
