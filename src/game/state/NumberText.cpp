/*
 * Turns floats into display text with printf conversions, after general has dealt with NaN, the
 * infinities and zero itself.
 */
#include "game/state/NumberText.h"

#include <cmath>
#include <cstdio>

namespace NumberText {

std::string general(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0f) return "0";  // also -0, which the general form writes without a sign
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  return buffer;
}

std::string twoDecimals(float value) {
  // The largest float has 39 digits before the point; with sign, point, decimals and terminator
  // that takes 44 bytes.
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

std::string miles(float value) { return twoDecimals(value) + " MILES"; }

// lround rounds halves away from zero: 0.125 becomes 12.5 and then "13 %".
std::string percent(float share) { return std::to_string(std::lround(share * 100.0f)) + " %"; }

}  // namespace NumberText
