/*
 * Formats numbers by working on their decimal digits as text, and parses floats without regard to
 * locale. Format gets the digits from Significant, lets RoundTo shorten them, then lays them out
 * around the mark. ParseInvariantFloat stands apart and shares no step with it.
 */
#include "game/foundation/extensions/NumberText.h"

#include <spdlog/fmt/fmt.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace CoreScripts::BaseScripts::NumberText {
namespace {

// The value's decimal digits (no leading zeros) and how many of them stand before the mark.
struct Digits {
  std::string digits;
  int pointAt = 0;
};

// 12.5 at 15 digits prints as 1.25000000000000e+01, giving digits 125000000000000 and pointAt 2.
// For 0.05 pointAt is -1: one zero stands between the mark and the 5.
Digits Significant(double magnitude, int significantDigits) {
  if (magnitude == 0) return {"0", 1};
  std::string text = fmt::format("{:.{}e}", magnitude, significantDigits - 1);  // d.ddde±x
  auto e = text.find('e');
  Digits out;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') out.digits.push_back(text[i]);
  out.pointAt = std::atoi(text.c_str() + e + 1) + 1;
  return out;
}

// Rounds half away from zero so that at most `decimals` digits follow the mark.
void RoundTo(Digits& d, int decimals) {
  int keep = d.pointAt + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The first digit lies at least two places past the last shown decimal, so it cannot round up.
  // At keep 0 it still can: 0.005 with two decimals becomes 0.01.
  if (keep < 0) {
    d = {"0", 1};
    return;
  }
  bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  for (int i = keep - 1; up && i >= 0; --i) {
    char& c = d.digits[static_cast<std::size_t>(i)];
    if (c == '9') {
      c = '0';
    } else {
      ++c;
      up = false;
    }
  }
  // The carry ran past the first digit: 9.999 at two decimals turns 999 into 000, then 1000 with
  // pointAt 2, which is 10.00.
  if (up) {
    d.digits.insert(d.digits.begin(), '1');
    ++d.pointAt;
  }
}

}  // namespace

std::string Format(double value, Pattern pattern, std::string_view decimalMark, int significantDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  Digits d = Significant(std::fabs(value), significantDigits);
  RoundTo(d, pattern.maxDecimals);

  std::string integer, fraction;
  for (int i = 0; i < d.pointAt; ++i)
    integer.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
  // Negative positions are the zeros between the mark and the first digit.
  for (int i = d.pointAt; i < d.pointAt + pattern.maxDecimals; ++i)
    fraction.push_back(i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
  while (static_cast<int>(fraction.size()) > pattern.minDecimals && fraction.back() == '0') fraction.pop_back();

  // Tested after rounding, so that -0.001 at two decimals gets no minus sign.
  bool zero =
      integer.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
  integer.erase(0, integer.find_first_not_of('0'));
  if (integer.empty() && pattern.integerDigit) integer = "0";

  std::string out = (value < 0 && !zero) ? "-" : "";
  out += integer;
  if (!fraction.empty()) {
    out += decimalMark;
    out += fraction;
  }
  return out;
}

std::optional<float> ParseInvariantFloat(std::string_view text) {
  auto first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return std::nullopt;
  auto last = text.find_last_not_of(" \t\r\n\v\f");
  text = text.substr(first, last - first + 1);
  // from_chars accepts no leading plus, so it is removed here; without the second test "+-1" would
  // read as -1.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars stops at the first character it cannot use, so the end test is what rejects "1.5x".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace CoreScripts::BaseScripts::NumberText
