#pragma once
// Small text forms of the game's JSON data: dates ("2021-03-05 07:08:09"), floats in the
// invariant format ("0.5" on every machine), 3D vectors ("0.5,1,0"). Readers tolerate values
// wrapped in one layer of (), [], backslashes, slashes or double quotes.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/foundation/json/DateTime.h"

namespace Utilities::JSON {

// An absent text where one is required.
class ArgumentNullError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A text that is not a number.
class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class JsonParseHelper {
 public:
  static constexpr const char* errorMessage = "JsonToDateTime can't parse value";

  static std::string DateTimeToJson(const DateTime& aDateTime);
  // An absent or empty text, or "-1", gives the default date; a malformed one logs an error and
  // gives the default date.
  static DateTime JsonToDateTime(std::optional<std::string_view> aJson);

  static std::string Vector3ToJson(const Engine::Vector3& aVector3);
  // Throws ArgumentNullError for an absent text; fewer than three parts log a warning and give
  // the zero vector.
  static Engine::Vector3 JsonToVector3(std::optional<std::string_view> aJson);

  static std::string FloatToJson(float aValue);
  // Throws ArgumentNullError for an absent text and FormatError for one that is not a number;
  // a number beyond the float range gives 0.
  static float JsonToFloat(std::optional<std::string_view> aJson);

  static std::string RemoveContainers(std::string_view aTarget);
};

}  // namespace Utilities::JSON
