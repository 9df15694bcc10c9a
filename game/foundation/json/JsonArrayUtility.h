#pragma once
// Stores a whole array as JSON by wrapping it in an object with the single member "Items".
// Elements are written and read by T's own to_json/from_json (nlohmann's convention for plain
// records, e.g. NLOHMANN_DEFINE_TYPE_INTRUSIVE).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/LimitedJson.h"

namespace Utilities::JSON {

class JsonArrayUtility {
 public:
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
  };

  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    nlohmann::json wrapper = {{"Items", array}};
    return prettyPrint ? wrapper.dump(4) : wrapper.dump();
  }

  // The wrapper's Items; empty when the text holds no wrapper or no Items. An element the
  // reader finds out of range is logged and gives an empty array; other errors (malformed text,
  // a member of the wrong type) reach the caller as nlohmann::json exceptions.
  template <class T>
  static std::vector<T> FromJson(const std::string& json) {
    if (json.find_first_not_of(" \t\r\n") == std::string::npos) return {};
    nlohmann::json wrapper = Engine::ParseLimitedJson(json);
    if (!wrapper.is_object()) return {};
    auto items = wrapper.find("Items");
    if (items == wrapper.end() || items->is_null()) return {};
    try {
      return items->template get<std::vector<T>>();
    } catch (const nlohmann::json::out_of_range& e) {
      Engine::Log::Error("Velmor: JsonArrayUtility can't parse next message: {}\nError message: {}", json, e.what());
      return {};
    }
  }
};

}  // namespace Utilities::JSON
