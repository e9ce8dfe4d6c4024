#pragma once
// How the HUD writes numbers: points in the general form of a single-precision number (the
// shortest text, up to seven significant digits, that reads back as the same value: "62.5",
// "250", "0"), distances with exactly two decimals ("37.50").
#include <string>

namespace NumberText {

std::string general(float value);
std::string twoDecimals(float value);

}  // namespace NumberText
