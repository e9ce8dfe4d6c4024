#include "app/host/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#ifndef FARWEND_VERSION
#define FARWEND_VERSION "dev"
#endif

namespace app {

ParseResult parseOptions(int argc, const char* const* argv) {
  ParseResult result;
  Options& o = result.options;
  CLI::App cli{"Farwend: a side-scrolling runner. Swipe up to jump, down to slide or dive.", "farwend"};
  cli.set_version_flag("--version", std::string("farwend ") + FARWEND_VERSION);
  cli.add_flag("--headless", o.headless, "Run without window or sound, at exactly 1/60 s per frame");
  cli.add_option("--seconds", o.seconds, "Headless: game seconds to run")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", o.seed, "Seed of the random source (same seed and inputs, same run)");
  cli.add_option("--level", o.level, "Start the level scene of this level")->check(CLI::Range(0, 7));
  cli.add_option("--scene", o.scene, "Start a scene by name (see --list-scenes)");
  cli.add_flag("--list-scenes", o.listScenes, "Print the scenes that can be started, then exit");
  cli.add_flag("--autoplay", o.autoplay, "Let the autoplay player swipe (headless demos and tests)");
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of frame --frames to this file");
  cli.add_option("--frames", o.frames, "Frame to capture with --screenshot (default: the first)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--data-dir", o.dataDir, "Folder for the save file and settings (or FARWEND_DATA_DIR)");
  cli.add_option("--save-info", o.saveInfo, "Print the record in a save file as JSON, then exit");
  cli.add_option("--save-new", o.saveNew, "Write a new record to a save file, then exit");
  cli.add_flag("--verbose", o.verbose, "Print the game's debug lines to stderr");
  std::string window;
  cli.add_option("--window", window, "Desktop: the window's size at start, WIDTHxHEIGHT (default 1280x720)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    result.status = ParseStatus::Exit;
    return result;
  } catch (const CLI::CallForVersion&) {
    std::cout << cli.version() << "\n";
    result.status = ParseStatus::Exit;
    return result;
  } catch (const CLI::ParseError& e) {
    std::cerr << "farwend: " << e.what() << "\n\n" << cli.help();
    result.status = ParseStatus::Exit;
    result.exitCode = 2;
    return result;
  }
  if (!window.empty()) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w < 320 || h < 180 || w > 16384 ||
        h > 16384) {
      std::cerr << "farwend: --window wants WIDTHxHEIGHT, at least 320x180 (got '" << window << "')\n";
      result.status = ParseStatus::Exit;
      result.exitCode = 2;
      return result;
    }
    o.windowWidth = w;
    o.windowHeight = h;
  }
  if (!o.scene.empty() && o.level) {
    std::cerr << "farwend: --scene and --level cannot be used together\n\n" << cli.help();
    result.status = ParseStatus::Exit;
    result.exitCode = 2;
  }
  return result;
}

}  // namespace app
