#pragma once
// The engine's JSON serialiser for plain records: public fields by name, in declaration order.
//
//   struct GameSettings { std::string currentVersion; bool soundsAreEnabled = true; };
//   ENGINE_JSON_RECORD(GameSettings, currentVersion, soundsAreEnabled)   // beside the type
//
//   std::string text = Engine::JsonUtility::ToJson(settings);       // {"currentVersion":"",...}
//   auto back = Engine::JsonUtility::FromJson<GameSettings>(text);
//
// Reading: a member that is missing keeps the field's value (its default in FromJson), null reads
// as the empty value, unknown members are ignored, and blank text reads nothing. Malformed text
// throws JsonParseError; a member whose value does not fit its field (wrong kind, a number out of
// the field's range, a fraction for an integer) throws JsonValueError naming the member.
// Fields may be bools, integers, floats, strings, enums (as their integers), std::vector of any
// of these, other records, and the engine's math values ({"x":..,"y":..}, {"r":..,...}).
// Records also work with nlohmann's own get<T>() and with nlohmann::json.
#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The text is not JSON.
class JsonParseError : public JsonError {
 public:
  using JsonError::JsonError;
};
// The text is JSON, but a value does not fit the field it is read into.
class JsonValueError : public JsonError {
 public:
  using JsonError::JsonError;
};

namespace JsonFields {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

[[noreturn]] inline void Mismatch(std::string_view member, std::string_view expected, std::string_view found) {
  throw JsonValueError(fmt::format("JSON member \"{}\": expected {}, found {}", member, expected, found));
}

template <class T, class J>
T Integer(const J& value, std::string_view member) {
  if (value.is_number_unsigned()) {
    auto v = value.template get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
      Mismatch(member, "a smaller number", value.dump());
    return static_cast<T>(v);
  }
  if (value.is_number_integer()) {
    auto v = value.template get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (v < 0) Mismatch(member, "a number of 0 or more", value.dump());
      if (static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        Mismatch(member, "a smaller number", value.dump());
    } else if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
               v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
      Mismatch(member, "a number in the field's range", value.dump());
    }
    return static_cast<T>(v);
  }
  if (value.is_number_float()) {
    double d = value.template get<double>();
    // 5.0 is a whole number; 5.5 and numbers past the field's range are not.
    if (std::trunc(d) != d || d < static_cast<double>(std::numeric_limits<T>::lowest()) ||
        d >= std::ldexp(1.0, std::numeric_limits<T>::digits))
      Mismatch(member, "a whole number in the field's range", value.dump());
    return static_cast<T>(d);
  }
  Mismatch(member, "a whole number", value.type_name());
}

template <class J, class T>
void ReadValue(const J& value, T& out, std::string_view member) {
  if (value.is_null()) {
    out = T{};
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) Mismatch(member, "true or false", value.type_name());
    out = value.template get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(Integer<std::underlying_type_t<T>>(value, member));
  } else if constexpr (std::is_integral_v<T>) {
    out = Integer<T>(value, member);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) Mismatch(member, "a number", value.type_name());
    double d = value.template get<double>();
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
      Mismatch(member, "a smaller number", value.dump());
    out = static_cast<T>(d);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) Mismatch(member, "a text", value.type_name());
    out = value.template get<std::string>();
  } else if constexpr (IsVector<T>::value) {
    if (!value.is_array()) Mismatch(member, "a list", value.type_name());
    T items;
    items.reserve(value.size());
    for (const auto& element : value) {
      typename T::value_type item{};
      ReadValue(element, item, member);
      items.push_back(std::move(item));
    }
    out = std::move(items);
  } else {
    if (!value.is_object()) Mismatch(member, "an object", value.type_name());
    from_json(value, out);
  }
}

// Floats are written in their own shortest form (0.1f as 0.1, not 0.10000000149011612).
template <class J, class T>
J WriteValue(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    if (!std::isfinite(value)) return J(nullptr);
    return J(std::strtod(fmt::format("{}", value).c_str(), nullptr));
  } else if constexpr (std::is_enum_v<T>) {
    return J(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (IsVector<T>::value) {
    J items = J::array();
    for (const auto& item : value) items.push_back(WriteValue<J>(static_cast<const typename T::value_type&>(item)));
    return items;
  } else {
    return J(value);  // records through their to_json
  }
}

template <class J, class T>
void Write(J& record, const char* member, const T& value) {
  record[member] = WriteValue<J>(value);
}

template <class J, class T>
void Read(const J& record, const char* member, T& value) {
  auto it = record.find(member);
  if (it != record.end()) ReadValue(*it, value, member);
}

}  // namespace JsonFields

#define ENGINE_JSON_WRITE_FIELD(field) ::Engine::JsonFields::Write(json, #field, record.field);
#define ENGINE_JSON_READ_FIELD(field) ::Engine::JsonFields::Read(json, #field, record.field);

// Declares the JSON form of a plain record; use it in the record's namespace.
#define ENGINE_JSON_RECORD(Type, ...)                                                        \
  template <class J, std::enable_if_t<::nlohmann::detail::is_basic_json<J>::value, int> = 0> \
  inline void to_json(J& json, const Type& record) {                                         \
    json = J::object();                                                                      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_FIELD, __VA_ARGS__))          \
  }                                                                                          \
  template <class J, std::enable_if_t<::nlohmann::detail::is_basic_json<J>::value, int> = 0> \
  inline void from_json(const J& json, Type& record) {                                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_FIELD, __VA_ARGS__))           \
  }

ENGINE_JSON_RECORD(Vector2, x, y)
ENGINE_JSON_RECORD(Vector3, x, y, z)
ENGINE_JSON_RECORD(Vector2Int, x, y)
ENGINE_JSON_RECORD(Vector3Int, x, y, z)
ENGINE_JSON_RECORD(Quaternion, x, y, z, w)
ENGINE_JSON_RECORD(Color, r, g, b, a)
ENGINE_JSON_RECORD(Rect, x, y, width, height)

class JsonUtility {
 public:
  template <class T>
  static std::string ToJson(const T& record, bool prettyPrint = false) {
    Json json = JsonFields::WriteValue<Json>(record);
    // Invalid UTF-8 in a text is written as U+FFFD rather than failing the whole record.
    return json.dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
  }

  template <class T>
  static T FromJson(std::string_view text) {
    T record{};
    FromJsonOverwrite(text, record);
    return record;
  }

  // Reads the members present in text into record, keeping the other fields as they are.
  template <class T>
  static void FromJsonOverwrite(std::string_view text, T& record) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    Json json = Parse(text);
    if (!json.is_object()) throw JsonValueError(fmt::format("JSON text holds {}, not an object", json.type_name()));
    from_json(json, record);
  }

  // Parses any JSON text; throws JsonParseError naming the line and column where it went wrong.
  static Json Parse(std::string_view text);
};

}  // namespace Engine
