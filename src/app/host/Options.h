#pragma once
// The command line of the farwend program.
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  double seconds = 0.0;            ///< headless: game seconds to run (0 = until quit)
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

/// Parses argv. --help and --version print and ask to exit 0; a wrong option prints a clear
/// message and the usage to stderr and asks to exit 2.
ParseResult parseOptions(int argc, const char* const* argv);

}  // namespace app
