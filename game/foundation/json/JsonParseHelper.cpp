/*
 * Converts floats, vectors and dates to short texts and back. The vector and date readers strip
 * surrounding marks with RemoveContainers, split the rest and hand the parts to JsonToFloat or
 * ReadInt. Failures differ by kind: absent text throws for a float or vector but gives the default
 * date, while too few parts are logged and give a zero vector or the default date. A vector or
 * time part that is not a number throws from JsonToFloat.
 */
#include "game/foundation/json/JsonParseHelper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/text/TextPieces.h"

namespace Utilities::JSON {

namespace {

using Utilities::Text::Split;
using Utilities::Text::Trim;

// Gives a value only if the whole trimmed text is an int: "+5" gives 5, while "5x" and "" give
// nullopt.
std::optional<int> ReadInt(std::string_view text) {
  text = Trim(text);
  if (text.size() > 1 && text[0] == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string_view StripPair(std::string_view text, char open, char close) {
  // The size test keeps a single quote mark from counting as both ends.
  if (text.size() >= 2 && text.front() == open && text.back() == close) return text.substr(1, text.size() - 2);
  return text;
}

}  // namespace

// Each pair is tried once, in this order, so nesting matters: ("5") becomes 5, but "(5)" in quotes
// loses only the quotes, because round brackets were tried before them.
std::string JsonParseHelper::RemoveContainers(std::string_view aTarget) {
  std::string_view text = aTarget;
  text = StripPair(text, '(', ')');
  text = StripPair(text, '[', ']');
  text = StripPair(text, '\\', '\\');
  text = StripPair(text, '/', '/');
  text = StripPair(text, '"', '"');
  return std::string(text);
}

std::string JsonParseHelper::FloatToJson(float aValue) {
  char buffer[32];
  // The general form picks plain or exponent notation by size: 0.1 stays "0.1", while 1e10 becomes
  // "1E+10" after the replacement below.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, aValue, std::chars_format::general, 7);
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

float JsonParseHelper::JsonToFloat(std::optional<std::string_view> aJson) {
  if (!aJson) throw ArgumentNullError("JsonToFloat has null parameter");
  std::string_view text = Trim(*aJson);
  // The plus stays in "+-1", so that from_chars refuses it.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  // ',' groups digits of the whole part only; anywhere else it is not a number.
  std::string digits;
  bool wholePart = true;
  // "1,234.5" reads as 1234.5, but "1.2,3" keeps its comma and ends in FormatError.
  for (char c : text) {
    if (c == '.' || c == 'e' || c == 'E') wholePart = false;
    if (c == ',' && wholePart) continue;
    digits += c;
  }
  float value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A well-formed number that a float cannot hold, such as 1e99, gives 0 instead of an error.
  if (!digits.empty() && end == digits.data() + digits.size() && error == std::errc::result_out_of_range) return 0;
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
    throw FormatError("Input string was not in a correct format.");
  return value;
}

std::string JsonParseHelper::Vector3ToJson(const Engine::Vector3& aVector3) {
  return FloatToJson(aVector3.x) + "," + FloatToJson(aVector3.y) + "," + FloatToJson(aVector3.z);
}

Engine::Vector3 JsonParseHelper::JsonToVector3(std::optional<std::string_view> aJson) {
  if (!aJson) throw ArgumentNullError("JsonToVector3 has null parameter");
  std::string text = RemoveContainers(*aJson);
  std::vector<std::string_view> parts = Split(text, ',');
  // Parts after the third are ignored.
  if (parts.size() < 3) {
    Engine::Log::Warning("Can't Parse string \"{}\" to Vector3", text);
    return Engine::Vector3::Zero();
  }
  return {JsonToFloat(parts[0]), JsonToFloat(parts[1]), JsonToFloat(parts[2])};
}

std::string JsonParseHelper::DateTimeToJson(const DateTime& aDateTime) {
  char text[32];
  // Zero-padded to fixed widths, as in "2024-03-05 07:08:09"; fractions of a second are not
  // written.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", aDateTime.Year(), aDateTime.Month(),
                aDateTime.Day(), aDateTime.Hour(), aDateTime.Minute(), aDateTime.Second());
  return text;
}

DateTime JsonParseHelper::JsonToDateTime(std::optional<std::string_view> aJson) {
  // These three forms count as no date and give the default without a log entry.
  if (!aJson || aJson->empty() || *aJson == "-1") return DateTime{};
  std::string text = RemoveContainers(*aJson);
  std::vector<std::string_view> parts = Split(text, ' ');
  const char* reason = nullptr;
  std::vector<std::string_view> date, time;
  if (parts.size() < 2) {
    // The conditions also fill date and time for the code below; the chain stops at the first
    // failure, so reason names that one.
    reason = "Unknown DateTime format";
  } else if ((date = Split(parts[0], '-')).size() < 3) {
    reason = "Unknown YY-MM-DD format";
  } else if ((time = Split(parts[1], ':')).size() < 3) {
    reason = "Unknown HH:MM:SS format";
  }
  if (reason) {
    Engine::Log::Error("{}: {}", errorMessage, reason);
    return DateTime{};
  }
  // Starts from 0001-01-01, hence the minus 1 on each date field. Year and month must come before
  // the day: for 2024-02-29, adding the days first would make 29 January, which the move to
  // February of year 1 cuts to the 28th. Fields are added, not checked, so month 13 runs into the
  // next January. A date field that ReadInt cannot read is skipped and stays 1.
  DateTime result;
  if (auto y = ReadInt(date[0])) result = result.AddYears(*y - 1);
  if (auto m = ReadInt(date[1])) result = result.AddMonths(*m - 1);
  if (auto d = ReadInt(date[2])) result = result.AddDays(*d - 1);
  // Time parts are read as floats, so seconds may carry a fraction such as "30.5".
  result = result.AddHours(JsonToFloat(time[0]));
  result = result.AddMinutes(JsonToFloat(time[1]));
  return result.AddSeconds(JsonToFloat(time[2]));
}

}  // namespace Utilities::JSON
