#pragma once
// How the game writes numbers on screen, in one place for the HUD, the menu, the store and the
// end-of-run panels: points in the general form of a single-precision number (at most seven
// significant digits, no group separators, no fixed decimals: "62.5", "250", "1234567",
// "1.234568E+07"), distances with exactly two decimals ("37.50").
#include <string>

namespace NumberText {

/// The general form: seven significant digits, trailing zeros dropped, scientific ("1E+07",
/// "1E-05") once the exponent reaches seven or falls below -4.
std::string general(float value);
/// Exactly two decimals: "37.50", "0.00".
std::string twoDecimals(float value);
/// A distance in miles as the panels write it: "12.50 MILES".
std::string miles(float value);
/// A share of 0..1 as a whole percentage: 0.6 is "60 %".
std::string percent(float share);

}  // namespace NumberText
