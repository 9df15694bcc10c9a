#pragma once
// Number texts in the shapes of the engine's custom numeric formats ("0.00", "#.##", "0.###",
// "0"): the value is first cut to its significant digits (15 for a double, 7 for a float, as the
// engine's formatter reads them), then rounded half away from zero to the last shown decimal.
#include <optional>
#include <string>
#include <string_view>

namespace CoreScripts::BaseScripts::NumberText {

struct Pattern {
  int minDecimals;    // decimals always shown ("0.00" → 2)
  int maxDecimals;    // decimals shown at most, trailing zeros beyond minDecimals dropped
  bool integerDigit;  // "0." writes a 0 before the mark for values below 1; "#." writes nothing
};

inline constexpr Pattern kTwoDecimals{2, 2, true};  // "0.00"
inline constexpr Pattern kUpToTwo{0, 2, false};     // "#.##"
inline constexpr Pattern kUpToThree{0, 3, true};    // "0.###"
inline constexpr Pattern kWhole{0, 0, true};        // "0"

std::string Format(double value, Pattern pattern, std::string_view decimalMark, int significantDigits = 15);

// A float in the invariant format: optional sign, '.' as the mark, optional exponent, white space
// around it allowed. nullopt for anything else, and for numbers beyond the float range.
std::optional<float> ParseInvariantFloat(std::string_view text);

}  // namespace CoreScripts::BaseScripts::NumberText
