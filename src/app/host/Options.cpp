/*
 * Turns argv into an Options value with CLI11 and decides whether the program goes on. A validator
 * returns an error message, or empty text to accept its argument, and CLI11 then stores the value
 * straight into the result's options. Checks that span two options, or split a text such as the
 * window size, follow once the parse has succeeded. Refused input gives a message and the help
 * hint on stderr, with exit code 2.
 */
#include "app/host/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <system_error>

#ifndef FARWEND_VERSION
#define FARWEND_VERSION "dev"
#endif

namespace app {
namespace {

constexpr const char* kHelpHint = "run farwend --help for the options";

/// A whole number from 0 to `max`, in plain decimal digits (no sign, no exponent).
CLI::Validator wholeNumberUpTo(unsigned long long max) {
  // Built once and copied into the lambda, since the validator outlives this call.
  const std::string bound = "must be a whole number between 0 and " + std::to_string(max);
  return CLI::Validator(
      [bound, max](std::string& text) -> std::string {
        unsigned long long value = 0;
        const char* end = text.data() + text.size();
        // from_chars takes no leading space or plus sign, and no minus for an unsigned type. For
        // 12x it stops at the x, so ptr falls short of end and the text is refused; a number too
        // big for 64 bits sets error instead.
        auto [ptr, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || error != std::errc() || ptr != end || value > max) return bound + ", not '" + text + "'";
        return {};
      },
      "0.." + std::to_string(max));
}

/// A finite number of seconds from 0 to `max`.
CLI::Validator secondsUpTo(double max) {
  const std::string bound = "must be a number of seconds between 0 and " + std::to_string(static_cast<long>(max));
  return CLI::Validator(
      [bound, max](std::string& text) -> std::string {
        double value = 0.0;
        const char* end = text.data() + text.size();
        auto [ptr, error] = std::from_chars(text.data(), end, value);
        // from_chars also accepts inf and nan as doubles. NaN would pass both range comparisons,
        // so isfinite has to refuse it; 1e3 is fine and means 1000.
        if (text.empty() || error != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0 || value > max)
          return bound + ", not '" + text + "'";
        return {};
      },
      "0.." + std::to_string(static_cast<long>(max)));
}

/// A file or folder name: anything but the empty text.
const CLI::Validator kNamed(
    [](std::string& text) -> std::string { return text.empty() ? "needs a file or folder name, not ''" : ""; }, "");

}  // namespace

ParseResult parseOptions(int argc, const char* const* argv) {
  ParseResult result;
  Options& o = result.options;
  CLI::App cli{"Farwend: a side-scrolling runner. Swipe up to jump, down to slide or dive.", "farwend"};
  cli.set_version_flag("--version", std::string("farwend ") + FARWEND_VERSION);
  cli.add_flag("--headless", o.headless, "Run without window or sound, at exactly 1/60 s per frame");
  cli.add_option("--seconds", o.seconds,
                 "Run this long, then quit and save. Headless: frames of 1/60 s, 60 a second (the game "
                 "clock stands still on a panel); in a window: real seconds")
      ->check(secondsUpTo(Options::kMaxSeconds));
  cli.add_option("--seed", o.seed, "Seed of the random source (same seed and inputs, same run)")
      ->check(wholeNumberUpTo(std::numeric_limits<unsigned long long>::max()));
  // chooseScene in Program.cpp adds 1 to this, so level 0 opens scene index 1 and level 7 index 8.
  cli.add_option("--level", o.level, "Start the level scene of this level")->check(wholeNumberUpTo(7));
  // An empty string in Options stands for an option not given, so kNamed refuses an empty name
  // rather than let it pass unnoticed.
  cli.add_option("--scene", o.scene, "Start a scene by name (see --list-scenes)")->check(kNamed);
  cli.add_flag("--list-scenes", o.listScenes, "Print the scenes that can be started, then exit");
  cli.add_flag("--autoplay", o.autoplay, "Let the autoplay player swipe (headless demos and tests)");
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of frame --frames to this file")->check(kNamed);
  cli.add_option("--frames", o.frames, "Frame to capture with --screenshot (default: the first)")
      ->check(wholeNumberUpTo(Options::kMaxFrames));
  cli.add_option("--data-dir", o.dataDir, "Folder for the save file and settings (or FARWEND_DATA_DIR)")
      ->check(kNamed);
  cli.add_option("--save-info", o.saveInfo, "Print the record in a save file as JSON, then exit")->check(kNamed);
  cli.add_option("--save-new", o.saveNew, "Write a new record to a save file, then exit")->check(kNamed);
  cli.add_option("--ads", o.ads, "The simulated ad network: on (fills most requests soon), off (fills none), fail (every "
                 "request fails), slow (fills after a long delay); default: the ads.txt setting")
      ->check(CLI::IsMember({"on", "off", "fail", "slow"}));
  cli.add_flag("--verbose", o.verbose, "Print the game's debug lines to stderr");
  std::string window;
  cli.add_option("--window", window, "Desktop: the window's size at start, WIDTHxHEIGHT (default 1280x720)");
  try {
    // Help and version requests arrive as exceptions derived from ParseError, so their handlers
    // must come before the general one; they keep exit code 0.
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
    std::cerr << "farwend: " << e.what() << "\n" << kHelpHint << "\n";
    result.status = ParseStatus::Exit;
    result.exitCode = 2;
    return result;
  }
  if (!window.empty()) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // The fourth conversion is there to catch trailing text: 1280x720 fills three fields,
    // 1280x720p fills four and 1280 only one, so any count but 3 is refused.
    if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w < 320 || h < 180 || w > 16384 ||
        h > 16384) {
      std::cerr << "farwend: --window: must be WIDTHxHEIGHT between 320x180 and 16384x16384, not '" << window << "'\n"
                << kHelpHint << "\n";
      result.status = ParseStatus::Exit;
      result.exitCode = 2;
      return result;
    }
    o.windowWidth = w;
    o.windowHeight = h;
  }
  // Tests whether a level was given, not its value, so --level 0 conflicts too. Without this,
  // chooseScene would take the level and ignore the scene.
  if (!o.scene.empty() && o.level) {
    std::cerr << "farwend: --scene and --level cannot be used together\n" << kHelpHint << "\n";
    result.status = ParseStatus::Exit;
    result.exitCode = 2;
  }
  return result;
}

}  // namespace app
