/*
 * Writes a vector as three comma-separated numbers and reads such text back. Both readers split at
 * commas first and leave each part to NumberText. TryParse only answers yes or no, while Parse
 * throws at the first bad part.
 */
#include "game/foundation/extensions/MyVector3.h"

#include <spdlog/fmt/fmt.h>

#include <stdexcept>
#include <vector>

#include "game/foundation/extensions/NumberText.h"

namespace CoreScripts::BaseScripts {
namespace {

// Empty pieces are kept: "1,,2" gives "1", "" and "2", and an empty text gives one empty part.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    parts.push_back(text.substr(start, comma - start));
  parts.push_back(text.substr(start));
  return parts;
}

// Seven significant digits cut off the noise of widening a float to double before the decimals are
// rounded.
std::string Part(float value) { return NumberText::Format(value, NumberText::kUpToThree, ".", 7); }

float ReadPart(const std::vector<std::string>& parts, std::size_t index, const std::string& buffer) {
  if (index >= parts.size())
    throw std::invalid_argument(fmt::format("\"{}\" has no part {} of a vector", buffer, index));
  auto value = NumberText::ParseInvariantFloat(parts[index]);
  if (!value)
    throw std::invalid_argument(fmt::format("\"{}\" is not a number (part {} of \"{}\")", parts[index], index, buffer));
  return *value;
}

}  // namespace

std::string MyVector3::ToString() const { return Part(x) + "," + Part(y) + "," + Part(z); }

bool MyVector3::TryParse(const std::string& buffer) {
  auto parts = SplitAtCommas(buffer);
  if (parts.size() != 3) return false;
  for (const auto& part : parts)
    if (!NumberText::ParseInvariantFloat(part)) return false;
  return true;
}

MyVector3 MyVector3::Parse(const std::string& buffer) {
  auto parts = SplitAtCommas(buffer);
  // Braces evaluate left to right, so the exception names the first bad part.
  return {ReadPart(parts, 0, buffer), ReadPart(parts, 1, buffer), ReadPart(parts, 2, buffer)};
}

}  // namespace CoreScripts::BaseScripts
