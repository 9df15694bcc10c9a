#pragma once
// The text forms of typed values in the encrypted store: the same on every machine, whatever
// the locale ("0.5", never "0,5").
#include <optional>
#include <string>
#include <string_view>

namespace CoreScripts::Saves::ValueText {

std::string FormatInt(int value);
// General notation, up to seven significant digits, exponent form for very large or small values.
std::string FormatFloat(float value);
std::string FormatBool(bool value);  // "True" / "False"

// Each gives nullopt for text that is not a value of its type. Surrounding white space is allowed.
std::optional<int> ParseInt(std::string_view text);
// Decimal or exponent notation; ',' as a group separator in the whole part.
std::optional<float> ParseFloat(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);  // true/false in any letter case

}  // namespace CoreScripts::Saves::ValueText
