#pragma once
// The property maps of analytics calls: string keys to values of any type, kept in the order they
// were added. Its own type (not a JSON value, and without the iterator-pair constructor of the map
// underneath), so neither a string nor a list of networks can be taken for a map.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

namespace Kestrova::Analytics {

class AnalyticsMap : public nlohmann::ordered_map<std::string, nlohmann::ordered_json> {
 public:
  using Base = nlohmann::ordered_map<std::string, nlohmann::ordered_json>;
  AnalyticsMap() = default;
  AnalyticsMap(std::initializer_list<Base::value_type> entries) : Base(entries) {}
};

inline AnalyticsMap NewAnalyticsMap() { return AnalyticsMap{}; }

}  // namespace Kestrova::Analytics
