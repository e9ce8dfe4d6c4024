/*
 * Turns the ads text format into AdSettings and back. fileOf() builds a table that ties each key
 * to a parser writing straight into one field, so load() and parse() start from a default object
 * and fill it in place. text() writes the same keys by hand, so a key added or renamed must change
 * in both.
 */
#include "platform/ads/AdSettings.h"

#include <charconv>
#include <cmath>

#include "platform/DataFolder.h"
#include "platform/SettingsFile.h"

namespace ads {
namespace {

// The range wording in fileOf() repeats this limit as text, so change them together.
constexpr double kLongestLatency = 120.0;

/// A unit id: any text without spaces, or nothing.
auto unitId(std::string& slot) {
  // The slot is captured by reference, so the parser must not outlive the settings object it
  // fills.
  return [&slot](std::string_view value) {
    if (value.find_first_of(" \t") != std::string_view::npos) return false;
    slot = std::string(value);
    return true;
  };
}

// The slot is written only after every check passes: "1.5" for a fill rate returns false and
// leaves the old value.
auto numberFrom(double& slot, double low, double high) {
  return [&slot, low, high](std::string_view value) {
    double number = 0.0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The end check rejects trailing text, such as "0.5x", which from_chars reads as 0.5. The
    // finite check is needed because NaN passes both range comparisons.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || !std::isfinite(number) ||
        number < low || number > high)
      return false;
    slot = number;
    return true;
  };
}

platform::SettingsFile fileOf(AdSettings& s) {
  using Entry = platform::SettingsFile::Entry;
  const std::string id = "a unit id without spaces (or nothing)";
  const std::string seconds = "a number of seconds from 0 to 120";
  return platform::SettingsFile(
      "ads", {Entry{"homeScreenBanner", id, unitId(s.units.homeScreenBanner)},
              Entry{"pauseScreenBanner", id, unitId(s.units.pauseScreenBanner)},
              Entry{"saveMeScreenBanner", id, unitId(s.units.saveMeScreenBanner)},
              Entry{"interstitial", id, unitId(s.units.interstitial)},
              Entry{"rewardedVideo", id, unitId(s.units.rewardedVideo)},
              Entry{"mode", "on, off, fail or slow",
                    [&s](std::string_view value) {
                      auto mode = SimulatedAdSettings::parseMode(std::string(value));
                      if (mode) s.network.mode = *mode;
                      return mode.has_value();
                    }},
              Entry{"fillRate", "a number from 0 to 1", numberFrom(s.network.fillRate, 0.0, 1.0)},
              Entry{"latency", seconds, numberFrom(s.network.latencySeconds, 0.0, kLongestLatency)},
              Entry{"slowLatency", seconds, numberFrom(s.network.slowLatencySeconds, 0.0, kLongestLatency)}});
}

std::string number(double value) {
  // to_chars gives the shortest text that reads back as the same double, which fits easily in 32
  // characters.
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : "0";
}

}  // namespace

AdSettings AdSettings::load() {
  if (auto file = platform::DataFolder::file(fileName)) return load(*file);
  return {};
}

AdSettings AdSettings::load(const std::filesystem::path& file) {
  AdSettings settings;
  // text() runs while the settings still hold their defaults, which is what a new file receives.
  fileOf(settings).load(file, settings.text());
  return settings;
}

AdSettings AdSettings::parse(std::string_view text) {
  AdSettings settings;
  fileOf(settings).parse(text);
  return settings;
}

std::string AdSettings::text() const {
  std::string out = platform::SettingsFile::header("ads") + "\n";
  out += "# Advertising unit ids; an empty id requests nothing in its place.\n";
  out += "homeScreenBanner " + units.homeScreenBanner + "\n";
  out += "pauseScreenBanner " + units.pauseScreenBanner + "\n";
  out += "saveMeScreenBanner " + units.saveMeScreenBanner + "\n";
  out += "interstitial " + units.interstitial + "\n";
  out += "rewardedVideo " + units.rewardedVideo + "\n";
  out += "# The desktop's simulated ad network: mode on|off|fail|slow (--ads overrides it), the share of\n";
  out += "# requests it fills, and its answer delay in seconds (the slow mode's apart).\n";
  out += std::string("mode ") + SimulatedAdSettings::modeName(network.mode) + "\n";
  out += "fillRate " + number(network.fillRate) + "\n";
  out += "latency " + number(network.latencySeconds) + "\n";
  out += "slowLatency " + number(network.slowLatencySeconds) + "\n";
  return out;
}

}  // namespace ads
