/*
 * Translates modes to and from words; both functions must keep the same spellings, so that a
 * printed name parses back to its mode.
 */
#include "platform/ads/SimulatedAdSettings.h"

namespace ads {

std::optional<SimulatedAdSettings::Mode> SimulatedAdSettings::parseMode(const std::string& word) {
  // Matching is exact, so "On" or "on " gives nullopt.
  if (word == "on") return Mode::On;
  if (word == "off") return Mode::Off;
  if (word == "fail") return Mode::Fail;
  if (word == "slow") return Mode::Slow;
  return std::nullopt;
}

const char* SimulatedAdSettings::modeName(Mode mode) {
  switch (mode) {
    case Mode::On: return "on";
    case Mode::Off: return "off";
    case Mode::Fail: return "fail";
    case Mode::Slow: return "slow";
  }
  // Reached only by a value cast from outside the four enumerators.
  return "on";
}

}  // namespace ads
